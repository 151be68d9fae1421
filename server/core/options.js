'use strict';

const { randomInt } = require('node:crypto');
const path = require('node:path');
const { parseArgs } = require('node:util');

const MAX_PORT = 65_535;
const SEED_LIMIT = 2 ** 32;
const DEFAULT_DATA_DIR = path.join(__dirname, '../../build/server');

function parseOptions(args) {
  const text = { type: 'string' };
  const flag = { type: 'boolean' };
  const { values } = parseArgs({
    args,
    options: {
      port: text, 'data-dir': text, keys: text, seed: text, speed: text,
      'no-encryption': flag, 'no-notices': flag, 'no-daily-bonus': flag,
    },
  });

  function number(name, fallback, isValid) {
    const value = Number(values[name] ?? fallback);
    if (!isValid(value)) throw new Error(`--${name} cannot be ${values[name]}`);
    return value;
  }

  const dataDir = path.resolve(values['data-dir'] ?? DEFAULT_DATA_DIR);
  return {
    dataDir,
    keysFile: values.keys ?? path.join(dataDir, 'keys.json'),
    port: number('port', 0, (port) => Number.isInteger(port) && port >= 0 && port <= MAX_PORT),
    seed: number('seed', randomInt(SEED_LIMIT), Number.isInteger),
    speed: number('speed', 1, (speed) => Number.isFinite(speed) && speed > 0),
    encrypts: !values['no-encryption'],
    givesDailyBonus: !values['no-daily-bonus'],
    sendsNotices: !values['no-notices'],
  };
}

module.exports = { parseOptions };
