'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { AD, watchAd } = require('./support/ads');
const { temporaryFolder } = require('./support/client');
const { Server, eventually } = require('./support/server');

const SPEED = 4;

const isHandCard = ({ cell, card }) => cell === 'CardCell' && Boolean(card);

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
  test(`a ${button} sign-in can be cancelled, is remembered once made, and ends at logout`, async (t) => {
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
    await second.tap('setting');
    await second.tap({ screen: 'SettingUI', action: 'logout' });
    await second.tap({ screen: 'LoginUI', action: button });
    await second.waitFor({ screen: 'TestAccountChooser' });
    await second.quit();
  });
}

test("the social network's screen holds the game, but not the link's heartbeat", async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const client = server.client();
  await client.tap({ screen: 'LoginUI', action: 'facebook' });
  await client.waitFor({ screen: 'TestAccountChooser' });
  const since = Number(process.hrtime.bigint()) / 1e6;
  // Every 3 s of the client's real time, which its speed shortens.
  await eventually(async () => {
    const heartbeats = (await server.control('arrivals')).filter(({ en, at }) => en === 'hb' && at > since);
    return heartbeats.length >= 3;
  });
  await client.tap('Ben Okafor');
  assert.equal((await server.waitOnline()).userName, 'Ben Okafor');
  await client.quit();
});

test('each kind of push is shown where the player is, or kept for the lobby', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const first = await server.guest();
  const [requesterId] = (await server.control('account', { id: first.player._id })).requesters;
  const requester = await server.control('account', { id: requesterId });
  await first.tap('setting');
  await first.tap({ screen: 'SettingUI', action: 'logout' });
  await first.waitFor({ screen: 'LoginUI', action: 'guest' });

  const push = (type, more = {}) => first.send({ do: 'push', data: { notificationData: { type, ...more } } });
  await push('PLAY_REFUNDED', { message: 'Your stake is back.' });
  await push('FRIEND_REQUEST_SESSION', { _id: requester._id, userName: requester.userName });
  await first.send({ do: 'push', data: { notificationData: 'not json' } });
  await first.tap({ screen: 'LoginUI', action: 'guest' });
  await first.waitFor({ screen: 'BuddyReqCell', text: new RegExp(`${requester.userName} send you friend request`) });
  assert.deepEqual(await first.look('Your stake is back.'), []);
  await first.tap('acceptbuddyreq');
  await first.waitGone({ screen: 'BuddyReqCell' });

  await push('PLAY_INVITATION', { senderUser: requester.userName, tableId: 'none', bootAmount: 50 });
  await push('PLAY_REFUNDED', { message: 'Refunded in the lobby.' });
  await first.tap({ screen: 'DialogBox', text: 'Ok' });
  await first.waitGone({ screen: 'DialogBox' });

  await first.tap('playNow');
  await first.waitFor(isHandCard);
  await push('FRIEND_REQUEST_SESSION', { _id: requester._id, userName: requester.userName });
  await push('PLAY_REFUNDED', { message: 'Refunded at the table.' });
  await first.waitFor({ screen: 'DialogBox', text: 'Refunded at the table.' });
  assert.deepEqual(await first.look({ screen: 'BuddyReqCell' }), []);
  assert.notDeepEqual(await first.look(isHandCard), [], 'The dialog hides the hand');
  await first.tap({ screen: 'DialogBox', text: 'Ok' });
  await first.quit();
  assert.match(first.log, /Dropped a push payload/);
});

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

test('the timer bonus reminds the player when it is ready, over whatever is open', async (t) => {
  // At the real pace, since the reminder shows for a few seconds only.
  const server = await Server.start(t);
  const client = await server.guest();
  // A new account's bonus is due at once, so its first reminder came with the login.
  await client.waitGone({ screen: 'TestNotification' });
  await client.tap('setting');
  const logout = { screen: 'SettingUI', action: 'logout', enabled: true };
  await client.waitFor(logout);
  // The server's answer to a collection starts the next wait, which ends while the settings are open,
  // however long the machine took to open them.
  const collected = { collectTimerBonusIndex: 1, remainingTimeSec: 1 };
  await server.control('push', { id: client.player._id, en: 'collectTimerBonus', data: collected });
  const reminder = await client.waitFor({ screen: 'TestNotification', name: 'notificationTitle' });
  assert.equal(reminder.text, 'Timer Bonus');
  assert.notDeepEqual(await client.look(logout), []);
  await client.waitGone({ screen: 'TestNotification' });
  await client.quit();
});

test('the first rating is asked in the game, and later ones on the store page', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const folder = temporaryFolder();
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const dataDir = path.join(folder, 'data');
  fs.mkdirSync(dataDir);
  fs.writeFileSync(path.join(dataDir, 'settings.ini'), '[General]\nADS=NO\ntestConsent=given\n', { mode: 0o600 });
  const client = await server.guest({ dataDir, deployment: { isDebugLog: true } });
  await client.tap('rate');
  await client.tap({ screen: 'DialogBox', text: 'Rate' });
  await client.waitGone('Test store review');
  assert.doesNotMatch(client.log, /Open address/);

  await client.tap('rate');
  await eventually(() => /Open address \S+/.test(client.log));
  assert.deepEqual(await client.look('Test store review'), []);
  await client.quit();
});
