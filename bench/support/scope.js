'use strict';

/**
 * Stands in for a test's context where the end-to-end support wants one: what it asks to run
 * `after` runs at `close`, newest first.
 */
class Scope {
  #cleanups = [];

  after(cleanup) {
    this.#cleanups.push(cleanup);
  }

  async close() {
    while (this.#cleanups.length) await this.#cleanups.pop()();
  }

  /** Runs `body` with a scope of its own, and closes it however the body ends. */
  static async run(body) {
    const scope = new Scope();
    try {
      return await body(scope);
    } finally {
      await scope.close();
    }
  }
}

module.exports = { Scope };
