'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { once } = require('node:events');
const http = require('node:http');
const https = require('node:https');
const { test } = require('node:test');

const { Client } = require('./support/client');
const { eventually } = require('./support/server');

const HOST = '127.0.0.1';

async function portOf(t, server) {
  await once(server.listen(0, HOST), 'listening');
  t.after(() => server.close());
  return server.address().port;
}

/** Its certificate is right in everything but its signer. `reached` lists what got through. */
async function selfSignedServer(t) {
  const pem = execFileSync('openssl', [
    'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', '-',
    '-subj', `/CN=${HOST}`, '-addext', `subjectAltName=IP:${HOST}`,
  ], { stdio: 'pipe' });
  const reached = [];
  const note = (request) => {
    reached.push(request.url);
    request.socket.destroy();
  };
  const server = https.createServer({ key: pem, cert: pem }, note).on('upgrade', note);
  return { port: await portOf(t, server), reached };
}

async function expectRefusal(t, url, server, complaint) {
  const client = new Client(t, { deployment: { _server_urls: [url], _server: 0 } });
  await eventually(() => complaint.test(client.log) || server.reached.length > 0);
  assert.match(client.log, complaint);
  assert.deepEqual(server.reached, []);
  await client.quit();
}

test('a self-signed HTTPS server is refused', async (t) => {
  const server = await selfSignedServer(t);
  await expectRefusal(t, `https://${HOST}:${server.port}/`, server, /Choose Server Error .*self-signed/);
});

test('a self-signed WSS server is refused', async (t) => {
  const server = await selfSignedServer(t);
  const config = JSON.stringify({ host: HOST, port: server.port, proto: 'https', IS_DEV_MODE: true });
  const port = await portOf(t, http.createServer((_, response) => response.end(config)));
  await expectRefusal(t, `http://${HOST}:${port}/`, server, /Cannot connect: .*self-signed/);
});
