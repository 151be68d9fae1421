'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { Server } = require('../e2e/support/server');
const { Peer } = require('./support/peer');

test('a won game brings news, a level bonus and a place on both leaderboards', async (t) => {
  const server = await Server.start(t, { speed: 100, notices: true });
  const peer = await Peer.guest(t, server);
  const { _id: id, userName } = peer.player;
  assert.ok((await peer.next('winnerNotificationList')).data.length > 0);

  await server.control('account', { id, set: { xp: 99, gamePlayed: 999, gameWon: 999 } });
  await server.control('game', { turn: 1, result: 1e5, hands: [['c-1'], ['c-2', 'k-1'], ['c-3', 'k-2', 'k-3']] });
  peer.send('selectTableAndJoin', { bv: 5, ms: 3, gameType: 'normal', isQuick: 0 });
  assert.equal((await peer.next('levelBonus')).data.chips, 500);
  assert.match((await peer.next('winnerNotification')).data.message, new RegExp(`^${userName} won \\d+ chips`));

  const { data: overall } = await peer.request('top50Winners');
  assert.deepEqual([overall.users.length, overall.users[0]._id, overall.myDetails.index], [50, id, 1]);
  const { data: weekly } = await peer.request('top50WeeklyWinners');
  assert.deepEqual(weekly.myDetails.playStatus, { gamePlayed: 1, gameWon: 1, winratio: 100 });
  assert.ok(weekly.myDetails.index > 1);
});

test('feedback needs the service token', async (t) => {
  const server = await Server.start(t);
  const { player } = await Peer.guest(t, server);
  const body = JSON.stringify({ token: 'wrong', uid: player._id, message: 'Hello' });
  const headers = { 'content-type': 'application/json' };
  assert.equal((await fetch(`${server.url}feedback-zorvat-multiplayer`, { method: 'POST', headers, body })).status, 403);
});
