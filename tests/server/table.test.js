'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { snapshot } = require('../../server/game/messages');
const { CardRoom } = require('./support/card_room');

const THREE_SEATS = { seats: 3, boot: 300 };
const PRIVATE = { ...THREE_SEATS, isPrivate: true, code: '123456' };

/** A room with one person at a new table. */
function seated(options = THREE_SEATS, seed = 1) {
  const room = new CardRoom(seed);
  const ann = room.person('Ann');
  const table = room.tables.open(ann, options);
  return { room, ann, table, reach: (phase) => room.runUntil(() => table.phase === phase) };
}

/** Each seat's chips and cards, as a client works them out from the messages. */
function seatsSeenBy(room, player) {
  let seats;
  const sit = ({ _id, si, chips, cards = [] }) => (seats[si] = { _id, chips, cards });
  const handlers = {
    GT({ pi }) {
      seats = [];
      pi.filter((entry) => 'si' in entry).forEach(sit);
    },
    JT: sit,
    CBV: ({ s, bv }) => s.forEach((si) => (seats[si].chips -= bv)),
    UC: ({ chips }) => (seats.find((seat) => seat?._id === player._id).chips = chips),
    SDC: ({ s }) => s.forEach(({ si, cards }) => (seats[si].cards = cards)),
    throwCard: ({ si, card }) => (seats[si].cards = seats[si].cards.filter((held) => held !== card)),
    setCards: ({ si, cards }) => (seats[si].cards = cards),
    userWinner: ({ winners, pi }) => winners.forEach((si) => (seats[si].chips = pi.find((row) => row.si === si).chips)),
  };
  for (const { en, data } of room.received(player)) handlers[en]?.(data);
  return seats;
}

test('seeded games end with chips conserved, and with a client that agrees on every seat', () => {
  for (let seed = 0; seed < 48; seed++) {
    const { room, ann, table, reach } = seated({ seats: 3 + (seed % 4), decks: seed % 3 ? 1 : 2, boot: 5 + seed }, seed);
    const total = room.totalChips;
    for (const games of [1, 2]) {
      for (const phase of ['dealing', 'result']) {
        reach(phase);
        const actual = table.seats.map(({ si, player: { _id, chips } }) => ({ _id, chips, cards: table.game.round.hands[si] }));
        assert.deepEqual(seatsSeenBy(room, ann), actual, `seed ${seed}, ${phase}`);
      }
      assert.deepEqual([room.totalChips, ann.gamePlayed], [total, games], `seed ${seed}`);
      table.playAgain(ann);
    }
  }
});

test('a lone player is dealt to within eight seconds, but a private table waits for friends', () => {
  for (const [options, least, most] of [[{ seats: 6, boot: 5 }, 0, 8], [PRIVATE, 30, 40], [{ ...PRIVATE, isQuick: true }, 5, 12]]) {
    const { room, reach } = seated(options);
    reach('dealing');
    assert.ok(room.clock.now() > least && room.clock.now() < most, `${room.clock.now()} s`);
  }
});

test('a snapshot tells the state of each phase', () => {
  const { room, table, reach } = seated();
  const phases = [
    ['waiting', '', 1, 0], ['countdown', 'RoundTimerStarted', 3, 0], ['boot', 'RoundTimerStarted', 0, 900],
    ['dealing', 'StartDealingCard', 7, 900], ['playing', 'RoundStarted', 20, 900],
  ];
  for (const [phase, ...expected] of phases) {
    reach(phase);
    const { tst, Timer, pv } = snapshot(table);
    assert.deepEqual([tst, Timer, pv], expected);
  }
  const leader = snapshot(table).tos;
  room.runUntil(() => table.game.round.trick.length > 0);
  const { tos, ath } = snapshot(table);
  assert.equal(tos, -1, 'nobody is on turn between two turns');
  const expectedAth = ['U', 'U', 'U'];
  expectedAth[leader] = table.game.round.trick[0].card;
  assert.deepEqual(ath, expectedAth);
  reach('result');
  assert.deepEqual([snapshot(table).winniningObj.winners.length, snapshot(table).Timer], [2, 10]);
});

