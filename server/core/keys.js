'use strict';

const { randomBytes } = require('node:crypto');

const { readJson, writeAtomically } = require('./files');

const KEY_LENGTHS = [16, 24, 32];
const VECTOR_LENGTH = 16;

function randomText(length) {
  return randomBytes(length / 2).toString('hex');
}

/** The key, the vector and the web services' token, under their names in a deployment file. Made on first use. */
function loadKeys(file) {
  const stored = readJson(file);
  const keys = { EncKeyString: randomText(32), EncIvString: randomText(VECTOR_LENGTH), token: randomText(32), ...stored };
  if (!KEY_LENGTHS.includes(Buffer.byteLength(keys.EncKeyString)) || Buffer.byteLength(keys.EncIvString) !== VECTOR_LENGTH) {
    throw new Error(`${file} must hold a key of 16, 24 or 32 characters and a vector of 16`);
  }
  if (!stored) writeAtomically(file, JSON.stringify(keys, null, 1));
  return keys;
}

module.exports = { loadKeys, randomText };
