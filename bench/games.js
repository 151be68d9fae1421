'use strict';

// Memory over whole games, each played by touch from the lobby and back, on a fast clock.

const { leaveAfterGame, playGame, startTableServer } = require('../tests/e2e/support/table');
const { peakMemoryMB, residentMB } = require('./support/process');
const { sleep } = require('./support/moments');

/** What is freed at the end of a frame has gone by then. */
const SETTLE_MS = 2000;
/** The game after which the growth is counted from. */
const BASE_GAME = 10;
/** Cards for each seat in the games after the first, which keeps a long run within the hour. */
const SHORT_DEAL = 3;

async function playOneGame(server, client) {
  await client.tap('playNow');
  await playGame(server, client);
  await leaveAfterGame(server, client);
}

/** What the game holds in the lobby: live scene objects and resident megabytes. */
async function holdings(client) {
  await sleep(SETTLE_MS);
  const { objects } = await client.send({ do: 'stats' });
  return { objects, memoryMB: residentMB(client.pid) };
}

/**
 * Plays `games` games in a row, the first with a full deal. Gives the peak memory over it, and what the game held after
 * game 10 and after the last. `onGame` hears of each game's end.
 */
async function playGames(scope, games, onGame = () => {}) {
  if (games <= BASE_GAME) throw new Error(`The growth is counted from game ${BASE_GAME}; play more than that`);
  const server = await startTableServer(scope);
  const client = await server.guest();
  const result = {};
  for (let game = 1; game <= games; ++game) {
    await playOneGame(server, client);
    if (game === 1) {
      result.peakMB = peakMemoryMB(client.pid);
      await server.control('game', { cardsEach: SHORT_DEAL });
    }
    if (game === BASE_GAME) result.base = await holdings(client);
    onGame(game);
  }
  result.last = await holdings(client);
  await client.quit();
  return result;
}

module.exports = { BASE_GAME, playGames };
