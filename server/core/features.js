'use strict';

const fs = require('node:fs');
const path = require('node:path');

const FOLDER = path.join(__dirname, '../features');

/** The modules of features/, in the order of their names. README.md lists what one can export. */
class Features {
  #modules = new Map(
    fs.readdirSync(FOLDER).filter((file) => file.endsWith('.js')).sort()
      .map((file) => [path.basename(file, '.js'), require(path.join(FOLDER, file))]),
  );

  /** Every feature's entries of one kind, such as "requests". No two may claim a name. */
  table(kind) {
    const table = new Map();
    for (const [feature, module] of this.#modules) {
      for (const [name, entry] of Object.entries(module[kind] ?? {})) {
        if (table.has(name)) throw new Error(`${feature} repeats "${name}" in its ${kind}`);
        table.set(name, entry);
      }
    }
    return table;
  }

  /** Calls a hook of every feature that has it, and merges the objects that they give. */
  call(hook, context) {
    return Object.assign({}, ...[...this.#modules.values()].map((module) => module[hook]?.(context)));
  }

  /** Lets each feature fill the store, once in the store's life. */
  seed(server) {
    const seeded = server.store.section('seeded');
    for (const [feature, module] of this.#modules) {
      if (!module.seed || seeded.includes(feature)) continue;
      module.seed({ server });
      seeded.push(feature);
    }
  }
}

module.exports = { Features };
