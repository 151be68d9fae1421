'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { Chance } = require('../../server/core/chance');
const { chooseCard } = require('../../server/game/robot');
const { Round, deal, packOf, potShares } = require('../../server/game/rules');

const cardsOf = (text) => text.split(' ').filter(Boolean);

/** A round that seat 0 leads, after the cards of `played`. Hands are written "c-1 c-2 | c-3 | …". */
function roundAfter(handsText, played = '') {
  const hands = handsText.split('|').map(cardsOf);
  const round = new Round(hands, hands.length - 1);
  for (const card of cardsOf(played)) {
    round.play(card);
    if (round.turn === null) round.endTrick();
  }
  return round;
}

test('every card is dealt once, and the seat after the dealer gets the first and leads', () => {
  const hands = deal(packOf(2), 3, 1);
  assert.deepEqual(hands.map((hand) => hand.length), [35, 34, 35]);
  assert.equal(new Set(hands.flat()).size, 104);
  assert.equal(new Round(hands, 1).turn, 2);
});

test('only the led suit may be played by a seat that holds it', () => {
  const hands = 'c-5 k-1 | c-9 f-2 c-3 | l-4 k-8';
  assert.deepEqual(roundAfter(hands).legalCards, ['c-5', 'k-1']);
  assert.deepEqual(roundAfter(hands, 'c-5').legalCards, ['c-9', 'c-3']);
  assert.deepEqual(roundAfter(hands, 'c-5 c-9').legalCards, ['l-4', 'k-8']);
  assert.throws(() => roundAfter(hands, 'c-5 f-2'));
});

const TRICKS = [
  // name, hands, cards played, then: hand sizes, turn, winners
  ['a followed trick is discarded, and the ace is low', 'c-1 k-1 | c-9 k-2 | c-7 k-3', 'c-1 c-9 c-7', [1, 1, 1], 1, []],
  ['the later of equal cards is high', 'f-10-0 k-1-0 | f-2-0 k-2-0 | f-10-1 k-3-0', 'f-10-0 f-2-0 f-10-1', [1, 1, 1], 2, []],
  ['another suit ends the trick at once', 'k-3 l-1 | c-13 l-2 | k-9 l-3', 'k-3 c-13', [3, 1, 2], 0, []],
  ['a last card that is taken back does not finish', 'c-2 | c-9 | k-1 k-2 | c-4', 'c-2 c-9 k-1', [0, 3, 1, 1], 1, [0]],
  ['the lead passes over seats that finished', 'c-2 k-1 | c-9 | c-7 | c-4 k-2', 'c-2 c-9 c-7 c-4', [1, 0, 0, 1], 3, [1, 2]],
  ['the last seat with cards loses', 'c-2 | c-9 k-1 | c-7', 'c-2 c-9 c-7', [0, 1, 0], null, [0, 2]],
  ['of seats that all run out, the last to play loses', 'c-2 k-1 | c-9 k-2 | c-7 k-3', 'c-2 c-9 c-7 k-2 k-3 k-1', [0, 0, 0], null, [1, 2]],
];
for (const [name, hands, played, ...expected] of TRICKS) {
  test(name, () => {
    const round = roundAfter(hands, played);
    assert.deepEqual([round.hands.map((hand) => hand.length), round.turn, round.winners], expected);
  });
}

test('the whole pot is shared, by place, and no finisher loses chips', () => {
  assert.deepEqual(potShares(300, 3), [500, 400, 0]);
  for (const boot of [1, 5, 77, 1e12]) {
    for (const seats of [3, 4, 5, 6]) {
      const shares = potShares(boot, seats);
      assert.equal(shares.reduce((sum, share) => sum + share), boot * seats);
      assert.deepEqual(shares, [...shares].sort((a, b) => b - a));
      assert.ok(shares.at(-2) >= boot);
    }
  }
});

test('robots shed high cards when that is safe, and duck when it is not', () => {
  const cases = [
    ['last to play', 'c-5 k-1 | c-6 k-2 | c-2 c-13', 'c-5 c-6', 'c-13'],
    ['a thin suit', 'c-9 k-1 | c-2 c-8 c-13 | c-3 k-2', 'c-9', 'c-8'],
    ['unable to follow', 'c-9 k-1 | l-2 k-12 f-5 | c-3', 'c-9', 'k-12'],
    ['a suit that was refused', 'c-2 c-3 k-9 | k-4 l-5 | c-7 k-2', 'c-2 l-5', 'l-5'],
  ];
  for (const [name, hands, played, card] of cases) assert.equal(chooseCard(roundAfter(hands, played), new Chance(1)), card, name);
});

test('robots finish every game, in a bearable number of tricks', () => {
  const chance = new Chance(1);
  for (let game = 0; game < 800; game++) {
    const pack = packOf(1 + (game % 2));
    const round = new Round(deal(chance.shuffled(pack), chance.between(3, 6), 0), 0);
    while (!round.isOver) {
      if (round.turn === null) round.endTrick();
      else round.play(chooseCard(round, chance));
      assert.ok(round.history.length < 2 * pack.length, `game ${game} drags on`);
    }
  }
});
