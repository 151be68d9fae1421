'use strict';

// Plays through every screen and popup by real taps, and saves each as DIR/NAME.png.
// tools/shots runs it under Xvfb against the optimised build.

const fs = require('node:fs');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');

const { makePhoto } = require('../tests/e2e/support/png');
const { Server, eventually } = require('../tests/e2e/support/server');
const { ENDLESS, playGame, startTableServer, waitForPhase } = require('../tests/e2e/support/table');

const [out, only = ''] = process.argv.slice(2);
const WIDE = '1680x720';
const SQUARE = '960x720';
const LOBBY = { screen: 'DashboardUI', action: 'profile', enabled: true };
const AD = { screen: 'TestAdCard' };
const BADGE = path.join(__dirname, '../server/public/backs/3.png');

/** What a test would be: it collects what is to be undone at the scene's end. */
class Scope {
  #undo = [];
  after(step) {
    this.#undo.push(step);
  }
  async close() {
    for (const step of this.#undo.reverse()) await step().catch(() => {});
  }
}

/** Waits until two looks a moment apart agree, so that motion has ended. */
async function settle(client) {
  let before;
  for (let tries = 0; tries < 40; ++tries) {
    const now = JSON.stringify(await client.look());
    if (now === before) break;
    before = now;
    await sleep(250);
  }
  // Decorative motion that the look does not report, such as a fade.
  await sleep(400);
}

const taken = [];

async function shoot(client, name, match, { still = true } = {}) {
  if (match) await client.waitFor(match, 12_000);
  if (still) await settle(client);
  await client.shot(path.join(out, `${name}.png`));
  taken.push(name);
}

/** Closes popups, with the back key where a popup has no close button, until the lobby takes taps again. */
async function home(client) {
  for (let tries = 0; tries < 8; ++tries) {
    await settle(client);
    if ((await client.look(LOBBY)).length > 0) return;
    if (!(await closeTop(client))) await client.back();
  }
  await client.waitFor(LOBBY, 2000);
}

/** Taps the close button of the frontmost popup, if there is one. Few popups take the back key. */
async function closeTop(client) {
  // A prize has no close button until it is collected.
  const isClose = (item) => item.enabled && (/^(close|collect$)/i.test(item.action) || /^close/.test(item.name));
  const close = (await client.look(isClose)).at(-1);
  if (close) await client.send({ do: 'tap', x: close.at[0], y: close.at[1] });
  return close;
}

async function fill(client, name, text) {
  await client.tap({ name });
  await client.type(text);
}

async function pickFile(client, file) {
  await fill(client, 'pathField', file);
  await client.tap('open');
}

async function closeAd(client) {
  await client.tap({ ...AD, action: 'closeAd' });
  await client.waitGone(AD);
}

/** Each popup that one button of the lobby opens, and the shots taken inside it. */
const LOBBY_POPUPS = [
  ['profile', async (c) => {
    await c.tap(LOBBY);
    await shoot(c, 'profile', { screen: 'ProfileUI', name: 'txt_ProfileName' });
    await c.tap('showHint').catch(() => {});
    await shoot(c, 'profile-card-back-hint');
    await c.tap('avatarBtn');
    await shoot(c, 'avatars', { screen: 'AvatarUI', action: 'buyAvatar' });
    await c.tap({ screen: 'AvatarUI', action: 'close' });
    await c.tap('editNameBtn');
    await shoot(c, 'profile-edit-name');
  }],
  ['picture', async (c, server) => {
    await c.tap(LOBBY);
    await c.tap('updatepicture');
    await shoot(c, 'picture-source', { action: 'watchad' });
    await c.tap('watchad');
    await shoot(c, 'ad-rewarded', AD);
    await closeAd(c);
    await shoot(c, 'picture-source-unlocked', { action: 'gallery' });
    await c.tap({ action: 'gallery' });
    await shoot(c, 'picture-file-dialog', { name: 'pathField' });
    const photo = path.join(out, '.photo.png');
    fs.writeFileSync(photo, makePhoto(1200, 800));
    await pickFile(c, photo);
    await shoot(c, 'picture-cropper', 'crop');
    await server.control('holdUploads', { held: true });
    await c.tap('crop');
    await shoot(c, 'busy', { screen: 'PreLoader' });
    await server.control('holdUploads', { held: false });
    fs.rmSync(photo);
  }],
  ['leaderboard', async (c) => {
    await c.tap('leaderboard');
    await shoot(c, 'leaderboard', { screen: 'LeaderboardUI', text: '4 Rank' });
    await c.tap('top50WeeklyWinners');
    await shoot(c, 'leaderboard-weekly', { action: 'top50Winners', enabled: true });
  }],
  ['buddies', async (c) => {
    await c.tap('buddies');
    await shoot(c, 'buddies-friends', { screen: 'BuddiesUI', action: 'allfriend' });
    await c.tap({ name: 'optionsImgs', text: 'Blocked' });
    await shoot(c, 'buddies-blocked');
    await c.tap({ name: 'optionsImgs', text: 'Requests' });
    await shoot(c, 'buddies-requests');
    await c.tap({ screen: 'BuddiesUI', action: 'addfriends' });
    await shoot(c, 'buddies-add', 'friendNameTxt');
    await fill(c, 'friendNameTxt', 'a');
    await c.tap({ screen: 'BuddiesUI', action: 'search' });
    await shoot(c, 'buddies-search', 'viewProfile');
    await c.tap('viewProfile');
    await shoot(c, 'profile-other', 'closeProfile');
  }],
  ['settings', async (c) => {
    await c.tap('setting');
    await shoot(c, 'settings', { screen: 'SettingUI', action: 'sound' });
    await c.tap({ screen: 'SettingUI', action: 'feedback' });
    await shoot(c, 'feedback', 'chatMessage');
    await fill(c, 'chatMessage', 'The wheel is lovely, the music a little loud.');
    await c.tap('send');
    await shoot(c, 'feedback-sent', { name: 'text', text: /^The wheel/ });
  }],
  ['rules', async (c) => {
    await c.tap('help');
    await shoot(c, 'rules', { screen: 'WebViewUI' }, { still: false });
    // The page says when it is ready through the bridge.
    await eventually(() => /CallFromJS|CallOnError/.test(c.log)).catch(() => {});
    await shoot(c, 'rules-loaded');
  }],
  ['privacy', async (c) => {
    await c.tap('setting');
    await c.tap({ screen: 'SettingUI', action: 'privacy' });
    await sleep(2000);
    await shoot(c, 'web-page', { screen: 'WebViewUI' });
  }],
  ['store', async (c) => {
    await c.tap('store');
    await shoot(c, 'store-chat', { screen: 'StoreUI', action: 'watchAd' });
    await c.tap({ screen: 'StoreUI', action: 'emoji' });
    await shoot(c, 'store-emoji');
  }],
  ['shop', async (c, server) => {
    await server.control('shop', { id: c.player._id });
    await shoot(c, 'goods-shop', 'chipsubmit');
    await c.tap({ screen: 'ShopUI', action: 'next' }).catch(() => {});
    await shoot(c, 'goods-shop-next');
  }],
  ['more-games', async (c) => {
    await c.tap('moreGames');
    await shoot(c, 'more-games', { action: 'openApp' });
  }],
  ['wheel', async (c) => {
    await c.tap('bonus');
    await shoot(c, 'bonus-wheel', 'spin');
    await c.tap('spin');
    await shoot(c, 'bonus-wheel-won', { screen: 'DailyBonusUI', action: 'collect', enabled: true });
    await c.tap({ screen: 'DailyBonusUI', action: 'collect' });
  }],
  ['timer-bonus', async (c) => {
    await c.tap('bonusZone');
    await shoot(c, 'timer-bonus', { screen: 'CollectedBonus2XUI', action: 'collect' });
  }],
  ['free-chips', async (c) => {
    await c.tap('freechips');
    await shoot(c, 'free-chips', 'freechip');
  }],
  ['mini-game', async (c) => {
    await c.tap('minigame');
    await shoot(c, 'mini-game', 'place');
    await c.tap('place');
    await c.tap('red');
    await shoot(c, 'mini-game-drawn', { name: '_betlbl', text: /You win|You loss/ }, { still: false });
  }],
  ['table-list', async (c) => {
    await c.tap('tableList');
    await shoot(c, 'table-list', { action: 'playTable' });
  }],
  ['private', async (c) => {
    await c.tap({ screen: 'DashboardUI', action: 'createTable' });
    await shoot(c, 'private-create', { screen: 'CreateTable', action: 'create' });
    await home(c);
    await c.tap('joinTable');
    await shoot(c, 'private-join', 'joinCodeField');
    await fill(c, 'joinCodeField', '12');
    await shoot(c, 'private-join-typed');
  }],
  ['share', async (c) => {
    await c.tap('share');
    await shoot(c, 'share', 'copy');
  }],
  ['alert', async (c, server) => {
    await server.control('push', { id: c.player._id, en: 'any', status: 'error', message: 'This table has been closed by its owner.' });
    await shoot(c, 'alert', { screen: 'AlertUI' });
  }],
  ['teams-empty', async (c) => {
    await c.tap('myTeam');
    await shoot(c, 'my-teams-empty', { screen: 'MyTeamUI' });
    await home(c);
    await c.tap('myTeamTables');
    await shoot(c, 'team-tables-no-team');
  }],
];

async function lobbyPopups(scope) {
  const server = await Server.start(scope, { speed: 4 });
  await server.control('config', { MAGIC_TIME: [3, 600] });
  let client = await server.guest();
  await shoot(client, 'lobby', LOBBY);
  for (const [name, run] of LOBBY_POPUPS.filter(([popup]) => isChosen('lobby') || isChosen(`lobby-${popup}`))) {
    try {
      await run(client, server);
      await home(client);
    } catch (error) {
      report(`lobby ${name}`, error);
      // A guest who is stuck makes way for a new one.
      client = await server.guest();
    }
  }
  await client.quit();
}

async function firstRun(scope) {
  const server = await Server.start(scope, { speed: 1 });
  const client = server.client({ prompts: true });
  // The splash is gone once the login has been offered.
  await shoot(client, 'splash', { screen: /Splash|PreLoader/ }, { still: false });
  await shoot(client, 'consent', 'Consent');
  await client.tap('Consent');
  await shoot(client, 'login', { screen: 'LoginUI', action: 'guest' });
  await client.tap({ screen: 'LoginUI', action: 'google' });
  await shoot(client, 'sign-in-chooser', { screen: 'TestAccountChooser' });
  await client.tap({ screen: 'TestAccountChooser', action: 'cancel' });
  await client.waitGone({ screen: 'TestAccountChooser' });
  await client.tap({ screen: 'LoginUI', action: 'guest' });
  await shoot(client, 'lobby-with-ads', LOBBY);
  // Once asked, the game sends the player to the store's page instead.
  await client.tap('rate');
  await shoot(client, 'review', 'Test store review');
  await home(client);
  await client.tap('playNow');
  await shoot(client, 'table-with-banner', { screen: 'TestAdBanner' });
  await client.quit();

  const again = server.client({ dataDir: client.dataDir, prompts: true });
  await shoot(again, 'ad-app-open', AD);
  await again.quit();
}

async function dailyBonus(scope) {
  const server = await Server.start(scope, { speed: 4, dailyBonus: true, notices: true });
  const client = server.client();
  await client.tap({ screen: 'LoginUI', action: 'guest' });
  await shoot(client, 'daily-bonus', 'spin');
  await client.tap('spin');
  await shoot(client, 'daily-bonus-won', { screen: 'DailyBonusUI', action: 'collect', enabled: true });
  await client.tap({ screen: 'DailyBonusUI', action: 'collect' });
  await sleep(1500);
  await shoot(client, 'after-daily-bonus');
  await client.quit();
}

async function promotion(scope) {
  const server = await Server.start(scope, { speed: 4 });
  await server.control('promotion', { chance: 100 });
  const client = await server.guest({ deployment: { promotionalOfferURL: server.deployment.promotionalOfferURL ?? '' } });
  await shoot(client, 'promotion', { screen: /Promotional|Offer|Banner/ });
  await client.quit();
}

/** A new player's first table greets them, and the level that their game completes brings its bonus. */
async function notices(scope) {
  const server = await startTableServer(scope, { seats: 3, cardsEach: 3 }, { speed: 4, notices: true });
  const client = await server.guest();
  await server.control('account', { id: client.player._id, set: { xp: 99 } });
  await client.tap('playNow');
  await shoot(client, 'welcome', { screen: 'WelcomePopup', action: 'close' });
  await client.tap({ screen: 'WelcomePopup', action: 'close' });
  await client.waitGone({ screen: 'WelcomePopup' });
  await playGame(server, client);
  // The bonus waits in the lobby, in front of it.
  await client.tap({ screen: 'WinUI', action: 'exit' });
  await shoot(client, 'level-up', { screen: 'LevelUp', action: 'close' });
  await client.tap({ screen: 'LevelUp', action: 'close' });
  await client.waitGone({ screen: 'LevelUp' });
  await client.quit();
}

/** A player who still sees ads, after a screen whose closing always brings one. */
async function interstitial(scope) {
  const server = await Server.start(scope, { speed: 4 });
  await server.keep('adChances', { all: 100, WR: 0 });
  const dataDir = path.join(out, '.interstitial');
  fs.mkdirSync(dataDir, { recursive: true });
  fs.writeFileSync(path.join(dataDir, 'settings.ini'), '[General]\nrate=1\ntestConsent=given\n', { mode: 0o600 });
  scope.after(async () => fs.rmSync(dataDir, { recursive: true, force: true }));
  const client = await server.guest({ dataDir, prompts: true });
  await client.tap('setting');
  await client.tap({ screen: 'SettingUI', action: 'close' });
  await shoot(client, 'ad-interstitial', AD);
  await closeAd(client);
  await client.quit();
}

async function outages(scope) {
  const server = await Server.start(scope, { speed: 4 });
  const client = await server.guest();
  await server.stop();
  await shoot(client, 'connection-lost', { screen: 'NetworkPreLoader' });
  await server.start();
  await client.waitFor(LOBBY);
  await server.control('maintenance', { startsIn: 0, lasts: 3600 });
  await shoot(client, 'maintenance', { screen: 'MaintenanceUI', name: 'timeTxt' });
  await client.quit();
}

/** What is left to tap while a wait of the player's runs: a login that goes unanswered, a refused timer bonus. */
async function waits(scope) {
  const server = await Server.start(scope, { speed: 4 });
  const client = server.client();
  await client.waitFor({ screen: 'LoginUI', action: 'guest' });
  await server.control('withhold', { en: 'GAME_LOGIN', answer: 'none' });
  await client.tap({ screen: 'LoginUI', action: 'guest' });
  await client.back();
  await shoot(client, 'exit-over-sign-in', { screen: 'AlertUI', action: 'leave', enabled: true });
  await client.tap({ screen: 'AlertUI', action: 'close' });
  await client.waitGone({ screen: 'AlertUI' });
  await shoot(client, 'sign-in-wait', { screen: 'PreLoader' });
  await server.stop();
  await shoot(client, 'sign-in-link-lost', { screen: 'NetworkPreLoader', action: 'network', enabled: true });
  await client.quit();
  await server.start();

  const player = await server.guest();
  await player.waitFor({ screen: 'DashboardUI', action: 'bonusZone', enabled: true });
  // Collected elsewhere meanwhile, so the server refuses this one.
  await server.control('account', { id: player.player._id, set: { timerBonusAt: Number.MAX_SAFE_INTEGER } });
  await player.tap('bonusZone');
  await player.tap({ screen: 'CollectedBonus2XUI', action: 'collect' });
  await shoot(player, 'timer-bonus-refused-alert', { screen: 'AlertUI', text: /not ready/ });
  await player.tap({ screen: 'AlertUI', action: 'close' });
  await shoot(player, 'timer-bonus-refused', { screen: 'DashboardUI', action: 'bonusZone', enabled: true });
  await player.quit();
}

/** Seats at a table whose game plays on without end, and the shots there. */
async function table(scope, { seats, decks = 1, name, size = '1280x720', popups = false }) {
  const server = await startTableServer(scope, { seats, decks, turn: ENDLESS }, { speed: 4 });
  // Emoji stay until the shot.
  await server.control('config', { emojiAutoDestorySec: 600 });
  const client = await server.guest({ size });
  await client.tap('playNow');
  await waitForPhase(server, client, 'playing');
  await sleep(3000);
  await shoot(client, name);
  if (!popups) return client.quit();

  await client.tap('chatBtnObj');
  await shoot(client, 'table-chat', 'chatRender');
  await client.tap('chatRender');
  await shoot(client, 'table-chat-bubble', 'chatText');
  await client.tap('emojiBtnObj');
  await shoot(client, 'table-emoji', 'sendEmoji');
  await client.tap('sendEmoji');
  await shoot(client, 'table-emoji-sent', { text: /^Emoji\// });
  await client.tap('customChat');
  await fill(client, 'chatInputField', 'Good luck, everyone!');
  await client.tap('onChatSend');
  await shoot(client, 'table-custom-chat', { cell: 'ChatBubble', name: 'message' });
  await client.tap({ screen: 'CustomChatUI', action: 'close' });
  await client.tap('giftBtn');
  await shoot(client, 'table-gifts', 'chooseGift');
  await client.tap({ screen: 'GiftScreen', action: 'close' });
  await client.tap({ screen: 'PlayUI', action: 'setting' });
  await shoot(client, 'table-settings', { screen: 'SettingUI' });
  await client.tap({ screen: 'SettingUI', action: 'close' });
  await client.tap({ screen: 'PlayUI', action: 'back' });
  await shoot(client, 'table-leave-question', { screen: 'AlertUI' });
  await client.quit();
}

async function result(scope) {
  const server = await startTableServer(scope, { seats: 4, cardsEach: 3 }, { speed: 4 });
  const client = await server.guest();
  await client.tap('playNow');
  await playGame(server, client);
  await shoot(client, 'result');
  await client.quit();
}

async function privateTable(scope) {
  const server = await startTableServer(scope, { privateWait: ENDLESS }, { speed: 4 });
  const client = await server.guest();
  await client.tap('createTable');
  await client.tap({ screen: 'CreateTable', action: 'create' });
  await shoot(client, 'private-table-waiting', { name: 'privateTableTxt' });
  await client.tap('friendBtnObj');
  await shoot(client, 'table-invite', { screen: 'InviteUI' });
  await client.tap({ screen: 'InviteUI', action: 'close' });
  // Robots take the free seats.
  await server.control('skip', { id: client.player._id });
  await waitForPhase(server, client, 'playing');
  await sleep(3000);
  await shoot(client, 'private-table-playing');
  await client.quit();
}

async function buddiesLive(scope) {
  const server = await startTableServer(scope, { privateWait: ENDLESS }, { speed: 4 });
  const host = await server.guest();
  const friend = await server.guest();
  await host.tap('buddies');
  await host.tap('addfriends');
  await fill(host, 'friendNameTxt', friend.player.userName);
  await host.tap({ screen: 'BuddiesUI', action: 'search' });
  await host.tap('viewProfile');
  await host.tap('addBuddy');
  await shoot(friend, 'friend-request', { name: 'msgTxt', text: /friend request/ });
  await friend.tap('acceptbuddyreq');
  await home(host);
  await host.tap('createTable');
  await host.tap({ screen: 'CreateTable', action: 'create' });
  await host.tap('friendBtnObj');
  await fill(host, 'inviteFriendField', friend.player.userName);
  await host.tap('SearchBtn');
  await shoot(host, 'table-invite-found', 'inviteOne');
  await host.tap('inviteOne');
  await shoot(friend, 'invitation', 'acceptinvitereq0');
  await Promise.all([host.quit(), friend.quit()]);
}

async function teams(scope) {
  const server = await startTableServer(scope, { privateWait: ENDLESS }, { speed: 4 });
  const client = await server.guest();
  await client.tap('teamExplore');
  await shoot(client, 'team-explorer', { screen: 'TeamUI', action: 'viewTeam' });
  await client.tap({ screen: 'TeamUI', action: 'viewTeam' });
  await shoot(client, 'team-view');
  await closeTop(client);
  await client.tap({ screen: 'TeamUI', action: 'search' });
  await shoot(client, 'team-search', 'searchTxt');
  await client.tap({ screen: 'TeamUI', action: 'join' });
  await shoot(client, 'team-join-code', 'joinCodeField');
  await client.tap({ screen: 'TeamUI', action: 'create' });
  await shoot(client, 'team-form', { action: 'submitTeam' });
  await client.tap({ action: 'chooseBadge' });
  await shoot(client, 'badge-chooser', { screen: 'TeamUI', action: '0' });
  await client.tap({ screen: 'TeamUI', action: '0' });
  await client.tap({ action: 'gallary' });
  await closeAd(client);
  await pickFile(client, BADGE);
  await client.tap({ action: 'crop' });
  await client.waitGone({ action: 'gallary' });
  await fill(client, 'teamName', 'Night Owls of the Northern Lakes and the Quiet Hills');
  await fill(client, 'description', 'We play late, we play fair, and we never leave a table half full.');
  await client.tap({ name: 'playerCapacity' });
  await client.tap({ text: '100 Players ' });
  await client.tap({ name: 'countries' });
  await client.tap({ text: 'Canada' });
  await client.tap({ name: 'state' });
  await client.tap({ text: 'Ontario' });
  await client.tap({ name: 'cities' });
  await client.tap({ text: 'Toronto' });
  await shoot(client, 'team-form-filled');
  await client.tap({ name: 'countries' });
  await client.tap({ text: 'Canada' });
  await shoot(client, 'team-form-country-again', { name: 'state', text: 'Ontario' });
  await client.tap({ action: 'submitTeam' });
  await shoot(client, 'team-created', { name: 'teamcodeTxt' });
  await client.tap({ action: 'closeAlertTeamPopup' });
  await home(client);

  await client.tap('myTeam');
  await shoot(client, 'my-teams', { screen: 'MyTeamUI', text: /Night Owls/ });
  await client.tap({ screen: 'MyTeamUI', text: /Night Owls/ });
  await shoot(client, 'my-team', { action: 'edit' });
  await home(client);

  await client.tap('myTeamTables');
  await shoot(client, 'team-tables', { screen: 'VipTableUI', action: 'create' });
  await client.tap({ screen: 'VipTableUI', action: 'create' });
  await shoot(client, 'team-table-create', { screen: 'TeamCreateTable', action: 'create' });
  await closeTop(client);
  await client.tap({ screen: 'VipTableUI', action: 'join' });
  await shoot(client, 'team-table-join', { screen: 'TeamJoinTable' });
  await client.quit();
}

async function bigTeam(scope) {
  const server = await Server.start(scope, { speed: 4 });
  const client = await server.guest();
  await client.tap('teamExplore');
  await client.tap({ screen: 'TeamUI', action: 'search' });
  await fill(client, 'searchTxt', '100004');
  await client.tap({ name: 'searchBtn' });
  await client.tap({ screen: 'TeamUI', action: 'viewTeam' });
  await shoot(client, 'team-1000-members', { action: 'viewMember' });
  await client.quit();
}

const SCENES = {
  'first-run': firstRun,
  lobby: lobbyPopups,
  'daily-bonus': dailyBonus,
  promotion,
  notices,
  interstitial,
  outages,
  waits,
  'table-3': (s) => table(s, { seats: 3, name: 'table-3-seats' }),
  'table-4': (s) => table(s, { seats: 4, name: 'table-4-seats', popups: true }),
  'table-5': (s) => table(s, { seats: 5, name: 'table-5-seats' }),
  'table-6': (s) => table(s, { seats: 6, name: 'table-6-seats' }),
  'table-large-hand': (s) => table(s, { seats: 3, decks: 2, name: 'table-large-hand' }),
  'table-4-3': (s) => table(s, { seats: 6, name: 'table-4x3', size: SQUARE }),
  'table-21-9': (s) => table(s, { seats: 6, name: 'table-21x9', size: WIDE }),
  'lobby-4-3': (s) => wideLobby(s, SQUARE, 'lobby-4x3'),
  'lobby-21-9': (s) => wideLobby(s, WIDE, 'lobby-21x9'),
  result,
  'private-table': privateTable,
  'buddies-live': buddiesLive,
  teams,
  'team-big': bigTeam,
};

async function wideLobby(scope, size, name) {
  const server = await Server.start(scope, { speed: 4 });
  const client = await server.guest({ size });
  await shoot(client, name, LOBBY);
  await client.quit();
}

const failures = [];

function report(name, error) {
  failures.push(name);
  // The first line says what failed; the last items in sight are the frontmost.
  const lines = error.message.split('\n');
  const end = /crashed|ended with|logged/.test(lines[0]) ? -1 : lines.indexOf('End of the log:');
  console.error(`${name}: ${[lines[0], ...lines.slice(Math.max(1, (end < 0 ? lines.length : end) - 12), end < 0 ? undefined : end)].join('\n')}`);
}

const isChosen = (name) => only.split(',').some((part) => name.includes(part));

async function main() {
  const chosen = Object.entries(SCENES).filter(([name]) =>
    isChosen(name) || (name === 'lobby' && LOBBY_POPUPS.some(([popup]) => isChosen(`lobby-${popup}`))));
  for (const [name, run] of chosen) {
    const scope = new Scope();
    try {
      await run(scope);
    } catch (error) {
      report(name, error);
    } finally {
      await scope.close();
    }
  }
  console.log(`${taken.length} shots in ${out}${failures.length ? `; failed: ${failures.join(', ')}` : ''}`);
  process.exitCode = failures.length ? 1 : 0;
}

main();
