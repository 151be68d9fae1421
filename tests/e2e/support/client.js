'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const { setTimeout: sleep } = require('node:timers/promises');
const { isDeepStrictEqual } = require('node:util');

const TIMEOUT_MS = 30_000;
const POLL_MS = 40;
const LOG_TAIL_LINES = 30;
const TROUBLE = /Sanitizer|runtime error:|Handler failed|Unhandled button|QML warning|\.qml:\d+/;

/** Enough to start with; nothing listens at this address. */
const OFFLINE = { _server_urls: ['http://127.0.0.1:9/'], _server: 0 };

/** A player who has answered the consent form, rated the game and switched off every ad but rewarded videos. */
const UNDISTURBED = '[General]\nADS=NO\nrate=1\ntestConsent=given\n';

const environment = { ...process.env, QT_QPA_PLATFORM: process.env.ZORVAT_PLATFORM ?? 'offscreen' };
// The web view's sandbox refuses to start as root.
if (process.getuid() === 0) environment.QTWEBENGINE_DISABLE_SANDBOX = '1';

function program(name) {
  return path.resolve(process.env.ZORVAT_BUILD ?? path.join(__dirname, '../../../build/dev'), name);
}

/** What a run that a signal stops must still remove: its tests' own cleanup never runs then. */
const folders = new Set();
const children = new Set();

function temporaryFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvat-'));
  folders.add(folder);
  return folder;
}

/** Ends with this process, however that ends. */
function own(child) {
  children.add(child);
  child.once('close', () => children.delete(child));
  return child;
}

function removeLeftovers() {
  // Nothing may write into a folder once it is gone.
  for (const child of children) child.kill('SIGKILL');
  for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true });
  folders.clear();
}

process.once('exit', removeLeftovers);
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.once(signal, () => {
    removeLeftovers();
    // Ends as the signal would have ended it.
    process.kill(process.pid, signal);
  });
}

/**
 * A match is an action, name, card or whole text; an object of wanted fields, whose values may be
 * regular expressions; or a function of an item.
 */
function matches(item, match) {
  if (typeof match === 'function') return match(item);
  if (typeof match === 'string') return [item.action, item.name, item.card, item.text].includes(match);
  return Object.entries(match).every(([field, wanted]) =>
    wanted instanceof RegExp ? wanted.test(item[field]) : item[field] === wanted);
}

function describe(match) {
  if (typeof match === 'function') return String(match);
  return JSON.stringify(match, (_, value) => (value instanceof RegExp ? String(value) : value));
}

/** One player's running game. */
class Client {
  log = '';
  #process;
  #closed;
  #answers;

  /**
   * Ends with the test `t`. Pass an earlier client's `dataDir` to come back as the same player;
   * `env` adds to the game's environment;
   * `prompts` lets in the consent form, banners, full-screen ads and the review prompt;
   * the other options (`speed`, `seed`, `size`) are the driver's.
   */
  constructor(t, { deployment = OFFLINE, dataDir, env, prompts = false, ...options } = {}) {
    this.folder = temporaryFolder();
    this.dataDir = dataDir ?? path.join(this.folder, 'data');
    if (!dataDir && !prompts) {
      fs.mkdirSync(this.dataDir);
      fs.writeFileSync(path.join(this.dataDir, 'settings.ini'), UNDISTURBED, { mode: 0o600 });
    }
    const file = path.join(this.folder, 'deployment.json');
    fs.writeFileSync(file, JSON.stringify(deployment));

    const args = Object.entries({ deployment: file, 'data-dir': this.dataDir, ...options });
    /** When the game was started, in milliseconds of the system's monotonic clock, as the driver gives its moments. */
    this.startedAt = Number(process.hrtime.bigint()) / 1e6;
    this.#process = own(spawn(program('zorvat-drive'), args.map(([name, value]) => `--${name}=${value}`), { env: { ...environment, ...env } }));
    this.#closed = once(this.#process, 'close');
    this.#answers = readline.createInterface({ input: this.#process.stdout })[Symbol.asyncIterator]();
    this.#process.stderr.setEncoding('utf8').on('data', (text) => (this.log += text));
    // A game that has ended is reported by its missing answer.
    this.#process.stdin.on('error', () => {});

    t.after(async () => {
      this.#process.kill('SIGKILL');
      await this.#closed;
      fs.rmSync(this.folder, { recursive: true, force: true });
    });
  }

