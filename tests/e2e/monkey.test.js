'use strict';

// Random taps, drags and back keys by a player who knows nothing of the game. Now and then, and at the end, the
// lobby must be within reach. ZORVAT_MONKEY_ACTIONS and ZORVAT_MONKEY_SEED make a longer or another run.

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { setTimeout: sleep } = require('node:timers/promises');

const { Server } = require('./support/server');

const ACTIONS = Number(process.env.ZORVAT_MONKEY_ACTIONS ?? 300);
const SEED = Number(process.env.ZORVAT_MONKEY_SEED ?? 1);
const SPEED = 4;
const ACTIONS_BETWEEN_CHECKS = 100;
/** A long run tells how far it has come. */
const ACTIONS_BETWEEN_REPORTS = 1000;
/** Taps that a player would try on the way back, before any other; a prize that has no close button is collected. */
const WAYS_BACK = /^(close|closeBtn|cross|back|backBtn|skip|ok|leave|stay|yes|no|cancel|later|guest|collect)$|close/i;
const MOST_STEPS_BACK = 40;
/** The web view's own code trips the sanitizers' stricter checks. */
const WITH_BROWSER = { env: { ASAN_OPTIONS: 'new_delete_type_mismatch=0:detect_leaks=0' } };
/** The last pixels of the window, as places to press. */
const RIGHT = 1279;
const BOTTOM = 719;

/** A small generator of its own, so that a seed always makes the same run. */
function randomNumbers(seed) {
  let state = seed >>> 0 || 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 2 ** 32;
  };
}

/** Only the exit question's answer would end the game itself. */
const endsTheGame = (item) => item.screen === 'AlertUI' && item.action === 'leave' && /quit/.test(item.exitText ?? '');

async function inSight(client) {
  const items = await client.look();
  const exitText = items.find((item) => item.name === 'ExitTxt')?.text;
  return items.map((item) => ({ ...item, exitText })).filter((item) => item.enabled && !endsTheGame(item));
}

async function tapAt(client, [x, y], count = 1) {
  await client.send({ do: 'tap', x, y, count });
}

async function randomAction(client, random) {
  const items = await inSight(client);
  const dice = random();
  if (dice < 0.65 && items.length > 0) {
    const item = items[Math.floor(random() * items.length)];
    await tapAt(client, item.at, random() < 0.15 ? 2 : 1);
  } else if (dice < 0.75) {
    await client.back();
  } else if (dice < 0.85) {
    const point = () => ({ x: Math.floor(random() * RIGHT), y: Math.floor(random() * BOTTOM) });
    const [from, to] = [point(), point()];
    await client.send({ do: 'drag', x: from.x, y: from.y, toX: to.x, toY: to.y });
  } else if (dice < 0.97) {
    await tapAt(client, [Math.floor(random() * RIGHT), Math.floor(random() * BOTTOM)]);
  } else {
    // What the player types lands in whatever field has the focus, if any.
    await client.type('Zorvat ✓ <b>');
  }
  await sleep(random() * 120);
}

const lobbyIsUsable = (items) => items.some((item) => item.screen === 'DashboardUI' && item.action === 'playNow');

/** Goes back to the lobby as a player would, by closing, leaving and logging in, and fails when that never works. */
async function findTheLobby(client, random) {
  for (let step = 0; step < MOST_STEPS_BACK; ++step) {
    const items = await inSight(client);
    if (lobbyIsUsable(items)) return;
    const ways = items.filter((item) => WAYS_BACK.test(item.action) || WAYS_BACK.test(item.name));
    if (ways.length > 0) await tapAt(client, ways[Math.floor(random() * ways.length)].at);
    else await client.back();
    await sleep(400);
  }
  const sight = (await client.look()).map(({ screen, name, action, text, enabled }) =>
    JSON.stringify({ screen, name, action, text, enabled }));
  assert.fail(`The lobby could not be reached. On screen:\n${sight.join('\n')}`);
}

test(`${ACTIONS} random actions leave the lobby within reach`, { timeout: 60_000 + ACTIONS * 2_000 }, async (t) => {
  const server = await Server.start(t, { speed: SPEED, seed: SEED });
  const client = await server.guest(WITH_BROWSER);
  const random = randomNumbers(SEED);

  let done = 0;
  try {
    while (done < ACTIONS) {
      await randomAction(client, random);
      if (++done % ACTIONS_BETWEEN_CHECKS === 0 || done === ACTIONS) await findTheLobby(client, random);
      if (done % ACTIONS_BETWEEN_REPORTS === 0) process.stderr.write(`${done} actions\n`);
    }
  } catch (failure) {
    failure.message = `After ${done} actions with seed ${SEED}: ${failure.message}`;
    throw failure;
  }
  await client.quit();
  assert.equal(server.log, '');
});
