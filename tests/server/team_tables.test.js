'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { ENDLESS, startTableServer } = require('../e2e/support/table');
const { Peer } = require('./support/peer');

const TEAM_CODE = '100001';

async function member(t, server, name) {
  const peer = await Peer.guest(t, server, name);
  peer.teamId = (await peer.request('joinTeam', { code: TEAM_CODE })).data.teamId;
  return peer;
}

test('a room is listed live while it has a free seat, and seats members only', async (t) => {
  const server = await startTableServer(t, { privateWait: ENDLESS, countdown: ENDLESS });
  const [viewer, host, second, third] = await Promise.all(['a', 'b', 'c', 'd'].map((name) => member(t, server, name)));
  const { teamId } = viewer;
  viewer.send('getMyTeam', { myTeamTables: true });
  assert.deepEqual((await viewer.next('getTeamGameRooms')).data.teamTables.map(({ ap }) => ap), [2, 1, 4]);

  host.send('createTeamTable', { bv: 10, ms: 3, teamId });
  const { _id: tbId, privateTableCode: code } = (await host.next('GT')).data;
  assert.equal((await viewer.next('pushTeamGameRoom')).data._id, tbId);

  const outsider = await Peer.guest(t, server, 'e');
  assert.match((await outsider.request('getMyTeam', { myTeamTables: true })).message, /Join or create/);
  for (const request of ['getTeamGameRooms', 'createTeamTable', 'takePlace', 'joinTeamTable']) {
    assert.match((await outsider.request(request, { teamId, tbId, code, seatIndex: 1 })).message, /not a member/);
  }
  assert.match((await second.request('takePlace', { tbId, seatIndex: 0 })).message, /taken/);

  second.send('takePlace', { tbId, seatIndex: 2 });
  assert.equal((await viewer.next('updateTeamGameRoom')).data.user.si, 2);
  third.send('joinTeamTable', { code });
  assert.equal((await viewer.next('updateTeamGameRoom')).data.full, true);

  third.send('leaveTable');
  assert.equal((await viewer.next('pushTeamGameRoom')).data.ap, 2);
  second.send('leaveTable');
  assert.deepEqual((await viewer.next('updateTeamGameRoom')).data.user, { si: 2 });
  host.send('leaveTable');
  assert.deepEqual((await viewer.next('pullTeamGameRoom')).data, { _id: tbId });
  assert.equal(server.log, '');
});
