'use strict';

const assert = require('node:assert/strict');

/** A whole number above 0 from the environment, for the long runs of a test. */
function setting(name, fallback) {
  const value = Number(process.env[name] ?? fallback);
  assert.ok(Number.isInteger(value) && value > 0, `${name} must be a whole number above 0`);
  return value;
}

/** Repeatable chance from a seed: each call gives a number from 0 up to 1. */
function chanceFrom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32;
  };
}

module.exports = { chanceFrom, setting };
