'use strict';

const { bookForfeit, bookResult, takeStake } = require('./ledger');
const messages = require('./messages');
const { chooseCard, playOut } = require('./robot');
const { Round, deal, packOf, potShares } = require('./rules');

/** Robots think for half to one and a half times their mean, and hurry once no person holds cards. */
const LEAST_THINKING = 0.5;
const HURRIED_THINKING = 0.3;

/** One game at a full table, from the boot to the result: a `Round` with time, messages and chips. */
class Game {
  /** The seat on turn has been told so and has not played yet. */
  isTurnOpen = false;
  /** The "userWinner" data, once the game is over. */
  result;
  #server;
  #table;
  #settings;
  /** The places that have been paid, by seat index. */
  #places = new Map();

  constructor(server, table, dealer) {
    this.#server = server;
    this.#table = table;
    this.#settings = server.tables.settings;
    this.id = server.store.newId();
    this.dealer = dealer;
    this.round = new Round(this.#newHands(), dealer);
  }

  start() {
    const { seats, options: { boot } } = this.#table;
    // The client takes the boot off each seat by itself, so the new balances must come after this.
    this.#table.broadcast('CBV', { qid: this.id, cd: this.dealer, bv: boot, s: seats.map(({ si }) => si) });
    for (const { player } of seats) takeStake(this.#server, player, boot);
    this.#table.enter('boot', this.#settings.boot, () => this.#deal());
  }

  /** Gives whether the seat may play the card now, and plays it if so. */
  tryThrow(si, card) {
    const isLegal = this.isTurnOpen && this.round.turn === si && this.round.legalCards.includes(card);
    if (isLegal) this.#throw(card, false);
    return isLegal;
  }

  /** Gives a leaver's seat to a robot. A leaver who has already finished keeps their share. */
  handOver(seat, robot) {
    const place = this.round.winners.indexOf(seat.si);
    if (place >= 0) this.#pay(seat.si, place);
    else bookForfeit(seat.player, robot);
    Object.assign(seat, { player: robot, isStandIn: true });
    if (this.isTurnOpen && this.round.turn === seat.si) this.#awaitCard();
  }

  /** Ends the game at once, for a table that nobody is left to watch. */
  abandon() {
    playOut(this.round, this.#server.chance);
    this.#payAll();
  }

  get #turnSeconds() {
    return this.#settings.turn ?? this.#server.config.STT;
  }

  #newHands() {
    const { hands, cardsEach } = this.#settings;
    if (hands) return structuredClone(hands);
    const { seats, options: { decks } } = this.#table;
    const cards = this.#server.chance.shuffled(packOf(decks));
    return deal(cardsEach ? cards.slice(0, cardsEach * seats.length) : cards, seats.length, this.dealer);
  }

  #deal() {
    const { hands } = this.round;
    const { dealPerCard, afterDeal } = this.#settings;
    this.#table.broadcast('SDC', { s: hands.map((cards, si) => ({ si, cards })) });
    this.#table.enter('dealing', hands.flat().length * dealPerCard + afterDeal, () => this.#openTurn());
  }

  #openTurn() {
    this.isTurnOpen = true;
    this.#table.broadcast('UTS', { nt: this.round.turn, turnTime: this.#turnSeconds });
    this.#awaitCard();
  }

  #awaitCard() {
    const { isRobot } = this.#table.seats[this.round.turn].player;
    const seconds = isRobot ? this.#thinkingSeconds() : this.#turnSeconds;
    this.#pause(seconds, () => this.#throw(chooseCard(this.round, this.#server.chance), !isRobot), this.#turnSeconds);
  }

  #thinkingSeconds() {
    const isHurried = this.#table.seats.every(({ si, player }) => player.isRobot || this.round.winners.includes(si));
    return this.#settings.robotThinking * (isHurried ? HURRIED_THINKING : LEAST_THINKING + this.#server.chance.fraction());
  }

  #throw(card, isAuto) {
    this.isTurnOpen = false;
    this.#table.broadcast('throwCard', { si: this.round.turn, auto: Number(isAuto), card });
    this.round.play(card);
    if (this.round.turn === null) this.#pause(this.#settings.trickShown, () => this.#endTrick());
    else this.#pause(this.#settings.afterThrow, () => this.#openTurn());
  }

  #endTrick() {
    const taker = this.round.endTrick();
    const { winners, hands, isOver } = this.round;
    if (taker === null) this.#table.broadcast('handWon', { winners });
    else this.#table.broadcast('setCards', { si: taker, cards: hands[taker], winners });
    this.#pause(this.#settings.afterTrick, () => (isOver ? this.#finish() : this.#openTurn()));
  }

  #finish() {
    const places = this.#payAll();
    this.result = messages.result(places);
    this.#table.showResult();
    this.#server.features.call('onGameFinished', { server: this.#server, table: this.#table, places });
  }

  #payAll() {
    return this.round.ranking.map((si, place) => this.#pay(si, place));
  }

  #pay(si, place) {
    if (!this.#places.has(si)) {
      const { seats, options: { boot } } = this.#table;
      const { player } = seats[si];
      const won = potShares(boot, seats.length)[place];
      bookResult(this.#server, player, won, seats.length - 1 - place);
      this.#places.set(si, { si, player, won, cards: this.round.hands[si] });
    }
    return this.#places.get(si);
  }

  #pause(seconds, next, secondsShown) {
    this.#table.enter('playing', seconds, next, secondsShown);
  }
}

module.exports = { Game };
