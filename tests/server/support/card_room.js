'use strict';

const assert = require('node:assert/strict');

const { Accounts } = require('../../../server/core/accounts');
const { Chance } = require('../../../server/core/chance');
const config = require('../../../server/core/default_config');
const { seedRobots } = require('../../../server/core/robots');
const { Tables } = require('../../../server/game/tables');

const MAX_STEPS = 10_000;

/** As much of a server as tables need, with a stepped clock and a record of what it sends. */
class CardRoom {
  config = config;
  /** `{ to, en, data, message }` */
  sent = [];
  /** The names of the hooks that were called. */
  hooks = [];
  #now = 0;
  #timers = new Set();
  #lastId = 0;

  store = { section: () => [], newId: () => `id${++this.#lastId}` };
  features = { call: (hook) => void this.hooks.push(hook) };
  clock = {
    now: () => this.#now,
    after: (seconds, work) => {
      const timer = { at: this.#now + seconds, work };
      this.#timers.add(timer);
      return () => this.#timers.delete(timer);
    },
  };

  constructor(seed = 1) {
    this.chance = new Chance(seed);
    this.accounts = new Accounts(this);
    this.tables = new Tables(this);
    seedRobots(this);
  }

  get totalChips() {
    return this.accounts.all().reduce((sum, { chips }) => sum + chips, 0);
  }

  get isAtRest() {
    return this.#timers.size === 0;
  }

  person(userName) {
    return this.accounts.create({ userName, pp: '0' });
  }

  pushTo(to, en, data, extra) {
    this.sent.push({ to, en, data: structuredClone(data), ...extra });
  }

  received(player, en) {
    return this.sent.filter((message) => message.to === player._id && (!en || message.en === en));
  }

  runUntil(isDone) {
    for (let step = 0; !isDone(); step++) {
      assert.ok(step < MAX_STEPS && !this.isAtRest, `Never came to ${isDone}`);
      const [timer] = [...this.#timers].sort((a, b) => a.at - b.at);
      this.#timers.delete(timer);
      this.#now = timer.at;
      timer.work();
    }
  }
}

module.exports = { CardRoom };
