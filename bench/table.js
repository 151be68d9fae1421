'use strict';

// Frame times at the card table, and how soon a thrown card is on the wire. At the real pace.

const { eventually } = require('../tests/e2e/support/server');
const { RESULT, expectTurn, nextTurn, playGame, startTableServer, waitForPhase } = require('../tests/e2e/support/table');
const { framesDuring, median, sleep } = require('./support/moments');

/** How long the result popup is watched, in milliseconds; its motion is over by then. */
const RESULT_WATCH_MS = 4000;
/** After the server has dealt, the last card is still on its way. */
const DEAL_LANDING_MS = 1500;
const THROWS = 5;

const valueOf = (card) => Number(card.split('-')[1]);
const lowest = (cards) => cards.reduce((low, card) => (valueOf(card) < valueOf(low) ? card : low));

/** Waits for the server to have been sent "throwCard" after `moment`, and gives how much later. */
async function throwArrival(server, moment) {
  const arrival = await eventually(async () =>
    (await server.control('arrivals')).find(({ en, at }) => en === 'throwCard' && at >= moment));
  return arrival.at - moment;
}

/** Plays a few turns by double taps, and gives how long each card took from the second tap to the server. */
async function throwDelays(server, client) {
  const delays = [];
  while (delays.length < THROWS) {
    const turn = await nextTurn(server, [client]);
    if (!turn) break;
    const cards = await expectTurn(client, turn.table);
    const { at: [x, y] } = cards.find(({ card }) => card === lowest(turn.table.legal));
    const { pressedAt } = await client.send({ do: 'tap', x, y, count: 2 });
    delays.push(await throwArrival(server, pressedAt));
  }
  return delays;
}

/** A deal of two decks to six seats, then a few turns of its game. */
async function dealAndThrow(scope) {
  const server = await startTableServer(scope, {}, { speed: 1 });
  const client = await server.guest();
  await client.tap('twoDecks');
  await waitForPhase(server, client, 'dealing');
  const deal = await framesDuring(client, async () => {
    await waitForPhase(server, client, 'playing');
    await sleep(DEAL_LANDING_MS);
  });
  const delays = await throwDelays(server, client);
  await client.quit();
  return { deal, throwMs: median(delays), throws: delays };
}

/** A short game to its result, which is then watched. */
async function result(scope) {
  const server = await startTableServer(scope, { cardsEach: 2 }, { speed: 1 });
  const client = await server.guest();
  await client.tap('playNow');
  await playGame(server, client);
  await client.waitFor(RESULT);
  const frames = await framesDuring(client, () => sleep(RESULT_WATCH_MS));
  await client.quit();
  return frames;
}

module.exports = { dealAndThrow, result };