  get pid() {
    return this.#process.pid;
  }

  /** Sends one command and gives its answer; throws when it is refused. */
  async send(command) {
    this.#process.stdin.write(`${JSON.stringify(command)}\n`);
    const line = await this.#inTime(this.#answers.next());
    if (line.done) throw this.#failure(`The game crashed or hung on ${JSON.stringify(command)}`);
    const answer = JSON.parse(line.value);
    if (!answer.ok) throw this.#failure(`${JSON.stringify(command)} was refused: ${answer.error}`);
    return answer;
  }

  /** The items in sight, back to front; all of them without a match. */
  async look(match = {}) {
    const { items } = await this.send({ do: 'look' });
    return items.filter((item) => matches(item, match));
  }

  /** Gives the frontmost match. */
  waitFor(match, timeout = TIMEOUT_MS) {
    return this.#poll(match, 'to show', timeout, (found) => found.at(-1));
  }

  async waitGone(match, timeout = TIMEOUT_MS) {
    await this.#poll(match, 'to go', timeout, (found) => found.length === 0);
  }

  /** Waits until `resultOf` makes something of the matches, and gives that. `goal` is for the failure's message. */
  waitUntil(match, goal, resultOf) {
    return this.#poll(match, goal, TIMEOUT_MS, resultOf);
  }

  /** Taps the frontmost enabled match once it has stopped moving, and gives it. */
  async tap(match, { count = 1, timeout = TIMEOUT_MS } = {}) {
    let before;
    const item = await this.#poll(match, 'to be enabled and at rest', timeout, (found) => {
      const now = found.findLast((candidate) => candidate.enabled);
      const atRest = isDeepStrictEqual(now?.rect, before?.rect);
      before = now;
      return atRest && now;
    });
    await this.send({ do: 'tap', x: item.at[0], y: item.at[1], count });
    return item;
  }

  async type(text) {
    await this.send({ do: 'type', text });
  }

  async back() {
    await this.send({ do: 'key', key: 'back' });
  }

  async shot(file) {
    await this.send({ do: 'shot', path: file });
  }

  /** Ends the game as the system would, with no chance to tidy up. */
  async kill() {
    this.#process.kill('SIGKILL');
    await this.#closed;
  }

  /** Waits for the game to end by itself, and gives its status and signal. */
  ended() {
    return this.#inTime(this.#closed);
  }

  /** Throws unless the whole run was clean. */
  async quit() {
    await this.send({ do: 'quit' });
    const [status, signal] = await this.#inTime(this.#closed);
    if (status !== 0) throw this.#failure(`The game ended with ${signal ?? `status ${status}`}`);
    this.expectCalm();
  }

  /** Throws if the game has logged a crash, a sanitizer's report, a failed or missing handler or a QML warning. */
  expectCalm() {
    const trouble = this.log.split('\n').find((line) => TROUBLE.test(line));
    if (trouble) throw this.#failure(`The game logged: ${trouble}`);
  }

  async #poll(match, goal, timeout, resultOf) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const items = await this.look();
      const result = resultOf(items.filter((item) => matches(item, match)));
      if (result) return result;
      if (Date.now() > deadline) {
        const sight = items.map(({ rect, at, ...item }) => JSON.stringify(item, (_, value) => (value === '' ? undefined : value)));
        throw this.#failure(`Waited in vain for ${describe(match)} ${goal}. On screen:\n${sight.join('\n')}`);
      }
      await sleep(POLL_MS);
    }
  }

  /** Killing a game that hangs settles whatever waits for it. */
  #inTime(promise) {
    const timer = setTimeout(() => this.#process.kill('SIGKILL'), TIMEOUT_MS);
    return promise.finally(() => clearTimeout(timer));
  }

  #failure(message) {
    return new Error(`${message}\nEnd of the log:\n${this.log.split('\n').slice(-LOG_TAIL_LINES).join('\n')}`);
  }
}

module.exports = { Client, OFFLINE, environment, own, program, temporaryFolder };
