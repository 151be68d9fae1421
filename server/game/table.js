'use strict';

const { Refusal } = require('../core/errors');
const { Game } = require('./game');
const messages = require('./messages');

const TOO_POOR = 'You need more chips to play at this table.';
const TOO_IDLE = 'You left the table because you missed all your turns.';

/**
 * Who sits where, and the way from one game to the next. The phases are waiting, countdown, boot, dealing, playing
 * and result; each ends by the table's one timer. A game starts only when every seat is taken.
 */
class Table {
  phase = 'waiting';
  /** From the boot until the result has been shown. */
  game = null;
  /** People who came during a game. They watch it, and are seated for the next. */
  watchers = [];
  #server;
  #settings;
  #dealer;
  #hasStarted = false;
  #cancelTimer = () => {};
  #next = () => {};
  #shownEnd = 0;

  constructor(server, options) {
    this.#server = server;
    this.#settings = server.tables.settings;
    this.id = server.store.newId();
    this.options = options;
    /** Each is null or `{ si, player }`. */
    this.seats = Array(options.seats).fill(null);
    this.#dealer = server.chance.between(0, options.seats - 1);
  }

  get takenSeats() {
    return this.seats.filter(Boolean);
  }

  /** Everybody who is here, robots and watchers included. */
  get players() {
    return [...this.takenSeats.map(({ player }) => player), ...this.watchers];
  }

  get people() {
    return this.players.filter(({ isRobot }) => !isRobot);
  }

  /** Robots make way for people. */
  get hasRoom() {
    return this.people.length < this.seats.length;
  }

  /** What is left of the countdown or turn that the client shows. */
  get secondsShown() {
    return this.phase === 'boot' ? 0 : Math.max(0, Math.ceil(this.#shownEnd - this.#server.clock.now()));
  }

  seatOf(player) {
    return this.takenSeats.find((seat) => seat.player === player);
  }

  broadcast(en, data) {
    for (const { _id } of this.people) this.#server.pushTo(_id, en, data);
  }

  sendSnapshot(player) {
    this.#server.pushTo(player._id, 'GT', messages.snapshot(this));
  }

  /** Moves to a phase, and calls `next` when it is over. */
  enter(phase, seconds, next, secondsShown = seconds) {
    this.phase = phase;
    this.#shownEnd = this.#server.clock.now() + secondsShown;
    this.#cancelTimer();
    this.#next = next;
    this.#cancelTimer = this.#server.clock.after(seconds, next);
  }

  /** Ends the running wait now. */
  skipWait() {
    this.enter(this.phase, 0, this.#next);
  }

  /** Refuses unless `admit` would work. */
  requireRoom(player, si) {
    if (!this.hasRoom) throw new Refusal('This table is full.');
    if (si !== undefined && this.seats[si] !== null) throw new Refusal('This seat is taken.');
    this.#server.accounts.requireChips(player, this.options.boot);
  }

  admit(player, si) {
    if (this.game) {
      this.watchers.push(player);
      this.sendSnapshot(player);
    } else {
      this.#sit(player, si);
      this.#gather();
    }
  }

  /** Fills up to `count` seats, but never the last free one. */
  seatRobots(count) {
    const wanted = Math.min(count, this.seats.length - 1);
    while (this.takenSeats.length < wanted) this.#sit(this.#server.tables.idleRobot(this.options.boot));
  }

  rejoin(player) {
    this.#markPresent(player);
    this.sendSnapshot(player);
  }

  /** Lets a person go. With `isMoving` they are not told, as that would send them to the lobby. */
  leave(player, { isMoving = false } = {}) {
    const seat = this.seatOf(player);
    if (seat) {
      this.#unseat(seat, { isMoving });
    } else {
      this.watchers = this.watchers.filter((watcher) => watcher !== player);
      if (!isMoving) this.#server.pushTo(player._id, 'leaveRoom', {});
    }
    if (this.people.length === 0) this.#close();
    else if (!this.game) this.#gather();
    else if (this.phase === 'result') this.#hurryIfAllReady();
  }

  /** Gives whether the card was accepted. */
  throwCard(player, card) {
    this.#markPresent(player);
    return this.game?.tryThrow(this.seatOf(player)?.si, card) ?? false;
  }

  playAgain(player) {
    const seat = this.seatOf(player);
    if (this.phase !== 'result' || !seat || seat.isReady) return;
    Object.assign(seat, { isReady: true, isIdle: false });
    this.broadcast('playAgain', { si: seat.si });
    this.#hurryIfAllReady();
  }

  showResult() {
    this.broadcast('userWinner', this.game.result);
    // The client counts down to the game itself, so the next countdown is the end of that time.
    const seconds = this.#server.config.NRT;
    this.enter('result', this.#settings.result ?? seconds - this.#settings.countdown, () => this.#restart(), seconds);
    for (const { si, player, isStandIn } of this.seats) {
      if (player.isRobot && !isStandIn) this.broadcast('playAgain', { si });
    }
  }

  #markPresent(player) {
    const seat = this.seatOf(player);
    if (seat) seat.isIdle = false;
  }

  #sit(player, si = this.#freeSeat()) {
    const seat = { si, player };
    const others = this.people;
    this.seats[si] = seat;
    for (const { _id } of others) this.#server.pushTo(_id, 'JT', messages.arrival(this, seat));
    this.sendSnapshot(player);
    this.#announceChange(si);
  }

  /** Sends a robot away if it must. */
  #freeSeat() {
    if (!this.seats.includes(null)) this.#unseat(this.seats.find(({ player }) => player.isRobot));
    return this.seats.indexOf(null);
  }

  #unseat(seat, { isMoving = false, message = '' } = {}) {
    const { si, player } = seat;
    const standIn = this.game && !this.game.result ? this.#server.tables.idleRobot(this.options.boot) : null;
    if (standIn) this.game.handOver(seat, standIn);
    else this.seats[si] = null;
    const departure = messages.departure(this, player, si, standIn);
    this.broadcast('leaveTable', departure);
    if (!isMoving) this.#server.pushTo(player._id, 'leaveTable', departure, { message });
    this.#announceChange(si);
  }

