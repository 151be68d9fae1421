'use strict';

const { Refusal } = require('../core/errors');
const { textOf } = require('../core/input');

/** For each login kind, the member of the request that says who the player is. */
const IDENTITY_KEYS = new Map([['guest', 'DeviceId'], ['fb', 'fid'], ['gmail', 'gid'], ['apple', 'aid']]);
const MAX_NAME_LENGTH = 30;
const FIRST_AVATARS = 10;

function register({ accounts, chance }, ult, identity, data) {
  const isGuest = ult === 'guest';
  return accounts.create({
    ult,
    identity,
    userName: (!isGuest && textOf(data, 'un', MAX_NAME_LENGTH)) || `Guest${chance.between(1000, 9999)}`,
    email: isGuest ? '' : textOf(data, 'ue'),
    pp: textOf(data, 'pp') || String(chance.between(0, FIRST_AVATARS - 1)),
  });
}

function accountData({ _id, userName, email, chips, pp, level, xp, ult, identity }) {
  const socialId = ult === 'guest' ? {} : { [IDENTITY_KEYS.get(ult)]: identity };
  return { _id, userName, email, chips, pp, level, xp, ult, fid: '', gid: '', aid: '', ...socialId };
}

function logIn(request) {
  const { server, link, data, reply } = request;
  const { ult } = data;
  const identity = IDENTITY_KEYS.has(ult) && textOf(data, IDENTITY_KEYS.get(ult));
  if (!identity) throw new Refusal('We could not sign you in. Please try again.');

  const known = server.accounts.all().find((player) => player.ult === ult && player.identity === identity);
  const player = known ?? register(server, ult, identity, data);
  const token = server.gateway.logIn(link, player);

  const context = { ...request, player, isNew: !known };
  // First, since a feature may pay the player as it builds its share of the reply.
  const additions = server.features.call('loginReply', context);
  reply({ ...accountData(player), tbid: '', ...additions }, { token });
  server.features.call('onLogin', context);
}

module.exports = { requests: { GAME_LOGIN: logIn } };
