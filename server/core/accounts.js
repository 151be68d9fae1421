'use strict';

const { Refusal } = require('./errors');

const STARTING_CHIPS = 10_000;

/** The players, people and robots alike. A player is a plain stored object. */
class Accounts {
  #server;
  #players;

  constructor(server) {
    this.#server = server;
    this.#players = server.store.section('accounts');
  }

  all() {
    return [...this.#players];
  }

  robots() {
    return this.#players.filter((player) => player.isRobot);
  }

  find(id) {
    return this.#players.find((player) => player._id === id);
  }

  /** As `find`, for an id out of a request. */
  get(id) {
    const player = this.find(id);
    if (!player) throw new Refusal('This player was not found.', 404);
    return player;
  }

  create(fields) {
    const player = { _id: this.#server.store.newId(), ...this.#defaults(), ...fields };
    this.#players.push(player);
    return player;
  }

  /** Gives stored players the fields of features that are newer than they are. */
  upgrade() {
    for (const player of this.#players) Object.assign(player, { ...this.#defaults(), ...player });
  }

  credit(player, amount) {
    this.#setChips(player, player.chips + checked(amount));
  }

  /** Refuses unless the player can pay. The client offers free chips on reading "sufficient". */
  requireChips(player, amount) {
    if (player.chips < checked(amount)) throw new Refusal('You do not have sufficient chips.');
  }

  charge(player, amount) {
    this.requireChips(player, amount);
    this.#setChips(player, player.chips - amount);
  }

  #setChips(player, chips) {
    player.chips = chips;
    this.#server.pushTo(player._id, 'UC', { chips });
  }

  #defaults() {
    return {
      email: '',
      isRobot: false,
      chips: STARTING_CHIPS,
      level: 1,
      xp: 0,
      gamePlayed: 0,
      gameWon: 0,
      ...this.#server.features.call('newAccount', { server: this.#server }),
    };
  }
}

function checked(amount) {
  if (!Number.isSafeInteger(amount) || amount < 0) throw new Refusal('This amount is not valid.');
  return amount;
}

module.exports = { Accounts };
