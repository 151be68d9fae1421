'use strict';

// Moments that the driver reports, held against each other and against the bench's own.

/** The value below which `share` of the values lie, by the nearest rank. */
function percentile(values, share) {
  if (values.length === 0) throw new Error('No values to take a percentile of');
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

const median = (values) => percentile(values, 0.5);

const TIMEOUT_MS = 30_000;
/** Time enough for the frame after a change to be drawn. */
const FRAME_WAIT_MS = 300;

/**
 * Takes looks, `pauseMs` apart, until `isReady` holds of the items, and gives that look's moment.
 * With `beyondWindow` they include what lies outside the window, as a popup does on its way in.
 */
async function lookUntil(client, isReady, { pauseMs = 0, beyondWindow = false } = {}) {
  const deadline = Date.now() + TIMEOUT_MS;
  for (;;) {
    const { items, takenAt } = await client.send({ do: 'look', beyondWindow });
    if (isReady(items)) return takenAt;
    if (Date.now() > deadline) throw new Error(`Waited in vain for ${isReady}`);
    await sleep(pauseMs);
  }
}

/**
 * When the first frame that was finished after `moment` was, so at the latest when what a look saw at
 * `moment` was on screen. It reads the frames since the last "stats".
 */
async function shownAfter(client, moment) {
  await sleep(FRAME_WAIT_MS);
  const { finishedAt } = await client.send({ do: 'stats' });
  const frame = finishedAt.find((at) => at >= moment);
  if (frame === undefined) throw new Error('No frame was drawn after the look');
  return frame;
}

/** The frames drawn while `body` runs, in milliseconds each. */
async function framesDuring(client, body) {
  await client.send({ do: 'stats' });
  await body();
  return (await client.send({ do: 'stats' })).frameMs;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

module.exports = { framesDuring, lookUntil, median, percentile, shownAfter, sleep };
