'use strict';

const { once } = require('node:events');
const http = require('node:http');
const path = require('node:path');

const { Tables } = require('../game/tables');
const { Accounts } = require('./accounts');
const { Chance } = require('./chance');
const { Clock } = require('./clock');
const { aesCodec, plainCodec } = require('./codec');
const defaultConfig = require('./default_config');
const { deploymentFor } = require('./deployment');
const { Features } = require('./features');
const { writeAtomically } = require('./files');
const { Gateway } = require('./gateway');
const { loadKeys } = require('./keys');
const { seedRobots } = require('./robots');
const { Store } = require('./store');
const { webHandler } = require('./web');

const HOST = '127.0.0.1';

/** What every handler and hook is given as `server`. */
class Server {
  #http = http.createServer();

  constructor(options) {
    this.options = options;
    this.keys = loadKeys(options.keysFile);
    this.codec = options.encrypts ? aesCodec(this.keys) : plainCodec;
    this.clock = new Clock(options.speed);
    this.chance = new Chance(options.seed);
    this.store = new Store(path.join(options.dataDir, 'store.json'));
    this.features = new Features();
    this.config = { ...defaultConfig, ...Object.fromEntries(this.features.table('config')) };
    this.accounts = new Accounts(this);
    this.tables = new Tables(this);
    // Socket.IO passes on what is not its own to the listeners that it finds, so this one comes first.
    this.#http.on('request', webHandler(this));
    this.gateway = new Gateway(this, this.#http);
  }

  /** The base address, ending in "/". */
  get url() {
    return `http://${HOST}:${this.#http.address().port}/`;
  }

  async start() {
    await once(this.#http.listen(this.options.port, HOST), 'listening');
    this.accounts.upgrade();
    seedRobots(this);
    this.features.seed(this);
    this.features.call('onStart', { server: this });
    writeAtomically(path.join(this.options.dataDir, 'deployment.json'), JSON.stringify(deploymentFor(this), null, 1));
  }

  /** Sends an event to a player who is online. `extra` holds further members of the message, such as "message". */
  pushTo(playerId, en, data, extra) {
    this.gateway.pushTo(playerId, en, data, extra);
  }
}

module.exports = { Server };
