'use strict';

// Kills the game at random moments, and half-way through one of its writes into the data folder, and checks
// what it leaves: settings that read and still hold the login, a card back that is a whole picture, and a next
// start that logs in by itself.
//
//   ZORVAT_KILLS       kills of each sort (3)
//   ZORVAT_KILL_SEED   the chance that picks the moments and the writes, which a failure names

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { setTimeout: sleep } = require('node:timers/promises');

const { chanceFrom, setting } = require('./support/chance');
const { program } = require('./support/client');
const { isWholePng } = require('./support/png');
const { Server } = require('./support/server');

const KILLS = setting('ZORVAT_KILLS', 3);
const SEED = setting('ZORVAT_KILL_SEED', 1);
const SPEED = 4;
/** Long enough for a start, a login and some play in the lobby. */
const LIFE_MS = 6000;
/** The writes that a kill may cut short, by their first bytes, and how many of them a start makes at least. */
const TARGETS = [
  { beginning: '5b47656e6572616c', writes: 3 }, // "[General]"
  { beginning: '89504e47', writes: 2 }, // a picture: the card back, the only one at the top of the folder
  { beginning: '', writes: 10 },
];
const KILLER = program('libzorvat-kill-in-write.so');
const LOBBY = { screen: 'DashboardUI', name: '_userChip' };
const TOGGLES = ['sound', 'vibrate', 'music'];

/** The keys of an INI file; throws on a line that is none of a blank, a section and a key with its value. */
function iniOf(text) {
  const keys = new Map();
  for (const line of text.split('\n')) {
    if (line === '' || /^\[\w+\]$/.test(line)) continue;
    const [, key, value] = /^([^=]+)=(.*)$/.exec(line) ?? assert.fail(`an unreadable line "${line}"`);
    keys.set(key, value);
  }
  return keys;
}

/** Which file the dying write went to, by its folder and its first bytes. */
function victimOf(log) {
  const line = log.split('\n').find((text) => text.startsWith('kill-in-write:'));
  if (!line) return 'none';
  if (/\.lock,/.test(line)) return 'the settings lock';
  if (/beginning 89 50 4e 47/.test(line)) return 'the card back';
  return /beginning 5b 47 65 6e/.test(line) ? 'the settings' : 'another file';
}

/** Plays in the lobby until the game dies, so that its settings are written again and again. */
async function toggleUntilDead(client, chance) {
  try {
    await client.waitFor(LOBBY, LIFE_MS);
    await client.tap('setting', { timeout: LIFE_MS });
    for (;;) await client.tap(TOGGLES[Math.floor(chance() * TOGGLES.length)], { timeout: LIFE_MS });
  } catch {
    // The game has died, or died before it got this far.
  }
}

function expectWhole(dataDir, login, what) {
  const settings = iniOf(fs.readFileSync(path.join(dataDir, 'settings.ini'), 'utf8'));
  for (const key of ['session', 'deviceId']) assert.equal(settings.get(key), login.get(key), `${key} after ${what}`);
  assert.ok(isWholePng(fs.readFileSync(path.join(dataDir, 'deckcard.png'))), `the card back after ${what}`);
}

/** Logs in by itself as the same player, and quits in good order. */
async function expectNextStartWorks(server, dataDir, player, what) {
  const next = server.client({ dataDir });
  try {
    await next.waitFor(LOBBY);
  } catch (error) {
    assert.fail(`The start after ${what} did not reach the lobby: ${error.message}`);
  }
  assert.equal((await server.waitOnline())._id, player._id);
  await next.quit();
}

test(`a game killed at any moment leaves its settings and card back whole, seed ${SEED}`, async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const first = await server.guest();
  await first.quit();
  const dataDir = fs.realpathSync(first.dataDir);
  const login = iniOf(fs.readFileSync(path.join(dataDir, 'settings.ini'), 'utf8'));
  assert.equal(login.get('session'), '1');

  const chance = chanceFrom(SEED);
  const victims = {};
  for (let kill = 0; kill < 2 * KILLS; kill += 1) {
    const inWrite = kill % 2 === 1;
    const { beginning, writes } = TARGETS[Math.floor(kill / 2) % TARGETS.length];
    const write = 1 + Math.floor(chance() * writes);
    const env = { LD_PRELOAD: KILLER, ZORVAT_KILL_FOLDER: dataDir, ZORVAT_KILL_BEGINNING: beginning, ZORVAT_KILL_AT_WRITE: String(write) };
    const client = server.client({ dataDir, env: inWrite ? env : {} });
    const playing = toggleUntilDead(client, chance);
    const lifetime = chance() * LIFE_MS;
    let what = `a kill after ${Math.round(lifetime)} ms`;
    if (inWrite) {
      // A write that never comes leaves the game to a kill at the end of its life.
      const timer = setTimeout(() => client.kill(), LIFE_MS);
      await client.ended();
      clearTimeout(timer);
      const victim = victimOf(client.log);
      victims[victim] = (victims[victim] ?? 0) + 1;
      what = `a kill in write ${write}, to ${victim}`;
    } else {
      await sleep(lifetime);
      await client.kill();
    }
    await playing;
    what += `, with seed ${SEED}`;
    expectWhole(dataDir, login, what);
    await expectNextStartWorks(server, dataDir, first.player, what);
  }
  assert.equal(server.log, '');
  t.diagnostic(`${2 * KILLS} kills; the writes that died went to ${JSON.stringify(victims)}`);
});
