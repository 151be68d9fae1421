'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { AD, watchAd } = require('./support/ads');
const { Server, eventually } = require('./support/server');

const SPEED = 4;

test('the first run asks for consent, and the second opens with an ad', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const first = server.client({ prompts: true });
  await first.tap('Consent');
  await first.waitGone('Test consent form');
  await first.tap({ screen: 'LoginUI', action: 'guest' });
  await server.waitOnline();
  assert.deepEqual(await first.look(AD), []);
  await first.quit();

  const second = server.client({ dataDir: first.dataDir });
  await second.waitFor({ ...AD, text: /App-open ad/ });
  await watchAd(second);
  assert.deepEqual(await second.look('Test consent form'), []);
  await second.quit();
});

for (const [button, kind] of [['facebook', 'fb'], ['google', 'gmail']]) {
  test(`a ${button} sign-in can be cancelled, and is remembered once made`, async (t) => {
    const server = await Server.start(t, { speed: SPEED });
    const first = server.client();
    await first.tap({ screen: 'LoginUI', action: button });
    await first.tap({ screen: 'TestAccountChooser', action: 'cancel' });
    await first.waitGone({ screen: 'TestAccountChooser' });
    await first.waitGone({ screen: 'PreLoader' });
    await first.tap({ screen: 'LoginUI', action: button });
    await first.tap('Ben Okafor');
    const player = await server.waitOnline();
    assert.deepEqual([player.ult, player.userName, player.email], [kind, 'Ben Okafor', 'ben@players.example']);
    await first.waitGone({ screen: 'LoginUI' });
    await first.quit();

    await eventually(async () => (await server.control('online')).length === 0);
    const second = server.client({ dataDir: first.dataDir });
    assert.equal((await server.waitOnline())._id, player._id);
    await second.quit();
  });
}

test('on the live server, events are recorded and pushes arrive, and the token stays out of the log', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const client = await server.guest({ deployment: { _server_urls: [server.url, server.url], _server: 1, isDebugLog: true } });
  const { pushToken } = await server.waitOnline((player) => player.pushToken.startsWith('test-'));

  const events = path.join(client.dataDir, 'analytics.jsonl');
  await eventually(() => fs.existsSync(events) && fs.readFileSync(events, 'utf8').includes('"GAME_LOGIN"'));

  const notificationData = JSON.stringify({ type: 'PLAY_REFUNDED', message: 'Your stake is back.' });
  await client.send({ do: 'push', data: { notificationData } });
  await client.waitFor('Your stake is back.');
  await client.quit();
  assert.ok(!client.log.includes(pushToken));
});
