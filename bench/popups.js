'use strict';

// From the tap that opens a popup to the first frame that draws it filled in, wherever its opening motion has it.

const { lookUntil, shownAfter, sleep } = require('./support/moments');

const LEADERBOARD_ROW = { screen: 'LeaderboardUI', cell: 'LeaderboardCell', name: 'usernameTxt' };
/** The player's own row comes with the list. */
const OWN_RANK = { screen: 'LeaderboardUI', name: 'rankTxt' };
const MEMBER = { screen: 'TeamUI', cell: 'PlayerCell', name: 'usernameTxt' };
const LARGEST_TEAM = 'The Grand Thousand';
/** A popup's opening motion is over by then. */
const MOTION_MS = 1500;

const isLike = (item, match) => Object.entries(match).every(([field, value]) => item[field] === value);
const hasFilled = (match) => (items) => items.some((item) => isLike(item, match) && item.text !== '');

/** Taps `button` and gives the milliseconds until a frame showed what `isReady` wants. */
async function timeOpening(client, button, isReady) {
  await client.send({ do: 'stats' });
  const { at: [x, y] } = await client.waitFor({ ...button, enabled: true });
  const { pressedAt } = await client.send({ do: 'tap', x, y });
  const seen = await lookUntil(client, isReady, { beyondWindow: true });
  const shown = await shownAfter(client, seen);
  await sleep(MOTION_MS);
  return shown - pressedAt;
}

/** The leaderboard, whose list holds 50 players. */
async function leaderboard(client) {
  const isReady = (items) => hasFilled(LEADERBOARD_ROW)(items) && hasFilled(OWN_RANK)(items);
  const ms = await timeOpening(client, { action: 'leaderboard' }, isReady);
  await client.tap({ screen: 'LeaderboardUI', action: 'close' });
  await client.waitGone({ screen: 'LeaderboardUI' });
  return ms;
}

/** The team of 1,000 members, from the list of teams. */
async function largeTeam(client) {
  await client.tap({ action: 'teamExplore' });
  const ms = await timeOpening(client, { screen: 'TeamUI', text: LARGEST_TEAM }, hasFilled(MEMBER));
  await client.tap({ screen: 'TeamUI', cell: 'TeamInfo', action: 'close' });
  await client.tap({ screen: 'TeamUI', cell: 'TeamSheet', action: 'close' });
  await client.waitGone({ screen: 'TeamUI' });
  return ms;
}

module.exports = { largeTeam, leaderboard };
