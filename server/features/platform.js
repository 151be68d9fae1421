'use strict';

const { textOf } = require('../core/input');

function keepPushToken({ player, data }) {
  // A token can come before the login, which then carries it as well.
  if (player) player.pushToken = textOf(data, 'firebaseTokenId');
}

module.exports = {
  newAccount: () => ({ pushToken: '', shares: 0 }),
  onLogin: keepPushToken,
  requests: {
    saveFirebaseTokenId: keepPushToken,
    CFSB({ player }) {
      player.shares += 1;
    },
  },
};
