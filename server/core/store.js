'use strict';

const { createHash } = require('node:crypto');

const { contain } = require('./errors');
const { readJson, writeAtomically } = require('./files');

const SAVE_INTERVAL_MS = 1000;
const ID_LENGTH = 24;

/** All that outlasts a restart, in one JSON file. Change a section in place; it is saved by itself. */
class Store {
  #file;
  #data;
  #saved;

  constructor(file) {
    this.#file = file;
    this.#data = readJson(file) ?? { lastId: 0 };
    setInterval(() => contain(() => this.save()), SAVE_INTERVAL_MS).unref();
  }

  section(name, initial = []) {
    return (this.#data[name] ??= initial);
  }

  /** An id that this store has never given. */
  newId() {
    return createHash('sha256').update(String(++this.#data.lastId)).digest('hex').slice(0, ID_LENGTH);
  }

  save() {
    const text = JSON.stringify(this.#data, null, 1);
    if (text === this.#saved) return;
    writeAtomically(this.#file, text);
    this.#saved = text;
  }
}

module.exports = { Store };