test('people are matched by kind of table, and robots make way for them', () => {
  const { room, table, reach } = seated();
  reach('countdown');
  const [bob, cy] = [room.person('Bob'), room.person('Cy')];
  room.tables.match(bob, THREE_SEATS);
  room.tables.match(cy, { ...THREE_SEATS, decks: 2 });
  assert.deepEqual(table.people.map(({ userName }) => userName), ['Ann', 'Bob']);
  assert.equal(table.phase, 'countdown');
});

test('a chosen seat is given once, and a move closes the empty table without a trip to the lobby', () => {
  const { room, table } = seated(PRIVATE);
  const [bob, cy, di] = ['Bob', 'Cy', 'Di'].map((name) => room.person(name));
  room.tables.open(bob, THREE_SEATS);
  room.tables.join(bob, table, 2);
  assert.deepEqual([table.seatOf(bob).si, room.tables.all().length, room.received(bob, 'leaveTable')], [2, 1, []]);
  for (const si of [2, 3]) assert.throws(() => room.tables.join(cy, table, si), /taken/);
  room.tables.join(cy, table);
  assert.throws(() => room.tables.join(di, table), /full/);
  assert.deepEqual([...new Set(room.hooks)], ['newAccount', 'onTableOpened', 'onTableChanged', 'onTableClosed']);
});

test('who comes during a game watches it for nothing, and plays the next', () => {
  const { room, ann, table, reach } = seated(PRIVATE);
  reach('playing');
  const bob = room.person('Bob');
  room.tables.join(bob, table);
  assert.equal(table.throwCard(bob, table.game.round.legalCards[0]), false);
  reach('result');
  assert.equal(bob.chips, 10_000);
  table.playAgain(ann);
  reach('countdown');
  assert.ok(room.received(bob, 'GT').at(-1).data.pi.some(({ _id }) => _id === bob._id));
});

test('a robot plays on for a leaver, who forfeits the stake unless already finished', () => {
  for (const [hasFinished, chips] of [[false, 9700], [true, 10_200]]) {
    const { room, ann, table, reach } = seated(PRIVATE);
    const bob = room.person('Bob');
    room.tables.settings.hands = [['c-1'], ['c-2', 'k-1'], ['c-3', 'k-2']];
    room.tables.join(bob, table);
    const total = room.totalChips;
    room.runUntil(() => (hasFinished ? table.game?.round.winners.length : table.phase === 'playing'));
    table.leave(ann);
    assert.equal(room.received(ann, 'leaveTable')[0].data.chips, chips);
    assert.equal(room.received(bob, 'leaveTable')[0].data.isComputer, 1);
    reach('result');
    assert.deepEqual([ann.chips, ann.gamePlayed, ann.gameWon, room.totalChips], [chips, 1, Number(hasFinished), total]);
  }
});

test('the last person can leave in any phase: the table closes and no chip is lost', () => {
  for (const phase of ['waiting', 'countdown', 'boot', 'dealing', 'playing', 'result']) {
    const { room, ann, table, reach } = seated();
    const total = room.totalChips;
    reach(phase);
    table.leave(ann);
    assert.deepEqual([room.tables.all(), room.isAtRest, room.totalChips], [[], true, total], phase);
    assert.ok(room.accounts.all().every(({ stake }) => !stake), phase);
  }
});

test('a player who missed a whole game, or cannot pay, is sent to the lobby', () => {
  const idle = seated();
  idle.room.runUntil(() => idle.room.isAtRest);
  assert.match(idle.room.received(idle.ann, 'leaveTable')[0].message, /missed/);
  assert.ok(idle.room.received(idle.ann, 'throwCard').every(({ data }) => data.auto === Number(data.si === 0)));

  const { room, ann, reach } = seated();
  reach('countdown');
  room.accounts.charge(ann, 9900);
  room.runUntil(() => room.isAtRest);
  assert.match(room.received(ann, 'leaveTable')[0].message, /more chips/);
  assert.equal(ann.chips, 100);
});

test('experience carries over into the next level', () => {
  const { room, ann, reach } = seated();
  room.tables.settings.hands = [['c-1'], ['c-2', 'k-1'], ['c-3', 'k-2']];
  ann.xp = 95;
  reach('result');
  assert.deepEqual(room.received(ann, 'levelBonus')[0].data, { level: 2, xp: 25 });
});
