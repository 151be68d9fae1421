'use strict';

/** The pace of a table, in seconds, fitted to the client's animations. Tests change these with the `game` control. */
const DEFAULT_SETTINGS = {
  // Before robots sit down, and between two of them.
  publicWait: 1,
  privateWait: 30,
  quickPrivateWait: 5,
  robotGap: 0.2,

  countdown: 3,
  boot: 2,
  dealPerCard: 0.1,
  afterDeal: 1.6,
  robotThinking: 0.7,
  afterThrow: 0.3,
  trickShown: 1.1,
  afterTrick: 1,
  afterPlayAgain: 0.6,

  // Null leaves these to the configuration's STT and NRT.
  turn: null,
  result: null,

  // Null leaves these to the table.
  seats: null,
  decks: null,
  cardsEach: null,
  hands: null,
};

module.exports = { DEFAULT_SETTINGS };
