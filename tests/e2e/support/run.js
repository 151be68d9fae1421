'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const { OFFLINE, environment, program, temporaryFolder } = require('./client');

/**
 * Runs a program to its end, in a folder of its own that holds `deployment.json`.
 * `deployment` is that file's text, or settings to add to a sound one.
 */
function runToEnd(name, { deployment = {}, args = [], input = '' }) {
  const cwd = temporaryFolder();
  try {
    const text = typeof deployment === 'string' ? deployment : JSON.stringify({ ...OFFLINE, ...deployment });
    fs.writeFileSync(path.join(cwd, 'deployment.json'), text);
    // Of an option that is given twice, the last counts.
    const all = ['--deployment', 'deployment.json', '--data-dir', 'data', ...args];
    return spawnSync(program(name), all, { cwd, env: environment, input, encoding: 'utf8', timeout: 30_000 });
  } finally {
    fs.rmSync(cwd, { recursive: true });
  }
}

module.exports = { runToEnd };
