'use strict';

const BACK_COUNT = 8;

function loginReply({ player: { unlockedBacks, selectedDeckCard } }) {
  const deckCards = Array.from({ length: BACK_COUNT }, (_, index) => ({
    img: `backs/${index}.png`,
    usedOn: Number(unlockedBacks.includes(index)),
    selected: index === selectedDeckCard,
  }));
  return { deckCards, selectedDeckCard };
}

module.exports = {
  newAccount: () => ({ unlockedBacks: [0], selectedDeckCard: 0 }),
  loginReply,
};
