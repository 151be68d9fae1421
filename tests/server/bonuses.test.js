'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Server } = require('../e2e/support/server');
const { Peer } = require('./support/peer');

test('the daily bonus comes once a day, and its streak survives no gap', async (t) => {
  const server = await Server.start(t, { dailyBonus: true });
  const peer = await Peer.guest(t, server);
  const { _id: id, chips, bonus } = peer.player;
  const logIn = () => peer.logIn({ ult: 'guest', DeviceId: 'device' });
  const again = await logIn();
  assert.deepEqual([bonus.day, again.bonus, again.chips], [1, undefined, chips + bonus.total_chips]);

  const { lastBonusDay: today } = await server.control('account', { id });
  for (const [daysAgo, streak, day] of [[1, 1, 2], [2, 3, 1], [1, 7, 1]]) {
    await server.control('account', { id, set: { lastBonusDay: today - daysAgo, streak } });
    assert.equal((await logIn()).bonus.day, day);
  }
});

test('nothing is paid before its time, or twice for one stake', async (t) => {
  const peer = await Peer.guest(t, await Server.start(t));
  await peer.request('mini_wager', { wager: 100 });
  for (const en of ['CollectTimerBonus', 'collectTimerBonus', 'mini_play']) {
    assert.notEqual((await peer.request(en, { color: 'red' })).status, 'error');
    assert.equal((await peer.request(en, { color: 'red' })).status, 'error');
  }
});
