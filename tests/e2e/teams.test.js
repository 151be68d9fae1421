'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const test = require('node:test');

const { watchAd } = require('./support/ads');
const { Server } = require('./support/server');
const { ENDLESS, leaveAfterGame, playGame, startTableServer, tableOf } = require('./support/table');

const PHOTO = path.join(__dirname, '../../server/public/backs/3.png');

async function fill(client, name, text) {
  await client.tap({ name });
  await client.type(text);
}

/** A list's entries come from the server, so the option may show after the list has opened. */
async function pick(client, name, text) {
  await client.tap({ name });
  await client.tap({ text });
}

async function uploadBadge(client) {
  await client.tap({ action: 'chooseBadge' });
  await client.tap({ screen: 'TeamUI', action: '0' });
  await client.tap({ action: 'gallary' });
  await watchAd(client);
  await fill(client, 'pathField', PHOTO);
  await client.tap({ action: 'open' });
  await client.tap({ action: 'crop' });
  await client.waitGone({ action: 'gallary' });
}

/** Gives the code that the alert offers. */
async function closeInvitation(client) {
  const { text } = await client.waitFor({ name: 'teamcodeTxt' });
  await client.tap({ action: 'closeAlertTeamPopup' });
  await client.waitGone({ screen: 'AlertUI' });
  return text;
}

async function createTeam(client, name) {
  await client.tap({ action: 'teamExplore' });
  await client.tap({ screen: 'TeamUI', action: 'create' });
  await uploadBadge(client);
  await fill(client, 'teamName', name);
  await fill(client, 'description', 'We play late.');
  await pick(client, 'playerCapacity', '100 Players ');
  await pick(client, 'countries', 'Canada');
  await pick(client, 'state', 'Ontario');
  await pick(client, 'cities', 'Toronto');
  await client.tap({ action: 'submitTeam' });
  return closeInvitation(client);
}

async function openOwnTeam(client, name) {
  await client.tap({ action: 'myTeam' });
  await client.tap({ screen: 'MyTeamUI', text: name });
}

/** The host opens a table while the guest is looking at the team's rooms, and the guest takes its last seat. */
async function meetAtTeamTable(server, host, guest) {
  const lastSeatOfThree = { screen: 'VipTableUI', action: 'seat2' };
  await guest.tap({ action: 'myTeamTables' });
  await guest.waitFor(lastSeatOfThree);
  const rooms = (await guest.look({ name: 'bootAmount' })).length;

  await host.tap({ action: 'myTeamTables' });
  await host.tap({ screen: 'VipTableUI', action: 'create' });
  await pick(host, 'players', '3 Players');
  await host.tap({ screen: 'TeamCreateTable', action: 'create' });
  await host.waitFor({ name: 'privateTableTxt' });
  await guest.waitUntil({ name: 'bootAmount' }, 'to show the new room', (found) => found.length > rooms);

  // A robot takes the seat between them once the guest has come.
  await server.control('game', { privateWait: 1 });
  await guest.tap(lastSeatOfThree);
  await host.waitFor({ cell: 'SPlayer', text: guest.player.userName });
  assert.equal((await tableOf(server, guest)).si, 2);
}

