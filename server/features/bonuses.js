'use strict';

const { Refusal } = require('../core/errors');

const SECONDS_A_DAY = 86_400;
const FREE_CHIPS = 100;
const DOUBLE_OFFER_PERCENT = 100;
/** The client's countdowns end up to a second before their time. */
const GRACE_SECONDS = 2;

/** One turn of the wheel, as the client reads it. `day` is 0 for a free spin. */
function spin({ config, chance }, day) {
  const index = chance.between(0, config.DAILY_BONUS.length - 1);
  const dayBonus = config.Daily_Day_Bonus[day - 1] ?? 0;
  return { total_chips: (config.DAILY_BONUS[index] ?? 0) + dayBonus, bonus_index: index, day_bonus: dayBonus, day };
}

/** The first login of a day continues the streak, or starts it again after a gap or its last day. */
function dailyBonus(server, player) {
  const today = Math.floor(server.clock.now() / SECONDS_A_DAY);
  if (!server.options.givesDailyBonus || player.lastBonusDay >= today) return undefined;
  const continues = player.lastBonusDay === today - 1 && player.streak < server.config.Daily_Day_Bonus.length;
  player.streak = continues ? player.streak + 1 : 1;
  player.lastBonusDay = today;
  return spin(server, player.streak);
}

function timerState({ clock }, { collectTimerBonusIndex, timerBonusAt }) {
  return { collectTimerBonusIndex, remainingTimeSec: Math.max(0, Math.ceil(timerBonusAt - clock.now())) };
}

function requireDue({ clock }, time) {
  if (clock.now() < time - GRACE_SECONDS) throw new Refusal('This bonus is not ready yet.');
}

/** Daily bonuses between the login reply and their payment. */
const unpaid = new WeakMap();

function loginReply({ server, player }) {
  const bonus = dailyBonus(server, player);
  unpaid.set(player, bonus?.total_chips ?? 0);
  return { ...timerState(server, player), collect2xBonusProb: DOUBLE_OFFER_PERCENT, bonus };
}

/** After the reply and without "UC", since the client adds the bonus to the reply's chips itself. */
function onLogin({ player }) {
  player.chips += unpaid.get(player);
}

function freeSpin({ server, player, reply }) {
  requireDue(server, player.freeSpinAt);
  player.freeSpinAt = server.clock.now() + server.config.TimerBonusTime;
  const bonus = spin(server, 0);
  server.accounts.credit(player, bonus.total_chips);
  reply({ bonus });
}

/** The amount is the server's own, whatever the request says. */
function collectTimerBonus({ server, player, data, reply }) {
  requireDue(server, player.timerBonusAt);
  const { MAGIC_BONUS, MAGIC_TIME } = server.config;
  const index = player.collectTimerBonusIndex;
  server.accounts.credit(player, (MAGIC_BONUS[index] ?? 0) * (data.double === 1 ? 2 : 1));
  player.timerBonusAt = server.clock.now() + (MAGIC_TIME[index] ?? 0);
  player.collectTimerBonusIndex = index + 1 < MAGIC_BONUS.length ? index + 1 : 0;
  reply(timerState(server, player));
}

function collectBonus({ server, player, reply }) {
  server.accounts.credit(player, FREE_CHIPS);
  reply({ bonus: FREE_CHIPS });
}

module.exports = {
  newAccount: () => ({ lastBonusDay: 0, streak: 0, freeSpinAt: 0, timerBonusAt: 0, collectTimerBonusIndex: 0 }),
  loginReply,
  onLogin,
  requests: { CollectTimerBonus: freeSpin, collectTimerBonus, collectBonus },
};
