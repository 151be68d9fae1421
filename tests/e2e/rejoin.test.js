'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const {
  ENDLESS, expectTurn, nextTurn, playGame, playTurn, startTableServer, tableOf, waitForPhase,
} = require('./support/table');

/** Cuts the link, and waits until the client is back at a table that has not moved on. */
async function cutAndRejoin(server, client, moment) {
  const id = client.player._id;
  const before = await tableOf(server, client);
  // Only a new snapshot can bring this name to the seat.
  const userName = `Cut ${moment}`;
  await server.control('account', { id, set: { userName } });
  await server.control('cut', { id });

  await client.waitFor({ cell: 'SPlayer', text: userName });
  await client.waitGone({ screen: 'NetworkPreLoader' });
  assert.deepEqual(await tableOf(server, client), before);
}

test('a link cut in the wait, the countdown, the boot, the deal, a trick and the result leads back to the game', async (t) => {
  const server = await startTableServer(t, {
    publicWait: ENDLESS, countdown: ENDLESS, boot: ENDLESS, afterDeal: ENDLESS, result: ENDLESS, cardsEach: 8, seats: 4,
  });
  const client = await server.guest();
  const skipWait = () => server.control('skip', { id: client.player._id });
  await client.tap('playNow');

  await waitForPhase(server, client, 'waiting');
  await cutAndRejoin(server, client, 'wait');
  await client.waitFor({ text: /^Searching for a player/ });
  await server.control('game', { publicWait: 1 });
  await skipWait();

  await waitForPhase(server, client, 'countdown');
  await cutAndRejoin(server, client, 'countdown');
  await client.waitFor({ text: /^Game Starting in \d+ Second/ });
  await skipWait();

  await waitForPhase(server, client, 'boot');
  await cutAndRejoin(server, client, 'boot');
  await skipWait();

  const { hand } = await waitForPhase(server, client, 'dealing');
  await cutAndRejoin(server, client, 'deal');
  await client.waitFor({ text: /^Dealing the cards/ });
  for (const card of hand) await client.waitFor({ card });
  await skipWait();

  let { table } = await nextTurn(server, [client]);
  while (table.trick.length === 0) {
    await playTurn(server, client, table);
    ({ table } = await nextTurn(server, [client]));
  }
  await expectTurn(client, table);
  await cutAndRejoin(server, client, 'trick');
  await playGame(server, client);

  await cutAndRejoin(server, client, 'result');
  await server.control('game', { countdown: 3, boot: 2, afterDeal: 2, cardsEach: 3 });
  await client.tap({ screen: 'WinUI', action: 'continue' });
  assert.equal((await waitForPhase(server, client, 'playing')).id, table.id);
  await playGame(server, client);

  await client.quit();
  assert.equal(server.log, '');
});

test('a refusal at a rejoined table goes with the table when a restart of the server ends it', async (t) => {
  const server = await startTableServer(t, { countdown: 1, afterDeal: 1, cardsEach: 6, seats: 3 });
  const client = await server.guest();
  const refusal = 'You cannot play this card now.';
  await client.tap('playNow');
  await expectTurn(client, (await nextTurn(server, [client])).table);
  await cutAndRejoin(server, client, 'turn');

  // The server's answer to a throw that it no longer takes.
  await server.control('push', { id: client.player._id, en: 'throwCard', status: 'error', message: refusal });
  await client.waitFor({ screen: 'AlertUI', text: refusal });
  await server.restart();
  await client.waitFor({ screen: 'DashboardUI', enabled: true });
  assert.deepEqual(await client.look({ screen: 'AlertUI' }), []);
  assert.equal((await tableOf(server, client)).phase, 'none');

  await client.quit();
  assert.equal(server.log, '');
});
