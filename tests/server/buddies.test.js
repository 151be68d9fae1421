'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { Server, eventually } = require('../e2e/support/server');
const { ENDLESS, startTableServer } = require('../e2e/support/table');
const { Peer } = require('./support/peer');

const idsIn = async (peer, list) => (await peer.request(list)).data.map(({ _id }) => _id);

test('a request can be declined once, and a block keeps further ones out', async (t) => {
  const server = await Server.start(t);
  const ada = await Peer.guest(t, server, 'ada');
  const bob = await Peer.guest(t, server, 'bob');
  const ask = () => ada.request('addBuddy', { BuId: bob.player._id });
  const answer = (accepted) => bob.request('handelBuddyReq', { accepted, _id: ada.player._id });

  await ask();
  assert.ok((await idsIn(bob, 'buddyNotification')).includes(ada.player._id));
  await answer(0);
  await bob.next('pendingFRequestCount');
  assert.equal((await answer(1)).status, 'error');

  await bob.request('blockUser', { BuId: ada.player._id });
  assert.deepEqual(await idsIn(bob, 'blockUserList'), [ada.player._id]);
  assert.equal((await ask()).status, 'error');
  await bob.request('unBlockBuddy', { BuId: ada.player._id });
  assert.equal((await ask()).status, 'success');
});

test('a robot becomes a buddy and follows an invitation, which a stranger cannot', async (t) => {
  const server = await startTableServer(t, { privateWait: ENDLESS });
  const host = await Peer.guest(t, server, 'host');
  const stranger = await Peer.guest(t, server, 'stranger');
  const robot = (await server.control('robots')).at(-1);

  host.send('addBuddy', { BuId: robot._id });
  assert.equal((await host.next('updateFriendCount')).data.newFriendId, robot._id);

  host.send('createPrivateTable', { ms: 3, bv: 10 });
  const tableId = (await host.next('GT')).data._id;
  host.send('inviteWatchingModeUser', { tableId, inviteUser: [robot.userName, stranger.player.userName] });
  await eventually(async () => (await server.control('table', { id: robot._id })).id === tableId);
  assert.equal((await stranger.request('acceptWatchingModeReq', { tbid: tableId })).status, 'error');
  assert.equal(server.log, '');
});
