'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { Server } = require('../e2e/support/server');
const { Peer } = require('./support/peer');

const FORM = { teamName: 'Owls', description: 'Late', teamType: 0, playerCapacity: 50, country: 1, state: 2, city: 3, teamProfile: '' };

test('a private team is paid for, found by its code only, and passes to a member when its owner leaves', async (t) => {
  const server = await Server.start(t);
  const [owner, other] = [await Peer.guest(t, server, 'one'), await Peer.guest(t, server, 'two')];
  const { data: { _id: teamId, teamCode: code } } = await owner.request('createTeam', FORM);
  assert.equal((await owner.next('UC')).data.chips, owner.player.chips - 2500);

  assert.deepEqual((await other.request('searchTeam', { search: 'owl', myteam: 0 })).data, []);
  assert.match((await other.request('teamInfo', { teamId })).message, /private/);
  assert.equal((await other.request('joinTeam', { code })).data.teamId, teamId);
  assert.match((await other.request('joinTeam', { code })).message, /already/);
  assert.match((await other.request('editTeam', { teamId, ...FORM })).message, /owner/);

  await owner.request('leaveTeam', { teamId });
  // A long name is kept whole; the client elides it where it does not fit.
  const teamName = 'The Larks Who Sing Before Dawn Over the Northern Marshes';
  assert.equal((await other.request('editTeam', { teamId, ...FORM, teamName })).data.teamName, teamName);
  await other.request('leaveTeam', { teamId });
  assert.match((await other.request('joinTeam', { code })).message, /No team/);
});

test('a form that is not sound and a full team are refused', async (t) => {
  const peer = await Peer.guest(t, await Server.start(t));
  for (const fault of [{ teamName: ' ' }, { city: 9 }, { playerCapacity: 2000 }, { teamProfile: 'http://elsewhere/a.png' }]) {
    assert.match((await peer.request('createTeam', { ...FORM, ...fault })).message, /needs a name|is not valid/);
  }
  const [{ _id: teamId, teamCode: code }] = (await peer.request('searchTeam', { search: 'thousand', myteam: 0 })).data;
  assert.equal((await peer.request('teamInfo', { teamId })).data.playerData.length, 1000);
  assert.match((await peer.request('joinTeam', { code })).message, /full/);
});
