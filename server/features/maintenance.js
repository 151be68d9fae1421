'use strict';

const { dateText } = require('../core/clock');
const { Refusal } = require('../core/errors');
const { integerOf, isObject } = require('../core/input');

const MAX_SECONDS = 30 * 24 * 60 * 60;

/**
 * Keys that the configuration document gives in place of the window's, until the next announcement, as a
 * server would that announces a window oddly: `{MM: false}` with a start that has passed. A null leaves a key out.
 */
let documentKeys = {};

function windowOf(server) {
  return server.store.section('maintenance', { start: 0, end: 0 });
}

/** The window as the configuration document and "MMOF" tell it. */
function maintenanceKeys(server) {
  const { start, end } = windowOf(server);
  const now = server.clock.now();
  return {
    MM: start <= now && now < end,
    MMSFLAG: now < end,
    MMSD: dateText(start),
    MMED: dateText(end),
    MMMSG: 'We are making the game better. Please come back soon.',
  };
}

/** The window as the configuration document tells it. */
function documentedKeys(server) {
  const keys = { ...maintenanceKeys(server), ...documentKeys };
  return Object.fromEntries(Object.entries(keys).filter(([, value]) => value !== null));
}

function setWindow(server, start, end, keys = {}) {
  Object.assign(windowOf(server), { start, end });
  documentKeys = keys;
  server.gateway.broadcast('MMOF', maintenanceKeys(server));
}

function announce({ server, data }) {
  const start = server.clock.now() + integerOf(data, 'startsIn', -MAX_SECONDS, MAX_SECONDS);
  const keys = data.document ?? {};
  if (!isObject(keys)) throw new Refusal('"document" is not valid.');
  setWindow(server, start, start + integerOf(data, 'lasts', 1, MAX_SECONDS), keys);
}

module.exports = {
  controls: {
    maintenance: announce,
    endMaintenance: ({ server }) => setWindow(server, 0, 0),
  },
  documentedKeys,
};
