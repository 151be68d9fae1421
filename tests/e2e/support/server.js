'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const { setTimeout: sleep } = require('node:timers/promises');

const { Client, own, temporaryFolder } = require('./client');

const MAIN = path.join(__dirname, '../../../server/main.js');
const TIMEOUT_MS = 30_000;
const POLL_MS = 40;

/** Asks until the answer is truthy, and gives it. */
async function eventually(ask) {
  const deadline = Date.now() + TIMEOUT_MS;
  while (Date.now() < deadline) {
    const answer = await ask();
    if (answer) return answer;
    await sleep(POLL_MS);
  }
  throw new Error(`Waited in vain for ${ask}`);
}

/** When the latest of the server's `arrivals` came in; 0 before any. */
const lastAt = (arrivals) => arrivals.at(-1)?.at ?? 0;

/** A running local game server with a store of its own. */
class Server {
  /** Empty unless the server met a fault of its own. */
  log = '';
  dataDir = temporaryFolder();
  #test;
  #speed;
  #args;
  #process;
  #closed;
  #kept = [];

  /** Ends with the test `t`. Its clients run at the same `speed`. */
  static async start(t, options) {
    const server = new Server(t, options);
    await server.start();
    // No video after a game, unless the test asks for it.
    await server.keep('adChances', { WR: 0 });
    return server;
  }

  constructor(t, { encryption = true, notices = false, dailyBonus = false, seed = 1, speed = 1 } = {}) {
    this.#test = t;
    this.#speed = speed;
    this.#args = [`--data-dir=${this.dataDir}`, `--seed=${seed}`, `--speed=${speed}`, ...(encryption ? [] : ['--no-encryption'])];
    if (!dailyBonus) this.#args.push('--no-daily-bonus');
    if (!notices) this.#args.push('--no-notices');
    t.after(async () => {
      await this.stop();
      fs.rmSync(this.dataDir, { recursive: true, force: true });
    });
  }

  /** After a stop, it comes back on the same port. */
  async start() {
    const port = this.url ? new URL(this.url).port : 0;
    this.#process = own(spawn(process.execPath, [MAIN, `--port=${port}`, ...this.#args]));
    this.#closed = once(this.#process, 'close');
    this.#process.stderr.setEncoding('utf8').on('data', (text) => (this.log += text));
    const line = await readline.createInterface({ input: this.#process.stdout })[Symbol.asyncIterator]().next();
    if (line.done) {
      await this.#closed;
      throw new Error(`The server did not start: ${this.log}`);
    }
    this.url = line.value;
    this.deployment = JSON.parse(fs.readFileSync(path.join(this.dataDir, 'deployment.json')));
  }

  async stop() {
    this.#process.kill();
    await this.#closed;
  }

  /** A stop forgets what the controls changed; a restart brings back what these kept. */
  async restart() {
    await this.stop();
    await this.start();
    for (const [name, data] of this.#kept) await this.control(name, data);
  }

  /** Runs a control now and again after every restart. */
  keep(name, data) {
    this.#kept.push([name, data]);
    return this.control(name, data);
  }

  /** Runs one of the controls that server/README.md lists, and gives its answer. */
  async control(name, data = {}) {
    // A kept connection would be dead after a restart.
    const headers = { connection: 'close' };
    const response = await fetch(`${this.url}control/${name}`, { method: 'POST', headers, body: JSON.stringify(data) });
    const answer = await response.json();
    if (!response.ok) throw new Error(`${name} was refused: ${answer.message}\n${this.log}`);
    return answer;
  }

  /** Starts a game against this server. `deployment` holds settings to add; the other options are `Client`'s. */
  client({ deployment, ...options } = {}) {
    // A promotion covers the lobby by chance, so a test that wants one passes the service's address itself.
    const settings = { ...this.deployment, promotionalOfferURL: '', ...deployment };
    return new Client(this.#test, { speed: this.#speed, ...options, deployment: settings });
  }

  /** A game that has logged in as a new guest, with the account as its `player`. Start guests one after another. */
  async guest(options) {
    const others = (await this.control('online')).map((player) => player._id);
    const client = this.client(options);
    await client.tap({ screen: 'LoginUI', action: 'guest' });
    client.player = await this.waitOnline((player) => !others.includes(player._id));
    await client.waitGone({ screen: 'LoginUI' });
    return client;
  }

  /** A player who has logged in once, and whose game is not running: the next start in its `dataDir` logs in by itself. */
  async returningPlayer() {
    const first = await this.guest();
    await first.quit();
    await eventually(async () => (await this.control('links')).open === 0);
    return first;
  }

  /** Gives the account of a player who is logged in, once there is one that is wanted. */
  waitOnline(isWanted = () => true) {
    return eventually(async () => (await this.control('online')).find(isWanted));
  }
}

module.exports = { Server, eventually, lastAt };
