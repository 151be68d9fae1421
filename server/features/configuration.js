'use strict';

const { Content } = require('../core/web');
const { documentedKeys } = require('./maintenance');

function getConfig({ server }) {
  const { hostname, port } = new URL(server.url);
  const { encrypts } = server.options;
  const document = { host: hostname, port, proto: 'http', IS_DEV_MODE: !encrypts, ...server.config, ...documentedKeys(server) };
  return encrypts ? new Content('.txt', server.codec.encode(document)) : document;
}

module.exports = {
  routes: {
    'GET /getConfig': getConfig,
    'GET /ping': () => new Content('.txt', 'pong'),
  },
  controls: {
    config: ({ server, data }) => Object.assign(server.config, data),
  },
};
