'use strict';

// Processor use while nothing on the screen moves.

const { processorShare } = require('./support/process');
const { sleep } = require('./support/moments');

/** The lobby's entrance is over by then. */
const SETTLE_MS = 5000;
const WATCH_SECONDS = 10;

/** The share of a core that the game uses in a still lobby, and how many frames it drew meanwhile. */
async function stillLobby(client) {
  await client.waitFor({ screen: 'DashboardUI', enabled: true });
  await sleep(SETTLE_MS);
  await client.send({ do: 'stats' });
  const share = await processorShare(client.pid, WATCH_SECONDS);
  const { frameMs } = await client.send({ do: 'stats' });
  return { share, frames: frameMs.length };
}

module.exports = { stillLobby };