test('one player creates and edits a team; another finds it, joins, plays at its table and leaves', async (t) => {
  const server = await startTableServer(t, { privateWait: ENDLESS, cardsEach: 4 }, { speed: 6 });
  const owner = await server.guest();
  const code = await createTeam(owner, 'Night Owls');

  await openOwnTeam(owner, 'Night Owls');
  await owner.tap({ action: 'edit' });
  await owner.waitFor({ text: 'Toronto' });
  await fill(owner, 'teamName', ' Club');
  await owner.tap({ action: 'submitTeam' });
  assert.equal(await closeInvitation(owner), code);
  await owner.waitFor({ cell: 'TeamCell', text: 'Night Owls Club' });
  await owner.tap({ screen: 'MyTeamUI', action: 'close' });

  const other = await server.guest();
  await other.tap({ action: 'teamExplore' });
  await other.tap({ screen: 'TeamUI', action: 'search' });
  await fill(other, 'searchTxt', 'owls club');
  await other.tap({ name: 'searchBtn' });
  await other.waitUntil({ name: 'teamCode' }, 'to be the one result', (rows) => rows.length === 1 && rows[0].text === code);
  await other.tap({ screen: 'TeamUI', action: 'join' });
  await fill(other, 'joinCodeField', code);
  await other.tap({ action: 'joinTeamViaCode' });
  await closeInvitation(other);
  await other.tap({ screen: 'TeamUI', action: 'close' });

  await meetAtTeamTable(server, owner, other);
  await playGame(server, owner, other);
  await leaveAfterGame(server, other);

  await openOwnTeam(other, 'Night Owls Club');
  await other.waitFor({ name: 'onlineTxt', text: '2/2' });
  await other.tap({ screen: 'MyTeamUI', action: 'leave' });
  await other.waitFor({ text: /not in a team/ });

  const [team] = await server.control('teams', { id: owner.player._id });
  assert.match(team.teamProfile, /^uploads\//);
  assert.deepEqual(team.memberIds, [owner.player._id]);
  await Promise.all([owner.quit(), other.quit()]);
  assert.equal(server.log, '');
});

test('a second pick of the chosen country keeps the form, and a team joined leaves only the list of the tab shown', async (t) => {
  const server = await Server.start(t, { speed: 4 });
  const client = await server.guest();
  await client.tap({ action: 'teamExplore' });
  await client.tap({ screen: 'TeamUI', action: 'create' });
  await fill(client, 'teamName', 'Late Larks');
  await fill(client, 'description', 'Early to bed.');
  await pick(client, 'playerCapacity', '50 Players ');
  await pick(client, 'countries', 'Canada');
  await pick(client, 'state', 'Ontario');
  await pick(client, 'cities', 'Toronto');
  await pick(client, 'countries', 'Canada');
  await client.waitFor({ name: 'state', text: 'Ontario' });
  await client.tap({ action: 'submitTeam' });
  await closeInvitation(client);
  const changes = (await server.control('arrivals')).filter(({ en }) => en === 'onCountryChange');
  assert.equal(changes.length, 1);

  const joinShown = async (name) => {
    await client.tap({ screen: 'TeamUI', text: name });
    await client.tap({ action: 'joinTeam' });
    await closeInvitation(client);
  };
  await client.tap({ action: 'teamExplore' });
  await client.tap({ screen: 'TeamUI', action: 'search' });
  await fill(client, 'searchTxt', 'queens');
  await client.tap({ name: 'searchBtn' });
  await joinShown('Queens of Hearts');
  await client.waitFor({ text: /No team matches/ });
  await client.tap({ screen: 'TeamUI', action: 'join' });
  await client.waitFor({ screen: 'TeamUI', text: 'Queens of Hearts' });
  await joinShown('Chai and Cards');
  await client.waitGone({ screen: 'TeamUI', text: 'Chai and Cards' });
  await client.waitFor({ screen: 'TeamUI', text: 'Queens of Hearts' });

  const teams = await server.control('teams', { id: client.player._id });
  assert.deepEqual(teams.map(({ teamName }) => teamName).sort(), ['Chai and Cards', 'Late Larks', 'Queens of Hearts']);
  await client.tap({ screen: 'TeamUI', action: 'close' });

  // A room that comes without a count of its players is a new one, every seat free.
  const freeSeats = async () => (await client.look({ screen: 'VipTableUI', action: /^seat/ })).length;
  await client.tap({ action: 'myTeamTables' });
  await client.waitUntil({ screen: 'VipTableUI', name: 'bootAmount' }, 'to show the robots\' rooms', (rooms) => rooms.length >= 3);
  const before = await freeSeats();
  const room = { _id: 'pushed', teamId: teams[0]._id, bv: 10, ms: 4 };
  await server.control('push', { id: client.player._id, en: 'pushTeamGameRoom', data: room });
  await client.waitFor({ screen: 'VipTableUI', name: 'bootAmount', text: '10' });
  assert.equal(await freeSeats(), before + 4);
  await client.quit();
  assert.equal(server.log, '');
});
