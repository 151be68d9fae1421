'use strict';

// The game's first links fail, as over a network that is slow to come up, and then hold: it logs in once.

const assert = require('node:assert/strict');
const test = require('node:test');

const { Server, eventually, lastAt } = require('./support/server');

/**
 * Real time. A handshake that ends just before the reconnection's look is one that ends less than the start's
 * shortest wait before its login (0.3 s) before it; a faster clock would narrow that below what a busy machine keeps.
 */
const SPEED = 1;
/** In seconds: after each attempt the reconnection waits this long, then looks at the link again. */
const RECONNECTION_LOOK = 3;
/** Before the reconnection's look, by less than the start's wait, so that the reconnection looks first. */
const JUST_BEFORE = 0.15;
const LOBBY = { screen: 'DashboardUI', enabled: true };

/**
 * How the first attempts fail (`fail`, as the server's `failLinks` takes it) and what is slow afterwards (`lag`,
 * as its `slowLinks` takes it). A `newPlayer` has no stored login, and taps "guest".
 */
const WAYS = [
  { name: 'refused once', fail: { count: 1 } },
  { name: 'refused three times', fail: { count: 3 } },
  { name: 'dropped after the handshake, before the login', fail: { count: 1, how: 'drop' } },
  {
    name: 'refused once, then a handshake that ends just before the reconnection looks',
    fail: { count: 1 },
    lag: { handshake: RECONNECTION_LOOK - JUST_BEFORE },
  },
  {
    name: 'refused once, then a login answered after the reconnection looks',
    fail: { count: 1 },
    lag: { login: RECONNECTION_LOOK + 1 },
  },
  { name: 'refused once, for a player who has never logged in', fail: { count: 1 }, newPlayer: true },
];

const since = (arrivals, moment, en) => arrivals.filter((arrival) => arrival.en === en && arrival.at > moment);

for (const way of WAYS) {
  test(`first links ${way.name}: one login reaches the server, and the player reaches the lobby`, async (t) => {
    const server = await Server.start(t, { speed: SPEED });
    const dataDir = way.newPlayer ? undefined : (await server.returningPlayer()).dataDir;
    const start = lastAt(await server.control('arrivals'));
    const { opened } = await server.control('links');
    await server.control('failLinks', way.fail);
    if (way.lag) await server.control('slowLinks', way.lag);

    const client = server.client({ dataDir });
    if (way.newPlayer) await client.tap({ screen: 'LoginUI', action: 'guest' });
    await client.waitFor(LOBBY);
    const inLobby = lastAt(await server.control('arrivals'));
    // A login of the game's own goes out at the latest when the reconnection looks, 3 s after its attempt; the
    // second heartbeat after the lobby comes 3 s after the first.
    await eventually(async () => since(await server.control('arrivals'), inLobby, 'hb').length >= 2);

    const arrivals = await server.control('arrivals');
    assert.equal(since(arrivals, start, 'GAME_LOGIN').length, 1, 'logins');
    const failedLinks = way.fail.how === 'drop' ? way.fail.count : 0;
    assert.deepEqual(await server.control('links'), { open: 1, opened: opened + failedLinks + 1 });
    await client.waitFor(LOBBY);
    await client.quit();
    assert.equal(server.log, '');
  });
}
