'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { watchAd } = require('./support/ads');
const { Server } = require('./support/server');
const { startTableServer, waitForPhase } = require('./support/table');

const SCROLL = 300;
const SPEEDY_PHRASE = /^(Your turn|Hurry up|Tick tock|Still there|Be right back|One more game)/;
const DELIVERY = {
  full_name: 'Asha Rao', country: 'India', address: '7 Lake Road', city: 'Pune', state: 'MH', postal_code: '411001', telephone: '5550100',
};

test('a pack is unlocked by a video and used at a table', async (t) => {
  // A slower clock, so that the chat bubble stays long enough to be seen on a busy machine.
  const server = await startTableServer(t, {}, { speed: 4 });
  const client = await server.guest();
  await client.tap('store');
  await client.tap('watchAd');
  await watchAd(client);
  await client.waitFor({ action: 'watchAd', text: /^23:\d\d:\d\d$/ });
  await client.tap({ screen: 'StoreUI', action: 'close' });
  await client.waitGone({ screen: 'StoreUI' });

  await client.tap('playNow');
  await waitForPhase(server, client, 'playing');
  await client.tap('chatBtnObj');
  // A tap on the pack's title does nothing, but waits until the panel is at rest.
  const { at: [x, y] } = await client.tap({ screen: 'ChatUI', text: 'Speedy' });
  await client.send({ do: 'drag', x, y, toX: x, toY: y - SCROLL });
  await Promise.all([
    client.tap({ name: 'chatRender', text: SPEEDY_PHRASE }),
    client.waitFor({ name: 'chatText', text: SPEEDY_PHRASE }),
  ]);

  await client.tap('emojiBtnObj');
  await client.tap({ screen: 'EmojiUI', action: 'openStore' });
  await client.waitFor({ screen: 'StoreUI', text: 'Party' });
  await client.quit();
  assert.equal(server.log, '');
});

test('goods are ordered and paid for with chips', async (t) => {
  const server = await Server.start(t, { speed: 4 });
  const client = await server.guest();
  const id = client.player._id;
  await server.control('account', { id, set: { chips: 9000 } });
  await server.control('shop', { id });
  for (const [name, text] of Object.entries(DELIVERY)) {
    await client.tap({ name });
    await client.type(text);
  }
  await client.tap('chipsubmit');
  await client.waitGone({ screen: 'ShopUI' });

  assert.deepEqual((await server.control('orders')).map(({ product, delivery }) => [product, delivery]), [['shirt', DELIVERY]]);
  assert.equal((await server.control('account', { id })).chips, 4000);
  await client.waitFor({ name: '_userChip', text: '4,000' });
  await client.quit();
  assert.equal(server.log, '');
});
