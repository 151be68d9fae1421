'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { watchAd } = require('./support/ads');
const { makePng, pngSize } = require('./support/png');
const { Server, eventually } = require('./support/server');
const { nextTurn, playTurn, startTableServer } = require('./support/table');

const SPEED = 4;
const PROFILE = { screen: 'ProfileUI' };
const LAST_BACK = 7;

const accountOf = (server, client) => server.control('account', { id: client.player._id });

async function guestAtProfile(server) {
  const client = await server.guest();
  await client.tap({ screen: 'DashboardUI', action: 'profile' });
  return client;
}

async function closeProfile(client) {
  await client.tap('closeProfile');
  await client.waitGone(PROFILE);
}

async function pickFile(client, bytes) {
  const file = path.join(client.folder, 'photo.png');
  fs.writeFileSync(file, bytes);
  await client.tap({ ...PROFILE, action: 'gallery' });
  await client.tap('pathField');
  await client.type(client.folder);
  await client.tap('open');
  await client.tap('photo.png');
}

/** How much of the screen has the colour of the last card back, which hardly anything else at the table has. */
async function pinkPixels(client) {
  const file = path.join(client.folder, 'screen.ppm');
  await client.shot(file);
  const bytes = fs.readFileSync(file);
  let count = 0;
  for (let end = bytes.length; end >= 3; end -= 3) {
    const [red, green, blue] = bytes.subarray(end - 3, end);
    if (red > 180 && green < 110 && blue > green + 45 && blue < red - 45) ++count;
  }
  return count;
}

test('a guest changes their name and buys an avatar', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const client = await guestAtProfile(server);

  await client.tap('editNameBtn');
  await client.type(' Jr');
  await client.tap('saveName');
  const name = `${client.player.userName} Jr`;
  await client.waitFor({ screen: 'DashboardUI', text: name });

  const { chips } = await accountOf(server, client);
  await client.tap('avatarBtn');
  await client.tap({ screen: 'AvatarUI', text: '570' });
  await client.tap({ screen: 'AvatarUI', action: 'close' });
  await client.waitFor({ name: 'txt_ProfileChips', text: (chips - 570).toLocaleString('en') });

  const { userName, pp, avatars } = await accountOf(server, client);
  assert.deepEqual({ userName, pp, avatars }, { userName: name, pp: '10', avatars: [10] });
  await client.quit();
});

test('a card back is unlocked, chosen and seen at the table', async (t) => {
  // Everybody follows suit, so the first trick goes face down to the discard pile.
  const hands = [['l-1', 'l-2', 'l-3'], ['l-4', 'l-5', 'l-6'], ['l-7', 'l-8', 'l-9']];
  const server = await startTableServer(t, { seats: 3, hands }, { speed: SPEED });
  const client = await guestAtProfile(server);
  const stored = () => fs.readFileSync(path.join(client.dataDir, 'deckcard.png'));

  await client.tap('unlockBack');
  await watchAd(client);
  const before = stored();
  await client.tap('useBack');
  await eventually(async () => (await accountOf(server, client)).selectedDeckCard === LAST_BACK && !stored().equals(before));
  await closeProfile(client);

  await client.tap('playNow');
  await playTurn(server, client, (await nextTurn(server, [client])).table);
  await eventually(async () => (await pinkPixels(client)) > 500);
  await client.quit();
});

test('a photo arrives as a PNG of 512 by 512, after a bad file, a cancelled crop and a server fault changed nothing', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const client = await guestAtProfile(server);
  const photo = makePng(2000, 1000);
  await client.tap('updatepicture');
  await client.tap('watchad');
  await watchAd(client);

  await pickFile(client, 'no picture');
  await eventually(() => client.log.includes("Couldn't load texture from"));
  await pickFile(client, photo);
  await client.tap('cancel');
  await client.waitGone('crop');

  await server.control('failUploads', { status: 500 });
  await pickFile(client, photo);
  await client.tap('crop');
  await eventually(() => /warning: .*(500|Internal Server Error)/.test(client.log));
  await client.tap('updatepicture');
  assert.equal((await accountOf(server, client)).pp, client.player.pp);

  await server.control('failUploads');
  await pickFile(client, photo);
  await client.tap('crop');
  const pp = await eventually(async () => (await accountOf(server, client)).pp.match(/^uploads\/.*/)?.[0]);
  assert.deepEqual(pngSize(Buffer.from(await (await fetch(server.url + pp)).arrayBuffer())), [512, 512]);

  await closeProfile(client);
  await client.quit();
  assert.equal(server.log, '');
});

test('a profile closed during its upload leaves the old picture and the lobby', async (t) => {
  const server = await Server.start(t, { speed: SPEED });
  const client = await guestAtProfile(server);
  await client.tap('updatepicture');
  await client.tap('watchad');
  await watchAd(client);

  await server.control('holdUploads', { held: true });
  await pickFile(client, makePng(2000, 1000));
  await client.tap('crop');
  await client.waitGone({ screen: 'PreLoader' });
  await closeProfile(client);
  await server.control('holdUploads', { held: false });
  // Once the server has stored the picture, an upload that still ran would have its answer.
  const uploads = path.join(server.dataDir, 'uploads');
  await eventually(() => fs.existsSync(uploads) && fs.readdirSync(uploads).length > 0);

  await client.tap({ screen: 'DashboardUI', action: 'profile' });
  await client.waitFor({ ...PROFILE, name: 'txt_ProfileName' });
  assert.equal((await accountOf(server, client)).pp, client.player.pp);
  assert.doesNotMatch(client.log, /Form upload complete/);
  await closeProfile(client);
  await client.quit();
  assert.equal(server.log, '');
});
