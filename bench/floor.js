'use strict';

// The floor: an empty Qt Quick window, started as the game is started.

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const readline = require('node:readline');

const { environment, program } = require('../tests/e2e/support/client');
const { monotonicMs, peakMemoryMB } = require('./support/process');
const { sleep } = require('./support/moments');

/** Long enough for the window to have settled after its first frame. */
const SETTLE_MS = 1500;

/** Gives how long it took to its first frame, in milliseconds, and the most memory it held, in megabytes. */
async function floorOnce() {
  const startedAt = monotonicMs();
  const floor = spawn(program('zorvat-floor'), [], { env: environment, stdio: ['pipe', 'pipe', 'ignore'] });
  const closed = once(floor, 'close');
  try {
    const line = await readline.createInterface({ input: floor.stdout })[Symbol.asyncIterator]().next();
    if (line.done) throw new Error('The floor drew no frame');
    await sleep(SETTLE_MS);
    return { firstFrameMs: Number(line.value) - startedAt, memoryMB: peakMemoryMB(floor.pid) };
  } finally {
    floor.stdin.end();
    await closed;
  }
}

module.exports = { floorOnce };
