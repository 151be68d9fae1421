'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const test = require('node:test');

const { temporaryFolder } = require('./support/client');
const { runToEnd } = require('./support/run');
const { Server } = require('./support/server');

const KEY = 'secret-key-16-ch';

const refusals = [
  ['a missing file', { args: ['--deployment', 'nowhere.json'] }, /cannot read .*nowhere\.json/],
  ['malformed JSON', { deployment: `{"EncKeyString": "${KEY}` }, /deployment\.json.*JSON object/],
  ['a list for a file', { deployment: '[]' }, /JSON object/],
  ['no servers', { deployment: { _server_urls: undefined } }, /_server_urls must be given/],
  ['no chosen server', { deployment: { _server: undefined } }, /_server must be given/],
  ['a server beyond the list', { deployment: { _server: 1 } }, /_server must be the index/],
  ['a negative server', { deployment: { _server: -1 } }, /_server must be 0, 1 or 2/],
  ['a server that is no web address', { deployment: { _server_urls: ['file:///etc/'] } }, /http or https/],
  ['a setting of the wrong type', { deployment: { isDebugLog: 'yes' } }, /isDebugLog must be true or false/],
  ['encryption without a key', { deployment: { isEncrypt: true } }, /EncKeyString must be 16, 24 or 32/],
  ['a key of the wrong length', { deployment: { EncKeyString: `${KEY}x`, EncIvString: KEY } }, /EncKeyString/],
  ['a vector of the wrong length', { deployment: { EncKeyString: KEY, EncIvString: KEY + KEY } }, /EncIvString/],
  ['an unwritable data folder', { args: ['--data-dir', 'deployment.json/data'] }, /cannot write/],
  ["an option that is the driver's", { args: ['--speed', '2'] }, /speed/],
];

for (const [fault, setup, cause] of refusals) {
  test(`${fault} ends the start with one line and status 2`, () => {
    const { status, stderr } = runToEnd('zorvat', setup);
    assert.match(stderr, /^[^\n]+\n$/);
    assert.match(stderr, cause);
    assert.ok(!stderr.includes(KEY), 'the key is not shown');
    assert.equal(status, 2);
  });
}

// The templates come compiled in the program, so a first start has none to compile.
test('a first start reaches the lobby without compiling a template', async (t) => {
  const server = await Server.start(t, { speed: 4 });
  const cache = temporaryFolder();
  const client = await server.guest({ env: { XDG_CACHE_HOME: cache } });
  await client.waitFor({ screen: 'DashboardUI', enabled: true });
  const compiled = fs.readdirSync(cache, { recursive: true }).filter((file) => file.endsWith('.qmlc'));
  assert.deepEqual(compiled, []);
});
