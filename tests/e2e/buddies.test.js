'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { ENDLESS, startTableServer } = require('./support/table');
const { holdEmoji, talk } = require('./support/table_talk');

async function sendFriendRequest(client, { userName }) {
  await client.tap('buddies');
  await client.tap('addfriends');
  await client.tap('friendNameTxt');
  await client.type(userName);
  await client.tap({ screen: 'BuddiesUI', action: 'search' });
  await client.tap('viewProfile');
  await client.tap('addBuddy');
  await client.tap('closeProfile');
  await client.waitGone({ screen: 'ProfileUI' });
  await client.tap({ screen: 'BuddiesUI', action: 'close' });
}

async function inviteToNewTable(client, { userName }) {
  await client.tap('createTable');
  await client.tap({ screen: 'CreateTable', action: 'create' });
  await client.tap('friendBtnObj');
  await client.tap('inviteFriendField');
  await client.type(userName);
  await client.tap('SearchBtn');
  await client.tap('inviteOne');
  await client.tap({ screen: 'InviteUI', action: 'close' });
}

test('two players become buddies, meet at a table by invitation, and talk', async (t) => {
  // At the true pace, or a phrase would be gone before it is seen.
  const server = await startTableServer(t, { privateWait: ENDLESS }, { speed: 1 });
  await holdEmoji(server);
  const host = await server.guest();
  const friend = await server.guest();

  await sendFriendRequest(host, friend.player);
  await friend.waitFor({ name: 'msgTxt', text: new RegExp(`${host.player.userName} send you friend request`) });
  await friend.tap('acceptbuddyreq');
  await friend.waitGone({ screen: 'BuddyReqCell' });

  await inviteToNewTable(host, friend.player);
  await friend.tap('acceptinvitereq0');
  await host.waitFor({ cell: 'SPlayer', text: friend.player.userName });
  await friend.waitFor({ cell: 'SPlayer', text: host.player.userName });

  await talk(server, host, friend);
  await Promise.all([host.quit(), friend.quit()]);
  assert.equal(server.log, '');
});
