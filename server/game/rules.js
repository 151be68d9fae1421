'use strict';

const SUITS = ['l', 'c', 'f', 'k'];
const SUIT_SIZE = 13;

const suitOf = (card) => card[0];
/** The ace is 1, and low. */
const valueOf = (card) => Number(card.split('-')[1]);

/** Card names, such as "f-12". With two decks the copies are "f-12-0" and "f-12-1". */
function packOf(decks) {
  const faces = SUITS.flatMap((suit) => Array.from({ length: SUIT_SIZE }, (_, index) => `${suit}-${index + 1}`));
  return decks === 1 ? faces : faces.flatMap((face) => [`${face}-0`, `${face}-1`]);
}

/** One hand for each seat, dealt from the seat after the dealer on. */
function deal(cards, seats, dealer) {
  const hands = Array.from({ length: seats }, () => []);
  cards.forEach((card, index) => hands[(dealer + 1 + index) % seats].push(card));
  return hands;
}

/** The play with the highest card of the led suit. Of two equal cards the later counts. */
function highPlay(trick) {
  return trick.reduce((high, play) =>
    (suitOf(play.card) === suitOf(high.card) && valueOf(play.card) >= valueOf(high.card) ? play : high));
}

/** What each place wins, first to last. Finishers keep their stakes and split the loser's, the earlier the more. */
function potShares(boot, seats) {
  const totalWeight = (seats * (seats - 1)) / 2;
  const gains = Array.from({ length: seats - 1 }, (_, place) => Math.floor((boot * (seats - 1 - place)) / totalWeight));
  gains[0] += boot - gains.reduce((sum, gain) => sum + gain);
  return [...gains.map((gain) => boot + gain), 0];
}

/** One game's cards, from the deal to the loser. It knows seats by index, and nothing of time or players. */
class Round {
  /** `{ seat, card }` in the order of play. */
  trick = [];
  /** Seats in the order that they ran out of cards. The loser is never among them. */
  winners = [];
  /** Tricks that have ended, each with its `taker`, which is null for a discarded one. */
  history = [];

  constructor(hands, dealer) {
    this.hands = hands;
    /** The seat to play, or null while a trick waits for `endTrick` and once the game is over. */
    this.turn = (dealer + 1) % hands.length;
  }

  get isOver() {
    return this.winners.length === this.hands.length - 1;
  }

  /** Every seat, from the first to finish to the loser, once the game is over. */
  get ranking() {
    return [...this.winners, ...this.#stillInFrom(0)];
  }

  /** The seats that have yet to play to this trick, in order. */
  get waitingSeats() {
    return this.#stillInFrom(this.trick[0]?.seat ?? this.turn).slice(this.trick.length);
  }

  /** What the seat on turn may play. */
  get legalCards() {
    const hand = this.hands[this.turn] ?? [];
    const following = hand.filter((card) => this.#followsSuit(card));
    return following.length > 0 ? following : [...hand];
  }

  play(card) {
    if (!this.legalCards.includes(card)) throw new Error(`${card} cannot be played now`);
    const seat = this.turn;
    this.hands[seat] = this.hands[seat].filter((held) => held !== card);
    this.trick.push({ seat, card });
    this.turn = this.#followsSuit(card) ? (this.waitingSeats[0] ?? null) : null;
  }

  /** Clears a complete trick away. Gives the seat that had to take it, or null when it was discarded. */
  endTrick() {
    const plays = this.trick;
    const high = highPlay(plays).seat;
    const taker = this.#followsSuit(plays.at(-1).card) ? null : high;
    if (taker !== null) this.hands[taker].push(...plays.map(({ card }) => card));
    this.history.push({ plays, taker });
    this.trick = [];
    // When everybody runs out in one trick, its last player was the last to hold a card.
    for (const { seat } of plays) {
      if (this.hands[seat].length === 0 && !this.isOver) this.winners.push(seat);
    }
    this.turn = this.isOver ? null : this.#stillInFrom(high)[0];
    return taker;
  }

  #followsSuit(card) {
    return this.trick.length === 0 || suitOf(card) === suitOf(this.trick[0].card);
  }

  #stillInFrom(first) {
    return this.hands.map((_, step) => (first + step) % this.hands.length).filter((seat) => !this.winners.includes(seat));
  }
}

module.exports = { Round, deal, highPlay, packOf, potShares, suitOf, valueOf };
