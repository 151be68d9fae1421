'use strict';

const { integerOf } = require('../core/input');

const SEAT_RANGE = [3, 6];
const DECK_RANGE = [1, 2];
/** Keeps every pot and balance an exact number. */
const MAX_BOOT = 1e12;

/** The table that a request asks for. */
function tableOptionsOf(data) {
  return {
    seats: integerOf(data, 'ms', ...SEAT_RANGE),
    boot: integerOf(data, 'bv', 1, MAX_BOOT),
    decks: 'deck' in data ? integerOf(data, 'deck', ...DECK_RANGE) : 1,
    isQuick: data.isQuick === 1,
  };
}

module.exports = { tableOptionsOf };
