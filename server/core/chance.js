'use strict';

const { createHash } = require('node:crypto');

/** Random draws that repeat for a seed. Not for secrets. */
class Chance {
  #seed;
  #draws = 0;

  constructor(seed) {
    this.#seed = seed;
  }

  /** From 0 up to, but without, 1. */
  fraction() {
    return createHash('sha256').update(`${this.#seed}:${this.#draws++}`).digest().readUInt32BE() / 2 ** 32;
  }

  /** A whole number; both limits can be drawn. */
  between(min, max) {
    return min + Math.floor(this.fraction() * (max - min + 1));
  }

  pick(items) {
    return items[this.between(0, items.length - 1)];
  }

  shuffled(items) {
    const rest = [...items];
    return items.map(() => rest.splice(this.between(0, rest.length - 1), 1)[0]);
  }
}

module.exports = { Chance };
