'use strict';

const socketIo = require('socket.io');

const { Refusal, contain, refusalFor } = require('./errors');
const { isObject } = require('./input');
const { randomText } = require('./keys');

/** The requests that need no login. */
const OPEN_REQUESTS = ['GAME_LOGIN', 'saveFirebaseTokenId'];
const TOKEN_LENGTH = 48;
/** How many of the latest requests and heartbeats are kept with the moment they came in. */
const ARRIVALS_KEPT = 200;

const monotonicMs = () => Number(process.hrtime.bigint()) / 1e6;

/** The Socket.IO side: who is on which link, requests in, replies and pushes out. */
class Gateway {
  #server;
  #handlers;
  #io;
  /** The link of each player who is online, by id. A link's `data` holds its player and token. */
  #links = new Map();
  /**
   * The latest requests, oldest first: `{en, at}`, with `at` in milliseconds of the system's monotonic clock.
   * A heartbeat comes as `en` "hb".
   */
  #arrivals = [];
  /** Socket.IO links, logged in or not: how many are open, and how many have opened since the start. */
  #linkCount = { open: 0, opened: 0 };
  /** Requests, by name, that get no answer (null) or this refusal, as a server that is stuck or has moved on. */
  #withheld = new Map();
  /** How many of the next attempts fail, and how: `refuse` or `drop`. */
  #failing = { count: 0, how: 'refuse' };
  /** Seconds of the server's clock that each handshake and each login's reply are held, as over a slow network. */
  #lag = { handshake: 0, login: 0 };

  constructor(server, http) {
    this.#server = server;
    this.#handlers = server.features.table('requests');
    this.#io = new socketIo.Server(http, {
      serveClient: false,
      transports: ['websocket'],
      // Only a web page names an origin.
      allowRequest: (request, answer) => answer(null, !request.headers.origin && !this.#fails('refuse')),
    });
    this.#io.use((link, next) => (this.#lag.handshake > 0 ? this.#server.clock.after(this.#lag.handshake, next) : next()));
    this.#io.on('connection', (link) => {
      this.#linkCount.open += 1;
      this.#linkCount.opened += 1;
      link.on('hb', () => {
        this.#arrived('hb', monotonicMs());
        link.emit('hb', {});
      });
      link.on('req', (payload) => this.#serve(link, payload, monotonicMs()));
      link.on('disconnect', () => {
        this.#linkCount.open -= 1;
        this.#logOut(link);
      });
      // As a failing network would, once the game has been told that the link is open.
      if (this.#fails('drop')) link.conn.close();
    });
  }

  /** For tests of what the client keeps open, such as nothing during maintenance. */
  links() {
    return { ...this.#linkCount };
  }

  /** The next `count` attempts are refused at their upgrade, or dropped as soon as their handshake is done. */
  failLinks(count, how) {
    this.#failing = { count, how };
  }

  /** Holds each later handshake, and each later login's reply, for that many seconds. */
  slowLinks(lag) {
    this.#lag = lag;
  }

  #fails(how) {
    if (this.#failing.count === 0 || this.#failing.how !== how) return false;
    this.#failing.count -= 1;
    return true;
  }

  /** For benchmarks, which hold the moments against those of the client, and for tests of the heartbeat. */
  arrivals() {
    return this.#arrivals;
  }

  /** `answer` "none" leaves requests of this name unanswered, "refusal" refuses them with `message`; nothing serves them. */
  withhold(en, answer, message = 'Not now.') {
    if (typeof en !== 'string') throw new Refusal('"en" is not valid.');
    if (answer === undefined) return this.#withheld.delete(en);
    if (!['none', 'refusal'].includes(answer)) throw new Refusal('"answer" is not valid.');
    this.#withheld.set(en, answer === 'none' ? null : String(message));
    return true;
  }

  #arrived(en, at) {
    this.#arrivals.push({ en, at });
    if (this.#arrivals.length > ARRIVALS_KEPT) this.#arrivals.shift();
  }

  isOnline(playerId) {
    return this.#links.has(playerId);
  }

  pushTo(playerId, en, data, extra) {
    this.#send(this.#links.get(playerId), en, data, extra);
  }

  broadcast(en, data, extra) {
    this.#send(this.#io, en, data, extra);
  }

  /** Drops an online player's link as a failing network would. */
  cut(playerId) {
    const link = this.#links.get(playerId);
    link.conn.close();
    this.#logOut(link);
  }

  /** Makes the link the player's only one, and gives the token that its requests must carry. */
  logIn(link, player) {
    if (link.data.player === player) return link.data.token;
    this.#logOut(link);
    const earlier = this.#links.get(player._id);
    if (earlier) {
      this.#send(earlier, 'multiLogin', {}, { message: 'Your account was opened on another device.' });
      this.#logOut(earlier);
    }
    link.data = { player, token: randomText(TOKEN_LENGTH) };
    this.#links.set(player._id, link);
    return link.data.token;
  }

  #logOut(link) {
    const { player } = link.data;
    if (!player) return;
    link.data = {};
    this.#links.delete(player._id);
    contain(() => this.#server.features.call('onDisconnect', { server: this.#server, player }));
  }

  async #serve(link, payload, at) {
    let en = '';
    try {
      const envelope = this.#open(payload);
      en = envelope.en;
      this.#arrived(en, at);
      if (this.#withheld.has(en)) {
        const refusal = this.#withheld.get(en);
        if (refusal === null) return;
        throw new Refusal(refusal);
      }
      if (en === 'GAME_LOGIN' && this.#lag.login > 0) {
        await new Promise((resolve) => this.#server.clock.after(this.#lag.login, resolve));
        if (link.disconnected) return;
      }
      await this.#handlerFor(link, envelope)({
        server: this.#server,
        link,
        player: link.data.player,
        data: envelope.data,
        reply: (data, extra) => this.#send(link, en, data, extra),
        push: (event, data, extra) => this.#send(link, event, data, extra),
      });
    } catch (error) {
      this.#send(link, en, {}, { status: 'error', message: refusalFor(error).message });
    }
  }

  #open(payload) {
    try {
      const envelope = this.#server.codec.decodeRequest(payload);
      if (typeof envelope.en === 'string' && isObject(envelope.data)) return envelope;
    } catch {
      // Refused below, like any other payload that is no envelope.
    }
    throw new Refusal('The request could not be read.');
  }

  #handlerFor(link, { en, token }) {
    const isLoggedIn = link.data.player && token === link.data.token;
    if (!isLoggedIn && !OPEN_REQUESTS.includes(en)) throw new Refusal('Please log in again.');
    if (!this.#handlers.has(en)) throw new Refusal(`Unknown request "${en}".`);
    return this.#handlers.get(en);
  }

  #send(target, en, data = {}, extra = {}) {
    target?.emit('res', { data: this.#server.codec.encode({ en, status: 'success', message: '', data, ...extra }) });
  }
}

module.exports = { Gateway };
