'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { leaveAfterGame, playGame, startTableServer, waitForPhase } = require('./support/table');

const isCheapestTable = ({ action, at: [x] }) => action === 'playTable' && x < 320;

const GAMES = [
  { seats: 3, decks: 1, taps: ['tableList', isCheapestTable] },
  { seats: 6, decks: 1, taps: ['playNow'] },
  // The lobby offers two decks at six seats only.
  { seats: 3, decks: 2, taps: ['twoDecks'], settings: { seats: 3 } },
  { seats: 6, decks: 2, taps: ['twoDecks'] },
];

describe('a whole game by touch', { concurrency: 2 }, () => {
  for (const { seats, decks, taps, settings } of GAMES) {
    test(`${seats} seats and ${decks * 52} cards`, async (t) => {
      const server = await startTableServer(t, settings);
      const client = await server.guest();
      for (const button of taps) await client.tap(button);

      const table = await waitForPhase(server, client, 'playing');
      assert.deepEqual([table.seats, table.hands.flat().length + table.trick.length], [seats, decks * 52]);
      await playGame(server, client);

      await leaveAfterGame(server, client);
      await client.quit();
      assert.equal(server.log, '');
    });
  }
});
