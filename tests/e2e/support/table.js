'use strict';

// Plays at a table by real taps, and holds what the player sees against what the server knows.

const assert = require('node:assert/strict');
const { isDeepStrictEqual } = require('node:util');

const { Server, eventually } = require('./server');

const SPEED = 12;
/** In game seconds: a wait that no test sits out, however slow the machine. */
const ENDLESS = 36_000;
/** How far up a card is dragged to throw it, in pixels. */
const SWIPE = 120;

const RESULT = { screen: 'WinUI', name: 'title' };
const isTableCard = (item) => item.cell === 'CardCell' && item.card !== '';

/** A fast server at which neither a turn nor a result runs out. `settings` are those of its `game` control. */
async function startTableServer(t, settings = {}, options = {}) {
  const server = await Server.start(t, { speed: SPEED, ...options });
  await server.keep('config', { STT: ENDLESS, NRT: ENDLESS });
  await server.keep('game', settings);
  return server;
}

/** The server's view of the client's table. */
function tableOf(server, client) {
  return server.control('table', { id: client.player._id });
}

function waitForPhase(server, client, phase) {
  return eventually(async () => {
    const table = await tableOf(server, client);
    return table.phase === phase && table;
  });
}

/** A last card throws itself, so it is no turn to play. */
const hasChoice = (table) => table.legal.length > 0 && table.hand.length > 1;

/** Gives the client and its table once one of them has to choose a card, or nothing once the game is over. */
async function nextTurn(server, clients) {
  let before;
  for (;;) {
    // Robots may play on for long, so the time limit starts again whenever the table has changed.
    const tables = await eventually(async () => {
      const now = await Promise.all(clients.map((client) => tableOf(server, client)));
      return !isDeepStrictEqual(now, before) && now;
    });
    const index = tables.findIndex(hasChoice);
    if (index >= 0) return { client: clients[index], table: tables[index] };
    if (tables[0].phase === 'result') return undefined;
    before = tables;
  }
}

/** Gives the cards on screen once they lie still, are the hand and the trick, and exactly the legal ones can be thrown. */
function expectTurn(client, { hand, trick, legal }) {
  const sameCards = (items, names) => isDeepStrictEqual(items.map(({ card }) => card).sort(), [...names].sort());
  const inSight = [...hand, ...trick.map(({ card }) => card)];
  let before;
  return client.waitUntil(isTableCard, `to be ${inSight}, of which ${legal} can be thrown`, (cards) => {
    const atRest = isDeepStrictEqual(cards, before);
    before = cards;
    const throwable = cards.filter(({ card, enabled }) => enabled && hand.includes(card));
    return atRest && sameCards(cards, inSight) && sameCards(throwable, legal) && cards;
  });
}

const doubleTap = (client, { at: [x, y] }) => client.send({ do: 'tap', x, y, count: 2 });
const swipe = (client, { at: [x, y] }) => client.send({ do: 'drag', x, y, toX: x, toY: y - SWIPE });

/** Low cards are seldom left with the trick, which keeps a game short. */
function lowest(cards) {
  const valueOf = (card) => Number(card.split('-')[1]);
  return cards.reduce((low, card) => (valueOf(card) < valueOf(low) ? card : low));
}

/** Tries a card that is not allowed, if there is one, and then throws one that is. Taps and swipes take turns. */
async function playTurn(server, client, table) {
  const cards = await expectTurn(client, table);
  const gesture = table.hand.length % 2 === 0 ? doubleTap : swipe;
  const illegal = cards.find(({ card }) => table.hand.includes(card) && !table.legal.includes(card));
  if (illegal) await gesture(client, illegal);

  const choice = lowest(table.legal);
  await gesture(client, cards.find(({ card }) => card === choice));
  await eventually(async () => !isDeepStrictEqual(await tableOf(server, client), table));
  assert.deepEqual(await client.look({ screen: 'AlertUI' }), [], `The server refused a card in place of ${choice}`);
}

/** Waits for the result popup, and checks its verdict and its rows. */
async function expectResult(server, client) {
  const { si, result } = await tableOf(server, client);
  await client.waitFor({ ...RESULT, text: result.winners.includes(si) ? 'You Won' : 'You Lost' });
  const names = result.winners.map((winner) => result.pi.find((seat) => seat.si === winner).name);
  await client.waitUntil({ screen: 'WinUI', name: 'playerName' }, `to be ${names}`,
    (rows) => isDeepStrictEqual(rows.map(({ text }) => text), names));
}

/** Plays the turns of these clients, who share a table, until each sees the result. */
async function playGame(server, ...clients) {
  let turn;
  while ((turn = await nextTurn(server, clients))) await playTurn(server, turn.client, turn.table);
  await Promise.all(clients.map((client) => expectResult(server, client)));
}

/** Leaves from the result popup, and waits for the lobby, which is as the player left it. */
async function leaveAfterGame(server, client) {
  await client.tap({ screen: 'WinUI', action: 'exit' });
  await client.waitFor({ screen: 'DashboardUI', enabled: true });
  assert.equal((await tableOf(server, client)).phase, 'none');
}

module.exports = {
  ENDLESS,
  RESULT,
  expectResult,
  expectTurn,
  leaveAfterGame,
  nextTurn,
  playGame,
  playTurn,
  startTableServer,
  tableOf,
  waitForPhase,
};
