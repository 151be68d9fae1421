'use strict';

const assert = require('node:assert/strict');
const { once } = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { fileIn } = require('../../server/core/web');
const { Server, eventually } = require('../e2e/support/server');
const { Peer } = require('./support/peer');

test('each login kind has its own account, which outlasts a restart', async (t) => {
  const server = await Server.start(t, { notices: true });
  const logins = Object.entries({ guest: 'DeviceId', fb: 'fid', gmail: 'gid', apple: 'aid' })
    .map(([ult, key]) => ({ ult, [key]: 'same', un: 'Zoë 🂡' }));
  async function logInAll() {
    const peer = await Peer.connect(t, server);
    const players = [];
    for (const login of logins) players.push(await peer.logIn(login));
    return players;
  }

  const first = await logInAll();
  assert.equal(new Set(first.map((player) => player._id)).size, logins.length);
  assert.deepEqual([first[2].userName, first[2].ult, first[2].gid, first[2].new], ['Zoë 🂡', 'gmail', 'same', true]);
  assert.equal((await server.control('online')).length, 1);

  await server.restart();
  assert.deepEqual(await logInAll(), first.map((player) => ({ ...player, new: false })));
});

test('a request needs the token of its link, which a second login takes away', async (t) => {
  const server = await Server.start(t);
  const refusalOf = async (peer) => (await peer.request('dance')).message;
  const first = await Peer.guest(t, server);
  assert.match(await refusalOf(first), /Unknown request/);

  const second = await Peer.connect(t, server);
  second.token = first.token;
  assert.match(await refusalOf(second), /log in/);

  await second.logIn({ ult: 'guest', DeviceId: 'device' });
  await first.next('multiLogin');
  assert.match(await refusalOf(first), /log in/);
  second.token = first.token;
  assert.match(await refusalOf(second), /log in/);
});

for (const encryption of [true, false]) {
  test(`bad requests get errors and the link lives on, encryption ${encryption}`, async (t) => {
    const server = await Server.start(t, { encryption });
    const peer = await Peer.connect(t, server);
    for (const payload of [null, 7, [], {}, { data: 'not Base64' }, { en: 'GAME_LOGIN', data: null }]) {
      peer.socket.emit('req', payload);
      assert.equal((await peer.next('')).status, 'error', JSON.stringify(payload));
    }
    for (const login of [{}, { ult: 'constructor' }, { ult: 'fb', fid: '' }, { ult: 'guest', DeviceId: {} }]) {
      assert.equal((await peer.request('GAME_LOGIN', login)).status, 'error', JSON.stringify(login));
    }
    assert.ok((await peer.logIn({ ult: 'guest', DeviceId: 'device' }))._id);
    assert.equal(server.log, '');
  });
}

test('chips change only by amounts that can be paid, and the player is told', async (t) => {
  const server = await Server.start(t);
  const peer = await Peer.guest(t, server);
  const { _id: id, chips } = peer.player;
  await assert.rejects(server.control('charge', { id, amount: chips + 1 }), /sufficient/);
  for (const amount of [-1, 0.5, '5']) await assert.rejects(server.control('credit', { id, amount }), /not valid/);
  await server.control('charge', { id, amount: chips });
  assert.deepEqual((await peer.next('UC')).data, { chips: 0 });
});

test('the seed decides the robots', async (t) => {
  const [one, same, other] = await Promise.all([5, 5, 6].map(async (seed) => (await Server.start(t, { seed })).control('robots')));
  assert.deepEqual(one, same);
  assert.notDeepEqual(one, other);
});

test('card backs are served; other files and the controls are out of a browser\'s reach', async (t) => {
  const server = await Server.start(t);
  const { player } = await Peer.guest(t, server);
  for (const { img } of player.deckCards) assert.equal((await fetch(server.url + img)).headers.get('content-type'), 'image/png');

  assert.throws(() => fileIn(path.join(__dirname, 'support'), '../core.test.js'), /Not found/);
  const crossSite = await fetch(`${server.url}control/online`, { method: 'POST', headers: { origin: 'http://site.example' } });
  assert.equal(crossSite.status, 403);
});

test('a damaged store ends the start and is left as it is', async (t) => {
  const server = new Server(t);
  const file = path.join(server.dataDir, 'store.json');
  fs.writeFileSync(file, '{"accounts": [');
  await assert.rejects(server.start(), /store\.json is not JSON/);
  assert.equal(fs.readFileSync(file, 'utf8'), '{"accounts": [');
});

