'use strict';

const fs = require('node:fs');
const path = require('node:path');

/** Gives `undefined` when there is no such file. A damaged one is an error, so that it is never overwritten. */
function readJson(file) {
  if (!fs.existsSync(file)) return undefined;
  const text = fs.readFileSync(file, 'utf8');
  try {
    return JSON.parse(text);
  } catch {
    // The parser's own message quotes the text, which may hold a key.
    throw new Error(`${file} is not JSON`);
  }
}

/** Replaces the file in one step, readable by its owner only. */
function writeAtomically(file, content) {
  const draft = `${file}.new`;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(draft, content, { mode: 0o600 });
  fs.renameSync(draft, file);
}

module.exports = { readJson, writeAtomically };
