'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { makePng } = require('../e2e/support/png');
const { Server } = require('../e2e/support/server');
const { Peer } = require('./support/peer');

function upload(server, route, bytes, userId) {
  const body = new FormData();
  body.append('sampleFile', new Blob([bytes]), '../../store.json');
  body.append('userId', userId);
  return fetch(server.url + route, { method: 'POST', body });
}

test('only small, whole PNGs are stored, and only stored ones become a picture', async (t) => {
  const server = await Server.start(t);
  const peer = await Peer.guest(t, server);
  const png = makePng(64, 64);

  for (const bytes of ['<svg/>', png.subarray(0, 40), makePng(2000, 10)]) {
    assert.equal((await upload(server, 'uploadImage', bytes, 'any')).status, 415);
  }
  assert.equal((await upload(server, 'uploadTeamBadgeIcon', png, 'nobody')).status, 404);

  const { image } = await (await upload(server, 'uploadTeamBadgeIcon', png, peer.player._id)).json();
  assert.deepEqual(Buffer.from(await (await fetch(server.url + image)).arrayBuffer()), png);
  assert.equal((await peer.request('changeProfile', { pp: image })).data.pp, image);
  for (const pp of ['http://elsewhere.example/a.png', 'uploads/0.png', '99']) {
    assert.equal((await peer.request('changeProfile', { pp })).status, 'error', pp);
  }
});

test('an avatar costs our price once, and locked backs and bad names are refused', async (t) => {
  const server = await Server.start(t);
  const peer = await Peer.guest(t, server);
  const account = () => server.control('account', { id: peer.player._id });
  const { chips } = await account();

  await peer.request('buyAvatar', { index: 4, watchAd: false, chips: 0 });
  await peer.request('buyAvatar', { index: 4, watchAd: false, chips: 410 });
  assert.equal((await account()).chips, chips - 410);

  const refused = [
    ['buyAvatar', { index: 'AD-12', watchAd: 1 }],
    ['changeDeckCardIndex', { deckCardIndex: 1 }],
    ['unlockDeckCard', { deckCardIndex: 8 }],
    ['UMP', { un: '  ' }],
    ['userProfile', { userId: 'nobody' }],
  ];
  for (const [en, data] of refused) assert.equal((await peer.request(en, data)).status, 'error', en);
});
