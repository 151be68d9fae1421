'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { setTimeout: sleep } = require('node:timers/promises');

const { AD, watchAd } = require('./support/ads');
const { Server, eventually } = require('./support/server');

const SPEED = 4;

/** A new guest, and the means to check their chips. */
async function begin(t, options) {
  const server = await Server.start(t, { speed: SPEED, ...options });
  await server.control('config', { MAGIC_TIME: [3, 600] });
  const client = await server.guest();
  const serverChips = async () => (await server.control('account', { id: client.player._id })).chips;

  /** Waits for an item, closing the ads that cover it. */
  const past = (match) => eventually(async () => {
    const ad = await client.look({ screen: 'TestAdCard' });
    const close = ad.find(({ action }) => action === 'closeAd');
    if (close) await client.send({ do: 'tap', x: close.at[0], y: close.at[1] });
    return ad.length === 0 && (await client.look(match)).at(-1);
  });

  async function headerShows(chips) {
    await past({ name: '_userChip', text: chips.toLocaleString('en-US') });
    assert.equal(await serverChips(), chips);
  }

  return { server, client, past, serverChips, headerShows };
}

test('a new player spins the wheel, then the free spin, and collects what the server paid', async (t) => {
  const { client, serverChips, headerShows } = await begin(t, { dailyBonus: true });
  await client.tap('spin');
  await client.tap({ screen: 'DailyBonusUI', action: 'collect' });
  const chips = await serverChips();
  assert.ok(chips > 10_000);
  await headerShows(chips);

  // The lobby's free spin is paid by the server alone.
  await client.tap({ text: 'Free Spin' });
  await client.tap('spin');
  await client.tap({ screen: 'DailyBonusUI', action: 'collect' });
  await client.waitGone({ screen: 'DailyBonusUI' });
  const spun = await serverChips();
  assert.ok(spun > chips);
  await headerShows(spun);
  await client.quit();
});

test('the timer bonus is collected twice, once doubled, and then free chips', async (t) => {
  const { client, headerShows } = await begin(t);
  await client.tap('bonusZone');
  await client.tap({ screen: 'CollectedBonus2XUI', action: 'collect' });
  await client.waitGone({ screen: 'CollectedBonus2XUI' });
  await headerShows(10_100);

  await client.tap('bonusZone');
  await client.tap('double');
  await headerShows(10_400);

  await client.tap('freechips');
  await client.tap('freechip');
  await headerShows(10_500);
  await client.quit();
});

test('the mini-game is won and lost', async (t) => {
  const { client, past, headerShows } = await begin(t);
  const outcomes = new Set();
  let chips = 10_000;
  await client.tap('minigame');
  while (outcomes.size < 2) {
    await client.tap('place');
    await client.tap('red');
    const isWin = (await past({ name: '_betlbl', text: /You win|You loss/ })).text.includes('You win');
    outcomes.add(isWin);
    chips += isWin ? 100 : -100;
    await past({ action: 'place', enabled: true });
  }
  await client.tap({ screen: 'RedBlackGame', action: 'close' });
  await headerShows(chips);
  await client.quit();
});

test('free chips earned while the server is down are paid once it is back', async (t) => {
  const { server, client, serverChips, headerShows } = await begin(t);
  await client.tap('freechips');
  await client.tap('freechip');
  await client.waitFor(AD);
  await server.stop();
  await watchAd(client);
  await client.waitGone({ screen: 'FreeChips' });

  await server.start();
  await headerShows(10_100);
  // A second payment would have followed within a few of the sender's polls.
  await sleep(1_500);
  assert.equal(await serverChips(), 10_100);
  await client.quit();
});
