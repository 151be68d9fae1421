'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { Server, eventually } = require('../e2e/support/server');
const { Peer } = require('./support/peer');

const PLAY_NOW = { bv: 5, ms: 3, gameType: 'normal', isQuick: 0 };

/** A guest at a table where nothing happens until they play. */
async function guestOnTurn(t) {
  const server = await Server.start(t, { speed: 50 });
  await server.control('game', { turn: 1e5, result: 1e5, hands: [['c-1'], ['c-2', 'k-1'], ['c-3', 'k-2']] });
  const peer = await Peer.guest(t, server);
  peer.send('selectTableAndJoin', PLAY_NOW);
  await peer.next('GT');
  await eventually(async () => (await server.control('table', { id: peer.player._id })).legal?.length);
  return { server, peer };
}

test('a listed table costs its own boot, and bad requests are refused', async (t) => {
  const server = await Server.start(t);
  const peer = await Peer.guest(t, server);
  const tiers = (await peer.next('tableList')).data;
  const refused = [
    ['selectTableAndJoin', { ...PLAY_NOW, _id: tiers.at(-1)._id }, /sufficient/],
    ['selectTableAndJoin', { ...PLAY_NOW, _id: 'gone' }, /no longer/],
    ['selectTableAndJoin', { ...PLAY_NOW, deck: 3 }, /deck/],
    ['createPrivateTable', { ...PLAY_NOW, ms: 7 }, /ms/],
    ['createPrivateTable', { ...PLAY_NOW, bv: -5 }, /bv/],
    ['joinPrivateTable', { code: ' ' }, /code/],
  ];
  for (const [en, data, message] of refused) assert.match((await peer.request(en, data)).message, message);

  for (const _ of ['once', 'again']) peer.send('selectTableAndJoin', { ...PLAY_NOW, _id: tiers[1]._id });
  const [{ data: first }, { data: second }] = [await peer.next('GT'), await peer.next('GT')];
  assert.deepEqual([first.cat_id, first.bv, second._id], [tiers[1]._id, tiers[1].bv, first._id]);
});

test('a private table is joined by its code', async (t) => {
  const server = await Server.start(t);
  const [host, friend] = [await Peer.guest(t, server, 'host'), await Peer.guest(t, server, 'friend')];
  host.send('createPrivateTable', { ...PLAY_NOW, _ip: 0 });
  const { data: table } = await host.next('GT');
  friend.send('joinPrivateTable', { code: ` ${table.privateTableCode} ` });
  assert.deepEqual([table._ip, (await friend.next('GT')).data._id], [1, table._id]);
  assert.equal((await host.next('JT')).data._id, friend.player._id);
});

test('an illegal card gets an error and a snapshot; a new link finds the table and plays on', async (t) => {
  const { server, peer } = await guestOnTurn(t);
  peer.send('throwCard', { card: 'k-1' });
  await eventually(async () => (await peer.next('throwCard')).status === 'error');
  const { data: table } = await peer.next('GT');
  assert.deepEqual([table.tos, table.pi[0].cards], [0, ['c-1']]);

  await server.control('cut', { id: peer.player._id });
  const again = await Peer.guest(t, server);
  assert.deepEqual([again.player.tbid, again.player.chips], [table._id, 9995]);
  await again.request('RJT', { _id: again.player._id, tbid: table._id });
  assert.equal((await again.next('GT')).data.tos, 0);
  again.send('throwCard', { card: 'c-1' });
  assert.equal((await again.next('userWinner')).data.winners[0], 0);
  assert.equal((await again.request('leaveTable')).data.chips, 10_004);
  assert.equal((await again.request('leaveRoom')).status, 'success');
  assert.equal(server.log, '');
});

test('a restart returns the stakes of the game that it cut short', async (t) => {
  const { server } = await guestOnTurn(t);
  await server.restart();
  const { player } = await Peer.guest(t, server);
  assert.deepEqual([player.tbid, player.chips], ['', 10_000]);
});

test('a robot\'s picture can be downloaded by its name', async (t) => {
  const server = await Server.start(t);
  const [{ pp }] = await server.control('robots');
  assert.equal((await fetch(server.url + pp)).headers.get('content-type'), 'image/png');
});
