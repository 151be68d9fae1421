'use strict';

const { randomInt } = require('node:crypto');
const { isDeepStrictEqual } = require('node:util');

const { DEFAULT_SETTINGS } = require('./settings');
const { Table } = require('./table');

const DEFAULT_OPTIONS = { decks: 1, isQuick: false, isPrivate: false, code: '', tierId: '', teamId: '' };
const CODE_RANGE = [100_000, 1_000_000];
/** How many games a newly made robot can pay for. */
const NEW_ROBOT_BOOTS = 100;

/** The open tables, as `server.tables`. They last until the last person leaves, and are not stored. */
class Tables {
  settings = { ...DEFAULT_SETTINGS };
  #server;
  #open = new Set();

  constructor(server) {
    this.#server = server;
  }

  all() {
    return [...this.#open];
  }

  /** The table at which the player sits or watches. */
  of(player) {
    return this.all().find((table) => table.players.includes(player));
  }

  find(id) {
    return this.all().find((table) => table.id === id);
  }

  withCode(code) {
    return code ? this.all().find(({ options }) => options.code === code) : undefined;
  }

  /** A code that no open table has. */
  newCode() {
    const code = String(randomInt(...CODE_RANGE));
    return this.withCode(code) ? this.newCode() : code;
  }

  /** Opens a table with the player at it. `options` holds `seats`, `boot` and any of `DEFAULT_OPTIONS`. */
  open(player, options) {
    const table = new Table(this.#server, this.#complete(options));
    table.requireRoom(player);
    this.#add(table);
    this.join(player, table);
    return table;
  }

  /** Opens a table at which so many robots wait, for as long as it takes a person to come. */
  openWithRobots(count, options) {
    const table = new Table(this.#server, this.#complete(options));
    this.#add(table);
    table.seatRobots(count);
  }

  /** Brings the player to the table, from another if need be, and to the seat `si` if that is given. */
  join(player, table, si) {
    const current = this.of(player);
    if (current === table) {
      table.rejoin(player);
      return;
    }
    table.requireRoom(player, si);
    current?.leave(player, { isMoving: true });
    table.admit(player, si);
  }

  /** Joins a table of that kind that is between games, or opens one. */
  match(player, options) {
    const wanted = this.#complete(options);
    const table = this.all().find((open) => !open.game && open.hasRoom && isDeepStrictEqual(open.options, wanted));
    if (table) this.join(player, table);
    else this.open(player, options);
  }

  remove(table) {
    this.#open.delete(table);
    this.#server.features.call('onTableClosed', { server: this.#server, table });
  }

  /** A robot that is at no table and can pay the boot. When there is none, one is made. */
  idleRobot(boot) {
    const { accounts, chance } = this.#server;
    const robots = accounts.robots();
    const idle = robots.filter((robot) => robot.chips >= boot && !this.of(robot));
    if (idle.length > 0) return chance.pick(idle);
    const { userName, pp } = chance.pick(robots);
    return accounts.create({ userName, pp, isRobot: true, chips: boot * NEW_ROBOT_BOOTS });
  }

  #add(table) {
    this.#open.add(table);
    this.#server.features.call('onTableOpened', { server: this.#server, table });
  }

  #complete(options) {
    const all = { ...DEFAULT_OPTIONS, ...options };
    return { ...all, seats: this.settings.seats ?? all.seats, decks: this.settings.decks ?? all.decks };
  }
}

module.exports = { Tables };
