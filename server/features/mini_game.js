'use strict';

const { Refusal } = require('../core/errors');
const { integerOf } = require('../core/input');

const ROW_LENGTH = 8;
const PAYOUT = 2;
const SUITS = new Map([['red', ['l', 'c']], ['black', ['f', 'k']]]);

function cardsOf(color) {
  return SUITS.get(color).flatMap((suit) => Array.from({ length: 13 }, (_, index) => `${suit}-${index + 1}`));
}

/** Shows as many red cards as black ones. A stake that was placed and never played is returned first. */
function wager({ server: { accounts, chance }, player, data, reply }) {
  const stake = integerOf(data, 'wager', 1);
  const extra = stake - (player.miniGame?.stake ?? 0);
  if (extra < 0) accounts.credit(player, -extra);
  else accounts.charge(player, extra);

  const row = chance.shuffled([...SUITS.keys()].flatMap((color) => chance.shuffled(cardsOf(color)).slice(0, ROW_LENGTH / 2)));
  player.miniGame = { stake, row };
  reply(row);
}

function play({ server, player, data: { color }, reply }) {
  if (!SUITS.has(color)) throw new Refusal('"color" is not valid.');
  if (!player.miniGame) throw new Refusal('Place your bet first.');
  const { stake, row } = player.miniGame;
  player.miniGame = null;

  const winCard = server.chance.pick(row);
  if (!cardsOf(color).includes(winCard)) return reply({ winCard, win_type: 'loss' });
  // Without "UC", which would give the result away before the card has turned.
  player.chips += PAYOUT * stake;
  return reply({ winCard, win_type: 'win', winAmount: PAYOUT * stake, totalChips: player.chips });
}

module.exports = {
  newAccount: () => ({ miniGame: null }),
  requests: { mini_wager: wager, mini_play: play },
};
