'use strict';

const { Refusal } = require('../core/errors');

const UNLOCK_SECONDS = 24 * 3600;
const RENEWAL_SECONDS = 3600;
const EMOJI_PER_PACK = 12;

const CHAT_PACKS = Object.entries({
  Friendly: ['Hello, everyone!', 'Good luck!', 'Well played!', 'Thank you!', 'Sorry!', 'Good game!'],
  Cheeky: ['Is that all you have?', 'A present for you!', 'Pick them all up!', 'Too easy!', 'Nice collection!', 'Catch me if you can!'],
  Dramatic: ['Not again!', 'Why always me?', 'Who dealt this?', 'I saw that coming.', 'Have mercy!', 'What a comeback!'],
  Speedy: ['Your turn!', 'Hurry up, please!', 'Tick tock...', 'Still there?', 'Be right back.', 'One more game?'],
}).map(([title, text], index) => ({ _id: `chat-${index}`, title, coins: 0, text }));

const EMOJI_PACKS = [0, 1, 2, 3].map((index) => (
  { _id: `emoji-${index}`, start: index * EMOJI_PER_PACK, end: (index + 1) * EMOJI_PER_PACK }));

function asSeenBy({ server, player }, pack) {
  const isPurchased = player.ownedPacks.includes(pack._id);
  const expireIn = Math.max(0, Math.ceil((player.packsUntil[pack._id] ?? 0) - server.clock.now()));
  return { ...pack, activated: isPurchased || expireIn > 0, isPurchased, expireIn, enableTimeInSeconds: RENEWAL_SECONDS };
}

const listFor = (context, packs) => packs.map((pack) => asSeenBy(context, pack));

function unlock(request, packs, id) {
  const pack = packs.find(({ _id }) => _id === id);
  if (!pack) throw new Refusal('This pack is no longer available.');
  request.player.packsUntil[id] = request.server.clock.now() + UNLOCK_SECONDS;
  request.reply(asSeenBy(request, pack));
}

module.exports = {
  newAccount: () => ({ ownedPacks: [CHAT_PACKS[0]._id, EMOJI_PACKS[0]._id], packsUntil: {} }),
  // The table's pickers never ask for the lists.
  onLogin(context) {
    context.push('buyEmoji', listFor(context, EMOJI_PACKS));
    context.push('buyChat', listFor(context, CHAT_PACKS));
  },
  requests: {
    // The emoji go first, since the store opens on the reply.
    buyChat(request) {
      request.push('buyEmoji', listFor(request, EMOJI_PACKS));
      request.reply(listFor(request, CHAT_PACKS));
    },
    selectedChatPack: (request) => unlock(request, CHAT_PACKS, request.data.chatPackId),
    selectedEmojiPack: (request) => unlock(request, EMOJI_PACKS, request.data.emojiPackId),
  },
};
