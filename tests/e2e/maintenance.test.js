'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { setTimeout: sleep } = require('node:timers/promises');

const { eventually, lastAt } = require('./support/server');
const { startTableServer, waitForPhase } = require('./support/table');

const MAINTENANCE = { screen: 'MaintenanceUI', name: 'timeTxt' };
const isOverlay = (item) => item.screen === MAINTENANCE.screen && item.name === MAINTENANCE.name;
const CONNECTION_LOST = { screen: 'NetworkPreLoader' };
const POLL_MS = 40;
/**
 * In game seconds at the table server's pace, 12 a second: time enough for a slow start to meet a window, or to
 * reach its place before the window starts.
 */
const SLOW_START = 240;
const LASTS = 60;

const SCREEN_OF = { lobby: 'DashboardUI', table: 'PlayUI' };

/**
 * How a window opens: the server announces it `before` the game starts, or `during` the game once the player is at
 * `place`; `document` is what the configuration says in place of the window's own keys.
 */
const WINDOWS = [
  { name: 'a configuration with "MM"', before: { startsIn: 0, lasts: SLOW_START } },
  {
    name: 'a configuration with "MMSFLAG" and no start',
    before: { startsIn: 0, lasts: SLOW_START, document: { MM: false, MMSD: null } },
  },
  {
    name: 'a configuration with "MMSFLAG" and a start that has passed',
    before: { startsIn: -600, lasts: 600 + SLOW_START, document: { MM: false } },
  },
  {
    name: 'a configuration with "MMSFLAG" and a start that the countdown reaches in the lobby',
    before: { startsIn: SLOW_START, lasts: LASTS },
    place: 'lobby',
  },
  {
    name: 'a configuration with "MMSFLAG" and a start that the countdown reaches at a table',
    before: { startsIn: SLOW_START, lasts: LASTS },
    place: 'table',
  },
  { name: '"MMOF" with "MMSFLAG" during a game', during: { startsIn: -600, lasts: 600 + LASTS }, place: 'table' },
];

const loginsSince = (arrivals, since) => arrivals.filter(({ en, at }) => en === 'GAME_LOGIN' && at > since).length;

function startAgain(server, first) {
  return Object.assign(server.client({ dataDir: first.dataDir }), { player: first.player });
}

async function goTo(server, client, place) {
  await client.waitFor({ screen: 'DashboardUI', enabled: true });
  if (place !== 'table') return;
  await client.tap('playNow');
  await waitForPhase(server, client, 'playing');
  await client.waitFor({ screen: 'PlayUI', cell: 'CardCell' });
}

/**
 * From the first look that sees the overlay until the overlay goes, the server hears nothing from the game, has
 * opened no link of its since the last look without the overlay, and sees the link that was open closed. `links` is
 * an answer of the server's from before the overlay could show, if the caller has one. Gives that first look's moment.
 */
async function expectShutThroughout(server, client, links) {
  links ??= await server.control('links');
  const shownAt = await eventually(async () => {
    // Asked before the look: the answer before a look without the overlay is older than the overlay.
    const asked = await server.control('links');
    const { items, takenAt } = await client.send({ do: 'look' });
    if (items.some(isOverlay)) return takenAt;
    links = asked;
    return false;
  });
  let closed = false;
  for (;;) {
    const now = await server.control('links');
    const heard = (await server.control('arrivals')).filter(({ at }) => at > shownAt);
    // Asked before looking: an overlay still in sight was there when the server answered.
    if ((await client.look(MAINTENANCE)).length === 0) break;
    assert.equal(now.opened, links.opened, 'links opened since the overlay showed');
    assert.deepEqual(heard, [], 'requests since the overlay showed');
    // A link that the overlay closed is seen closed a moment later.
    closed ||= now.open === 0;
    await sleep(POLL_MS);
  }
  assert.ok(closed, 'the link was seen closed');
  return shownAt;
}

/** The link is back and carries a push from the server to the player. */
async function expectLinkWorks(server, client) {
  assert.equal((await server.waitOnline())._id, client.player._id);
  await client.waitGone(CONNECTION_LOST);
  await server.control('push', { id: client.player._id, en: 'any', status: 'error', message: 'Still here' });
  await client.waitFor({ screen: 'AlertUI', text: 'Still here' });
}

for (const window of WINDOWS) {
  test(`${window.name} holds the link shut, and the game logs in once after it`, async (t) => {
    const server = await startTableServer(t);
    const first = await server.returningPlayer();
    const since = lastAt(await server.control('arrivals'));

    if (window.before) await server.control('maintenance', window.before);
    const client = startAgain(server, first);
    let links;
    if (window.place) {
      await goTo(server, client, window.place);
      links = await server.control('links');
      if (window.during) await server.control('maintenance', window.during);
      else await client.waitFor({ screen: SCREEN_OF[window.place], text: /^Game under maintanance after\d\d:\d\d:\d\d$/ });
    }

    const shownAt = await expectShutThroughout(server, client, links);
    const beforeTheWindow = (await server.control('arrivals')).filter(({ at }) => at <= shownAt);
    assert.equal(loginsSince(beforeTheWindow, since), window.place ? 1 : 0, 'logins before the window');
    await expectLinkWorks(server, client);
    await client.quit();
    assert.equal(loginsSince(await server.control('arrivals'), shownAt), 1, 'logins after the window');
    assert.equal(server.log, '');
  });
}

test('"MMOF" without "MMSFLAG" calls a window off before it starts, and leaves the link as it was', async (t) => {
  const server = await startTableServer(t);
  const first = await server.returningPlayer();
  const since = lastAt(await server.control('arrivals'));
  const client = startAgain(server, first);
  await goTo(server, client, 'lobby');
  const links = await server.control('links');
  const notice = { screen: 'DashboardUI', text: /^Game under maintanance after/ };

  await server.control('maintenance', { startsIn: SLOW_START, lasts: LASTS });
  await client.waitFor(notice);
  await server.control('endMaintenance');
  await client.waitGone(notice);
  await expectLinkWorks(server, client);
  assert.deepEqual(await server.control('links'), links);
  await client.quit();
  assert.equal(loginsSince(await server.control('arrivals'), since), 1);
  assert.equal(server.log, '');
});
