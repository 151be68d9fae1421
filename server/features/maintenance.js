'use strict';

const { dateText } = require('../core/clock');
const { integerOf } = require('../core/input');

const MAX_SECONDS = 30 * 24 * 60 * 60;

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

function setWindow(server, start, end) {
  Object.assign(windowOf(server), { start, end });
  server.gateway.broadcast('MMOF', maintenanceKeys(server));
}

function announce({ server, data }) {
  const start = server.clock.now() + integerOf(data, 'startsIn', 0, MAX_SECONDS);
  setWindow(server, start, start + integerOf(data, 'lasts', 1, MAX_SECONDS));
}

module.exports = {
  controls: {
    maintenance: announce,
    endMaintenance: ({ server }) => setWindow(server, 0, 0),
  },
  maintenanceKeys,
};
