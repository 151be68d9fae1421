'use strict';

const { highPlay, suitOf, valueOf } = require('./rules');

/** With fewer cards of a suit than this for each player to come, one of them has probably run out of it. */
const SAFE_CARDS_EACH = 2;
/** After so many pick-ups in a row, careful play is going round in circles. */
const STALLED_TRICKS = 6;

const ascending = (cards) => [...cards].sort((a, b) => valueOf(a) - valueOf(b));
const ofSuit = (cards, suit) => cards.filter((card) => suitOf(card) === suit);

/** Whether the table has seen the seat fail to follow the suit, and take none of it since. */
function isKnownVoid(round, seat, suit) {
  const telling = round.history.findLast(({ plays, taker }) => (taker === seat
    ? plays.some(({ card }) => suitOf(card) === suit)
    : taker !== null && plays.at(-1).seat === seat && suitOf(plays[0].card) === suit));
  return telling !== undefined && telling.taker !== seat;
}

/** Whether the players still to come will probably all follow. It uses only what counting cards would tell. */
function isSafe(round, suit) {
  const toCome = round.waitingSeats.slice(1);
  if (toCome.length === 0) return true;
  const others = round.hands.filter((hand, seat) => seat !== round.turn && hand.length > 0);
  const unseen = ofSuit(others.flat(), suit).length;
  return unseen >= SAFE_CARDS_EACH * others.length && !toCome.some((seat) => isKnownVoid(round, seat, suit));
}

/** Sheds a high card while that is safe, and otherwise hopes to be overtaken. */
function lead(round, cards) {
  const isUnrefused = (card) => !round.waitingSeats.slice(1).some((seat) => isKnownVoid(round, seat, suitOf(card)));
  return cards.findLast((card) => isSafe(round, suitOf(card))) ?? cards.find(isUnrefused) ?? cards[0];
}

/** Stays under the high card when the trick may have to be picked up. */
function follow(round, cards) {
  if (isSafe(round, suitOf(cards[0]))) return cards.at(-1);
  const high = valueOf(highPlay(round.trick).card);
  return cards.findLast((card) => valueOf(card) < high) ?? cards[0];
}

function isStalled({ history }) {
  return history.length >= STALLED_TRICKS && history.slice(-STALLED_TRICKS).every(({ taker }) => taker !== null);
}

/** A sensible card for the seat on turn. */
function chooseCard(round, chance) {
  const cards = ascending(round.legalCards);
  if (isStalled(round)) return chance.pick(cards);
  if (round.trick.length === 0) return lead(round, cards);
  return suitOf(cards[0]) === suitOf(round.trick[0].card) ? follow(round, cards) : cards.at(-1);
}

/** Plays what is left of a round at once. */
function playOut(round, chance) {
  while (!round.isOver) {
    if (round.turn === null) round.endTrick();
    else round.play(chooseCard(round, chance));
  }
}

module.exports = { chooseCard, playOut };
