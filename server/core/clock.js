'use strict';

const { contain } = require('./errors');

/** The game's time, which runs `speed` times as fast as real time. */
class Clock {
  #origin = Date.now();
  #speed;

  constructor(speed) {
    this.#speed = speed;
  }

  /** Seconds since 1970. */
  now() {
    return (this.#origin + (Date.now() - this.#origin) * this.#speed) / 1000;
  }

  /** Gives a function that cancels the call. */
  after(seconds, work) {
    const timer = setTimeout(() => contain(work), (seconds * 1000) / this.#speed);
    return () => clearTimeout(timer);
  }
}

/** A time of the clock as the client reads dates. */
function dateText(seconds) {
  return new Date(seconds * 1000).toISOString();
}

module.exports = { Clock, dateText };
