'use strict';

const { createCipheriv, createDecipheriv } = require('node:crypto');
const { once } = require('node:events');
const { createRequire } = require('node:module');

const { eventually } = require('../../e2e/support/server');

const { io } = createRequire(require.resolve('../../../server/main.js'))('socket.io-client');

/** A bare connection to the server, for testing it without the game. */
class Peer {
  token = '';
  #deployment;
  #inbox = [];

  static async connect(t, server) {
    const peer = new Peer(server);
    t.after(() => peer.socket.close());
    await once(peer.socket, 'connect');
    return peer;
  }

  /** Connects and logs in; the reply's data is the peer's `player`. */
  static async guest(t, server, DeviceId = 'device') {
    const peer = await Peer.connect(t, server);
    await peer.logIn({ ult: 'guest', DeviceId });
    return peer;
  }

  constructor({ url, deployment }) {
    this.#deployment = deployment;
    this.socket = io(url, { transports: ['websocket'], reconnection: false, forceNew: true });
    this.socket.on('res', ({ data }) => {
      this.#inbox.push(deployment.isEncrypt ? JSON.parse(this.#crypt(createDecipheriv, Buffer.from(data, 'base64'))) : data);
    });
  }

  send(en, data = {}) {
    const envelope = { en, did: 'device', token: this.token, data };
    const encrypted = () => ({ data: this.#crypt(createCipheriv, JSON.stringify(envelope)).toString('base64') });
    this.socket.emit('req', this.#deployment.isEncrypt ? encrypted() : envelope);
  }

  /** Takes the oldest message of that name. */
  async next(en) {
    const message = await eventually(() => this.#inbox.find((candidate) => candidate.en === en));
    this.#inbox.splice(this.#inbox.indexOf(message), 1);
    return message;
  }

  request(en, data) {
    this.send(en, data);
    return this.next(en);
  }

  async logIn(data) {
    ({ token: this.token, data: this.player } = await this.request('GAME_LOGIN', data));
    return this.player;
  }

  #crypt(create, input) {
    const { EncKeyString: key, EncIvString: vector } = this.#deployment;
    const cipher = create(`aes-${key.length * 8}-cbc`, key, vector);
    return Buffer.concat([cipher.update(input), cipher.final()]);
  }
}

module.exports = { Peer };
