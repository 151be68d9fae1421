'use strict';

const { dateText } = require('../core/clock');
const { Refusal } = require('../core/errors');
const { textOf } = require('../core/input');

function takeMessage({ server, data }) {
  if (data.token !== server.keys.token) throw new Refusal('The token is not valid.', 403);
  const { _id: uid } = server.accounts.get(data.uid);
  const record = { message: textOf(data, 'message'), cd: dateText(server.clock.now()), me: 'true' };
  server.store.section('feedback').push({ uid, record });
  return record;
}

function history({ server, data }) {
  const records = server.store.section('feedback').filter(({ uid }) => uid === data.uid).map(({ record }) => record);
  return { data: { records } };
}

module.exports = {
  routes: {
    'POST /feedback-zorvat-multiplayer': takeMessage,
    'GET /feedback-zorvat-multiplayer/:uid': history,
  },
};
