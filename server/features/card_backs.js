'use strict';

const { Refusal } = require('../core/errors');
const { integerOf } = require('../core/input');

const BACK_COUNT = 8;

function loginReply({ player: { unlockedBacks, selectedDeckCard } }) {
  const deckCards = Array.from({ length: BACK_COUNT }, (_, index) => ({
    img: `backs/${index}.png`,
    usedOn: Number(unlockedBacks.includes(index)),
    selected: index === selectedDeckCard,
  }));
  return { deckCards, selectedDeckCard };
}

function unlockDeckCard({ player, data, reply }) {
  const deckCardIndex = integerOf(data, 'deckCardIndex', 0, BACK_COUNT - 1);
  if (!player.unlockedBacks.includes(deckCardIndex)) player.unlockedBacks.push(deckCardIndex);
  reply({ deckCardIndex });
}

function changeDeckCardIndex({ player, data, reply }) {
  const deckCardIndex = integerOf(data, 'deckCardIndex');
  if (!player.unlockedBacks.includes(deckCardIndex)) throw new Refusal('Unlock this card back first.');
  player.selectedDeckCard = deckCardIndex;
  reply({ deckCardIndex });
}

module.exports = {
  requests: { unlockDeckCard, changeDeckCardIndex },
  newAccount: () => ({ unlockedBacks: [0], selectedDeckCard: 0 }),
  loginReply,
};
