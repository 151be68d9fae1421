'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { Server, eventually } = require('./support/server');

const SPEED = 4;
const CONNECTION_LOST = { screen: 'NetworkPreLoader' };
const MAINTENANCE = { screen: 'MaintenanceUI', name: 'timeTxt' };

/** An error sent to the player shows as an alert only over a link that works. */
async function expectAlertArrives(server, client, id, message = 'Table closed') {
  await server.control('push', { id, en: 'any', status: 'error', message });
  await client.waitFor({ screen: 'AlertUI', text: message });
  await client.tap({ screen: 'AlertUI', action: 'close' });
  await client.waitGone({ screen: 'AlertUI' });
}

async function expectLoggedInAgain(server, client, { _id }) {
  assert.equal((await server.waitOnline())._id, _id);
  await client.waitGone(CONNECTION_LOST);
  await client.waitGone({ screen: 'LoginUI' });
  await expectAlertArrives(server, client, _id);
}

/** Quits the game and starts it again, so that the stored login is used. */
async function startAgain(server, first) {
  await first.quit();
  await eventually(async () => (await server.control('online')).length === 0);
  const client = Object.assign(server.client({ dataDir: first.dataDir }), { player: first.player });
  await expectLoggedInAgain(server, client, first.player);
  return client;
}

for (const encryption of [true, false]) {
  const scenario = (name, run) =>
    test(`${name}, encryption ${encryption ? 'on' : 'off'}`, async (t) => {
      const server = await Server.start(t, { encryption, speed: SPEED });
      await run(server, await server.guest());
      assert.equal(server.log, '');
    });

  scenario('a guest logs in, and the next start logs in by itself', async (server, first) => {
    const next = await startAgain(server, first);
    await next.quit();
  });

  scenario('the game logs in again after a restart of the server and after a cut link', async (server, first) => {
    const client = await startAgain(server, first);
    await server.stop();
    await client.waitFor(CONNECTION_LOST);
    await server.start();
    await expectLoggedInAgain(server, client, client.player);

    await server.control('cut', { id: client.player._id });
    await expectLoggedInAgain(server, client, client.player);
    await client.quit();
  });

  scenario('maintenance takes the player offline, and meets one who starts during it', async (server, client) => {
    await server.control('maintenance', { startsIn: 0, lasts: 3600 });
    await client.waitFor(MAINTENANCE);
    await eventually(async () => (await server.control('online')).length === 0);

    const late = server.client();
    await late.waitFor(MAINTENANCE);
    await Promise.all([client.quit(), late.quit()]);
  });

  scenario('a game started during maintenance logs in once the window has passed', async (server, first) => {
    await first.quit();
    // Long enough that a slow start still meets the window.
    await server.control('maintenance', { startsIn: 0, lasts: 80 });
    const client = Object.assign(server.client({ dataDir: first.dataDir }), { player: first.player });
    await client.waitFor(MAINTENANCE);
    await client.waitGone(MAINTENANCE);
    await expectLoggedInAgain(server, client, client.player);
    await client.quit();
  });

  scenario('the player is back after a maintenance window', async (server, first) => {
    const client = await startAgain(server, first);
    await server.control('maintenance', { startsIn: 1, lasts: 20 });
    await client.waitFor(MAINTENANCE);
    await client.waitGone(MAINTENANCE);
    await expectLoggedInAgain(server, client, client.player);
    await client.quit();
  });

  scenario('an error reply shows as an alert, its text untouched', async (server, client) => {
    await expectAlertArrives(server, client, client.player._id, 'Zoë ਤਾਸ਼ 🂡 <b>bold</b>');
    await client.quit();
  });
}

for (const bytes of [16, 24]) {
  test(`the game and the server agree on AES-${bytes * 8}`, async (t) => {
    const server = new Server(t, { speed: SPEED });
    const keys = { EncKeyString: 'abcdefghijklmnopqrstuvwx'.slice(0, bytes), EncIvString: '0123456789ABCDEF' };
    fs.writeFileSync(path.join(server.dataDir, 'keys.json'), JSON.stringify(keys));
    await server.start();
    await (await server.guest()).quit();
  });
}

test('a login on another device sends the first back to the login screen', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const first = await server.guest();
  const second = server.client({ dataDir: first.dataDir });
  await first.waitFor({ screen: 'AlertUI', text: /another device/ });
  await first.waitFor({ screen: 'LoginUI', action: 'guest' });
  await expectLoggedInAgain(server, second, first.player);
  await Promise.all([first.quit(), second.quit()]);
});
