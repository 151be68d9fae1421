'use strict';

const { Refusal } = require('../core/errors');
const { integerOf } = require('../core/input');

const LINK_FAULTS = ['refuse', 'drop'];
const MAX_LAG = 60;

function runControl({ server, headers, data: { control, ...data } }) {
  // A browser names the origin of every POST, so no web page gets to steer the server.
  if (headers.origin !== undefined) throw new Refusal('Not for browsers.', 403);
  const handler = server.features.table('controls').get(control);
  if (!handler) throw new Refusal(`Unknown control "${control}".`, 404);
  return handler({ server, data });
}

function failLinks({ server, data }) {
  const how = data.how ?? 'refuse';
  if (!LINK_FAULTS.includes(how)) throw new Refusal('"how" is not valid.');
  server.gateway.failLinks(integerOf(data, 'count'), how);
}

function slowLinks({ server, data }) {
  const seconds = (key) => {
    const value = data[key] ?? 0;
    if (typeof value !== 'number' || !(value >= 0 && value <= MAX_LAG)) throw new Refusal(`"${key}" is not valid.`);
    return value;
  };
  server.gateway.slowLinks({ handshake: seconds('handshake'), login: seconds('login') });
}

function onlineId(server, id) {
  if (!server.gateway.isOnline(id)) throw new Refusal('This player is not online.', 404);
  return id;
}

module.exports = {
  routes: { 'POST /control/:control': runControl },
  controls: {
    online: ({ server }) => server.accounts.all().filter((player) => server.gateway.isOnline(player._id)),
    robots: ({ server }) => server.accounts.robots(),
    account: ({ server, data: { id, set } }) => Object.assign(server.accounts.get(id), set),
    credit: ({ server, data: { id, amount } }) => server.accounts.credit(server.accounts.get(id), amount),
    charge: ({ server, data: { id, amount } }) => server.accounts.charge(server.accounts.get(id), amount),
    push: ({ server, data: { id, en, data, ...extra } }) => server.pushTo(onlineId(server, id), en, data, extra),
    cut: ({ server, data: { id } }) => server.gateway.cut(onlineId(server, id)),
    arrivals: ({ server }) => server.gateway.arrivals(),
    links: ({ server }) => server.gateway.links(),
    withhold: ({ server, data: { en, answer, message } }) => server.gateway.withhold(en, answer, message),
    failLinks,
    slowLinks,
  },
};
