'use strict';

const assert = require('node:assert/strict');

// Several scripts, emoji and markup. Typing goes key by key, so thousands of characters are left to the screen tests.
const TYPED = `ਸਤ ਸ੍ਰੀ ਅਕਾਲ, नमस्ते, 你好, こんにちは, 안녕 🎉 <b>"hi"</b> <size=90>&amp; \\n ${'Well played, everyone! '.repeat(12)}`;

/** Makes emoji stay. To be called before a client starts. */
async function holdEmoji(server) {
  await server.control('config', { emojiAutoDestorySec: 600 });
}

async function exchangePhrase(sender, receiver) {
  await sender.tap('chatBtnObj');
  const [phrase, bubble] = await Promise.all([sender.tap('chatRender'), receiver.waitFor('chatText')]);
  assert.equal(bubble.text, phrase.text);
}

async function exchangeTypedText(sender, receiver) {
  await sender.tap('customChat');
  await sender.tap('chatInputField');
  await sender.type(TYPED);
  await sender.tap('onChatSend');
  await receiver.waitFor({ name: 'customChatCount', text: '1' });
  await receiver.tap('customChat');
  for (const client of [sender, receiver]) {
    const { text } = await client.waitFor({ cell: 'ChatBubble', name: 'message' });
    assert.equal(text.split(' \n')[0], TYPED);
    await client.tap({ screen: 'CustomChatUI', action: 'close' });
  }
}

async function exchangeEmoji(sender, receiver) {
  await sender.tap('emojiBtnObj');
  await sender.tap('sendEmoji');
  const { text } = await sender.waitFor({ text: /^Emoji\// });
  await receiver.waitFor({ text });
}

async function exchangeGift(server, sender, receiver) {
  const chips = async () => (await server.control('account', { id: sender.player._id })).chips;
  const before = await chips();
  await sender.tap('giftBtn');
  await sender.tap('300');
  await sender.tap('all');
  await receiver.waitFor('Gifts/2');
  assert.equal(await chips(), before - 300);
}

/** Two clients at one table send each other a phrase, typed text, an emoji and a gift. */
async function talk(server, one, other) {
  await exchangePhrase(one, other);
  await exchangeTypedText(other, one);
  await exchangeEmoji(one, other);
  await exchangeGift(server, other, one);
}

module.exports = { holdEmoji, talk };
