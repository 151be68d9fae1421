'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { Server, eventually } = require('./support/server');

// The browser library deletes with wrong sizes and frees little at exit. The other checks stay on.
const WITH_BROWSER = { env: { ASAN_OPTIONS: 'new_delete_type_mismatch=0:detect_leaks=0' } };

const inSettings = (action) => ({ screen: 'SettingUI', action });

test('a player reads the leaderboards, sends feedback and logs out', async (t) => {
  const server = await Server.start(t, { speed: 4 });
  const client = await server.guest();

  await client.tap('leaderboard');
  await client.waitFor({ screen: 'LeaderboardUI', text: '4 Rank' });
  await client.tap('top50WeeklyWinners');
  await client.waitFor({ action: 'top50Winners', enabled: true });
  await client.tap({ screen: 'LeaderboardUI', action: 'close' });
  await client.waitGone({ screen: 'LeaderboardUI' });

  await client.tap('setting');
  await client.tap(inSettings('feedback'));
  await client.tap('chatMessage');
  await client.type('More <b>tigers</b>, please');
  await client.tap('send');
  await client.waitFor({ name: 'text', text: /^More <b>tigers<\/b>, please/ });
  const history = await (await fetch(`${server.url}feedback-zorvat-multiplayer/${client.player._id}`)).json();
  assert.equal(history.data.records[0].message, 'More <b>tigers</b>, please');
  await client.tap({ screen: 'FeedbackUI', action: 'close' });
  await client.waitGone({ screen: 'FeedbackUI' });

  await client.tap('setting');
  await client.tap(inSettings('logout'));
  await client.waitFor({ screen: 'LoginUI', action: 'guest' });
  await client.quit();
});

test('the rules load in the browser, which answers through the bridge', async (t) => {
  const server = await Server.start(t);
  const client = await server.guest(WITH_BROWSER);
  await client.tap('help');
  await eventually(() => /CallFromJS|CallOnError/.test(client.log));
  assert.match(client.log, /CallFromJS\[ua=Mozilla/);
  await client.back();
  await client.waitGone({ screen: 'WebViewUI' });
  await client.quit();
});

test('a page that does not load says so', async (t) => {
  const server = await Server.start(t);
  const client = await server.guest({ ...WITH_BROWSER, deployment: { rulesHost: 'http://127.0.0.1:9' } });
  await client.tap('help');
  await client.waitFor({ text: /could not be loaded/ });
  await client.tap({ screen: 'WebViewUI', action: 'close' });
  await client.waitGone({ screen: 'WebViewUI' });
  await client.quit();
});

test('the switches outlast a restart', async (t) => {
  const server = await Server.start(t, { speed: 4 });
  await server.control('game', { turn: 1e5 });
  const first = await server.guest();
  const stored = () => fs.readFileSync(path.join(first.dataDir, 'settings.ini'), 'utf8').match(/^(chattoast|sound|vibrate)=.*/gm);

  await first.tap('playNow');
  await first.tap({ screen: 'PlayUI', action: 'setting' });
  for (const action of ['sound', 'vibrate', 'chat']) await first.tap(inSettings(action));
  await first.quit();
  assert.deepEqual(stored(), ['chattoast=0', 'sound=0', 'vibrate=0']);

  // Switching one back on shows that the new run began with all three off.
  const second = server.client({ dataDir: first.dataDir });
  await second.tap({ screen: 'PlayUI', action: 'setting' });
  await second.tap(inSettings('sound'));
  await second.quit();
  assert.deepEqual(stored(), ['chattoast=0', 'sound=1', 'vibrate=0']);
});
