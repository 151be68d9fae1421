'use strict';

// From the start of the process: to its first frame, and to a lobby that takes taps after a stored login.

const { lookUntil, shownAfter, sleep } = require('./support/moments');

const POLL_MS = 20;
const LOBBY = (item) => item.screen === 'DashboardUI' && item.enabled;

/** Gives a player's data folder that holds a guest login. */
async function storedLogin(server) {
  const client = await server.guest();
  await client.waitFor(LOBBY);
  await client.quit();
  return client.dataDir;
}

/** Milliseconds from the start to the first frame. Nothing is asked of the game until then. */
async function firstFrame(server, dataDir) {
  const client = server.client({ dataDir });
  let firstFrameAt = 0;
  while (!firstFrameAt) {
    await sleep(POLL_MS);
    ({ firstFrameAt } = await client.send({ do: 'stats' }));
  }
  await client.quit();
  return firstFrameAt - client.startedAt;
}

/** Milliseconds from the start to the first frame that shows the lobby, with its buttons free, after a stored login. */
async function usableLobby(server, dataDir) {
  const client = server.client({ dataDir });
  const seen = await lookUntil(client, (items) => items.some(LOBBY), { pauseMs: POLL_MS });
  const shown = await shownAfter(client, seen);
  await client.quit();
  return shown - client.startedAt;
}

module.exports = { firstFrame, storedLogin, usableLobby };