  /** Counts down when the table is full, and otherwise waits for people before it calls robots. */
  #gather(seconds = this.#robotWait()) {
    if (this.people.length === 0) this.#close();
    else if (this.seats.includes(null)) this.enter('waiting', seconds, () => this.#seatRobot());
    else this.#countDown();
  }

  #robotWait() {
    const { publicWait, privateWait, quickPrivateWait, robotGap } = this.#settings;
    const { isQuick, code, teamId } = this.options;
    if ((code || teamId) && !this.#hasStarted) return isQuick ? quickPrivateWait : privateWait;
    return isQuick ? robotGap : publicWait;
  }

  #seatRobot() {
    this.#sit(this.#server.tables.idleRobot(this.options.boot));
    this.#gather(this.#settings.robotGap);
  }

  #countDown() {
    const { countdown } = this.#settings;
    this.#hasStarted = true;
    this.broadcast('RTS', { rts: countdown, isjumped: false });
    this.enter('countdown', countdown, () => this.#startGame());
  }

  #startGame() {
    // Chips can be spent on other things during the countdown.
    this.#dismissUnfit();
    if (this.seats.includes(null)) {
      this.#gather();
      return;
    }
    for (const seat of this.seats) Object.assign(seat, { isReady: false, isIdle: !seat.player.isRobot });
    this.#dealer = (this.#dealer + 1) % this.seats.length;
    this.game = new Game(this.#server, this, this.#dealer);
    this.game.start();
  }

  #hurryIfAllReady() {
    if (!this.takenSeats.every(({ player, isReady }) => player.isRobot || isReady)) return;
    this.enter('result', this.#settings.afterPlayAgain, () => this.#restart());
  }

  #restart() {
    this.game = null;
    this.phase = 'waiting';
    this.#dismissUnfit();
    while (this.watchers.length > 0) {
      const si = this.#freeSeat();
      this.#sit(this.watchers.shift(), si);
    }
    this.#gather();
  }

  /** Stand-ins go too, since the clients still show them with the leaver's picture. */
  #dismissUnfit() {
    for (const seat of this.takenSeats) {
      if (seat.player.chips < this.options.boot) this.#unseat(seat, { message: TOO_POOR });
      else if (seat.isIdle || seat.isStandIn) this.#unseat(seat, { message: TOO_IDLE });
    }
  }

  #announceChange(si) {
    this.#server.features.call('onTableChanged', { server: this.#server, table: this, si });
  }

  #close() {
    this.#cancelTimer();
    this.game?.abandon();
    this.#server.tables.remove(this);
  }
}

module.exports = { Table };