test('the latest requests are kept with the moment they came in, by the monotonic clock', async (t) => {
  const server = await Server.start(t);
  const before = Number(process.hrtime.bigint()) / 1e6;
  const peer = await Peer.guest(t, server);
  await peer.request('dance');
  const after = Number(process.hrtime.bigint()) / 1e6;

  const arrivals = await server.control('arrivals');
  assert.deepEqual(arrivals.map(({ en }) => en), ['GAME_LOGIN', 'dance']);
  assert.ok(arrivals.every(({ at }) => at >= before && at <= after), JSON.stringify({ before, arrivals, after }));
  assert.ok(arrivals[0].at <= arrivals[1].at);
});

test('links are counted whether or not they log in', async (t) => {
  const server = await Server.start(t);
  assert.deepEqual(await server.control('links'), { open: 0, opened: 0 });
  const bare = await Peer.connect(t, server);
  await Peer.guest(t, server);
  assert.deepEqual(await server.control('links'), { open: 2, opened: 2 });
  bare.socket.close();
  await eventually(async () => (await server.control('links')).open === 1);
  assert.equal((await server.control('links')).opened, 2);
});

test('requests of a name can be left unanswered or refused, and then served again', async (t) => {
  const server = await Server.start(t);
  const peer = await Peer.connect(t, server);
  await assert.rejects(server.control('withhold', { en: 'GAME_LOGIN', answer: 'later' }), /"answer" is not valid/);

  await server.control('withhold', { en: 'GAME_LOGIN', answer: 'refusal', message: 'The table has ended.' });
  const refused = await peer.request('GAME_LOGIN', { ult: 'guest', DeviceId: 'device' });
  assert.deepEqual([refused.status, refused.message], ['error', 'The table has ended.']);

  await server.control('withhold', { en: 'GAME_LOGIN', answer: 'none' });
  peer.send('GAME_LOGIN', { ult: 'guest', DeviceId: 'device' });
  await eventually(async () => (await server.control('arrivals')).length === 2);
  await server.control('withhold', { en: 'GAME_LOGIN' });
  assert.equal((await peer.request('dance')).status, 'error', 'the unanswered login did not log in');
  assert.ok((await peer.logIn({ ult: 'guest', DeviceId: 'device' }))._id);
});

test('the next links can be refused, dropped before a request, or held as over a slow network', async (t) => {
  const server = await Server.start(t);
  const outcomeOf = async () => {
    const { socket } = new Peer(server);
    t.after(() => socket.close());
    const first = await Promise.race(['connect', 'connect_error'].map((name) => once(socket, name).then(() => name)));
    if (first === 'connect_error') return 'refused';
    await eventually(() => !socket.connected);
    return 'dropped';
  };
  await assert.rejects(server.control('failLinks', { count: 1, how: 'cut' }), /"how" is not valid/);
  await assert.rejects(server.control('failLinks', { count: -1 }), /"count" is not valid/);
  await assert.rejects(server.control('slowLinks', { login: -1 }), /"login" is not valid/);

  await server.control('failLinks', { count: 2 });
  assert.deepEqual([await outcomeOf(), await outcomeOf()], ['refused', 'refused']);
  assert.deepEqual(await server.control('links'), { open: 0, opened: 0 });
  await server.control('failLinks', { count: 1, how: 'drop' });
  assert.equal(await outcomeOf(), 'dropped');
  await eventually(async () => (await server.control('links')).open === 0);

  await server.control('slowLinks', { handshake: 0.5, login: 0.5 });
  const before = Number(process.hrtime.bigint()) / 1e6;
  const peer = await Peer.guest(t, server);
  assert.ok(Number(process.hrtime.bigint()) / 1e6 - before > 950, 'the handshake and the reply are held');
  assert.ok(peer.player._id);
  assert.deepEqual(await server.control('links'), { open: 1, opened: 2 });
  assert.deepEqual((await server.control('arrivals')).map(({ en }) => en), ['GAME_LOGIN']);
});

test('a window can be announced as a server would that tells it oddly, in the configuration only', async (t) => {
  const server = await Server.start(t, { encryption: false });
  const configuration = async () => (await fetch(`${server.url}getConfig`)).json();
  const peer = await Peer.connect(t, server);
  await assert.rejects(server.control('maintenance', { startsIn: 0, lasts: 1, document: 'MM' }), /"document" is not valid/);

  await server.control('maintenance', { startsIn: -60, lasts: 120, document: { MM: false, MMSD: null } });
  const document = await configuration();
  assert.deepEqual([document.MM, document.MMSFLAG, 'MMSD' in document], [false, true, false]);
  assert.ok(Date.parse(document.MMED) > Date.now());
  const { data } = await peer.next('MMOF');
  assert.deepEqual([data.MM, data.MMSFLAG, Date.parse(data.MMSD) < Date.now()], [true, true, true]);

  await server.control('endMaintenance');
  const { MM, MMSFLAG, MMSD } = await configuration();
  assert.deepEqual([MM, MMSFLAG, typeof MMSD], [false, false, 'string']);
});
