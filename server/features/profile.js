'use strict';

const { Refusal } = require('../core/errors');
const { integerOf, textOf } = require('../core/input');
const { isUpload } = require('./uploads');

const NAME = /^[\p{L}\p{N}][\p{L}\p{M}\p{N} ._'-]{1,19}$/u;
const AD_AVATAR = /^AD-(\d|1[01])$/;

function userProfile({ server, player, data, reply }) {
  const subject = server.accounts.get(textOf(data, 'userId'));
  const { _id, userName, pp, isRobot, chips, gamePlayed, gameWon } = subject;
  const playStatus = { gamePlayed, gameWon, winratio: gamePlayed && (100 * gameWon) / gamePlayed };
  reply({ _id, userName, pp, isRobot, chips, playStatus, ...server.features.call('profile', { server, player, subject }) });
}

/** The client keeps the name as it was typed, so one is taken whole or not at all. */
function rename({ player, data: { un }, reply }) {
  if (typeof un !== 'string' || !NAME.test(un)) throw new Refusal('A name has 2 to 20 letters, digits or spaces.');
  player.userName = un;
  reply({ un });
}

function changeProfile({ server, player, data, reply }) {
  const pp = textOf(data, 'pp');
  if (!isUpload(server, pp)) throw new Refusal('This picture was not found.', 404);
  player.pp = pp;
  reply({ pp });
}

/** Charges our own price, whatever the request offers. */
function ownAvatar({ accounts, config: { AVATAR_PRICES } }, player, data) {
  const index = integerOf(data, 'index', 0, AVATAR_PRICES.length - 1);
  if (!player.avatars.includes(index)) {
    accounts.charge(player, AVATAR_PRICES[index]);
    player.avatars.push(index);
  }
  return String(index);
}

function buyAvatar({ server, player, data, reply }) {
  const index = textOf(data, 'index');
  player.pp = data.watchAd && AD_AVATAR.test(index) ? index : ownAvatar(server, player, data);
  reply({ pp: player.pp });
}

module.exports = {
  newAccount: () => ({ avatars: [] }),
  loginReply: ({ player: { avatars } }) => ({ avatars }),
  requests: { userProfile, UMP: rename, changeProfile, buyAvatar },
};
