'use strict';

// What the server tells players unasked: the welcome, news of winners and level-up bonuses.

const { dateText } = require('../core/clock');

const KEPT_NEWS = 5;
const NEWS_LIFE_SECONDS = 24 * 3600;
const BONUS_PER_LEVEL = 250;
/** The robots' wins that stand in while nobody has played: the chips, and how many seconds ago. */
const FIRST_NEWS = [[12_500, 251], [4000, 1127], [30_000, 4513]];

function newsOf({ userName, pp }, won, time) {
  return { pp, message: `${userName} won ${won.toLocaleString('en-US')} chips!`, time: dateText(time) };
}

function recentNews({ accounts, clock, store }) {
  const recent = store.section('winners').filter(({ time }) => time > dateText(clock.now() - NEWS_LIFE_SECONDS));
  if (recent.length > 0) return recent;
  const robots = accounts.robots();
  return FIRST_NEWS.map(([won, age], index) => newsOf(robots[index], won, clock.now() - age));
}

function onLogin({ server, push }) {
  if (server.options.sendsNotices) push('winnerNotificationList', recentNews(server));
}

function onGameFinished({ server, table, places: [{ player, won }] }) {
  if (!server.options.sendsNotices || table.options.isPrivate) return;
  const news = newsOf(player, won, server.clock.now());
  const kept = server.store.section('winners');
  kept.unshift(news);
  kept.splice(KEPT_NEWS);
  for (const { _id } of server.accounts.all()) server.pushTo(_id, 'winnerNotification', news);
}

function onLevelUp({ server, player }) {
  if (!server.options.sendsNotices) return;
  const chips = player.level * BONUS_PER_LEVEL;
  server.accounts.credit(player, chips);
  server.pushTo(player._id, 'levelBonus', { level: player.level, xp: player.xp, chips });
}

module.exports = {
  loginReply: ({ server, isNew }) => ({ new: isNew && server.options.sendsNotices }),
  onLogin,
  onGameFinished,
  onLevelUp,
};
