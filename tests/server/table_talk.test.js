'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { onTableClosed, onTableOpened, requests } = require('../../server/features/table_talk');
const { CardRoom } = require('./support/card_room');

function tableForTwo() {
  const server = new CardRoom();
  const [ann, bob] = [server.person('Ann'), server.person('Bob')];
  server.tables.open(ann, { seats: 4, boot: 10, decks: 1 });
  const table = server.tables.of(ann);
  server.tables.join(bob, table);
  return { server, table, ann, bob };
}

test('a gift costs its own price and comes from the buyer, whatever the request claims', () => {
  const { server, ann, bob } = tableForTwo();
  const before = bob.chips;
  requests.buyGift({ server, player: bob, data: { type: 'one', chips: 1, gift_index: 2, from: 0, to: 0 } });
  assert.equal(bob.chips, before - 300);
  assert.deepEqual(server.received(ann, 'buyGift')[0].data, { type: 'one', gift: 2, from: 1, to: 0 });
});

test('what is refused reaches nobody and costs nothing', () => {
  const { server, ann, bob } = tableForTwo();
  bob.chips = 150;
  const refusals = [
    [bob, 'buyGift', { type: 'all', gift_index: 1, to: 0 }, /sufficient/],
    [bob, 'buyGift', { type: 'all', gift_index: 12, to: 0 }, /not valid/],
    [bob, 'buyGift', { type: 'one', gift_index: 0, to: 3 }, /has left/],
    [bob, 'sendMsg', { type: 'emoji', msg: 48 }, /not valid/],
    [bob, 'sendCustomMsg', { msg: {} }, /not valid/],
    [server.person('Cy'), 'sendMsg', { type: 'text', msg: 'Hi' }, /not at a table/],
  ];
  const heard = server.received(ann).length;
  for (const [player, en, data, why] of refusals) assert.throws(() => requests[en]({ server, player, data }), why);
  assert.equal(server.received(ann).length, heard);
  assert.equal(bob.chips, 150);
});

test('robots make remarks until the table closes', () => {
  const { server, table, ann, bob } = tableForTwo();
  onTableOpened({ server, table });
  server.runUntil(() => server.received(ann, 'sendMsg').length === 2);
  for (const { data } of server.received(ann, 'sendMsg')) assert.ok(server.accounts.get(data.userId).isRobot);

  for (const player of [ann, bob]) table.leave(player);
  onTableClosed({ server, table });
  assert.ok(server.isAtRest);
});
