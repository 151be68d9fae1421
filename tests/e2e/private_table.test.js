'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');

const { ENDLESS, RESULT, leaveAfterGame, playGame, startTableServer, tableOf, waitForPhase } = require('./support/table');

test('two players meet at a private table by its code, and play two games', async (t) => {
  const server = await startTableServer(t, { privateWait: ENDLESS, cardsEach: 6 });
  const host = await server.guest();
  const friend = await server.guest();

  await host.tap('createTable');
  await host.tap({ screen: 'CreateTable', action: 'create' });
  const { text: code } = await host.waitFor({ name: 'privateTableTxt' });
  await host.waitFor({ text: /^Use Code, Invite your friends/ });

  // A robot takes the third seat once the friend has come.
  await server.control('game', { privateWait: 1 });
  await friend.tap('joinTable');
  await friend.tap('joinCodeField');
  await friend.type(code);
  await friend.tap({ screen: 'JoinTable', action: 'join' });
  await host.waitFor({ cell: 'SPlayer', text: friend.player.userName });
  await friend.waitFor({ cell: 'SPlayer', text: host.player.userName });
  await playGame(server, host, friend);

  const marks = (await friend.look({ screen: 'WinUI', text: 'Ready' })).length;
  await host.tap({ screen: 'WinUI', action: 'continue' });
  await friend.waitUntil({ screen: 'WinUI', text: 'Ready' }, 'to mark the host', (found) => found.length > marks);
  await friend.tap({ screen: 'WinUI', action: 'continue' });
  await waitForPhase(server, host, 'playing');
  await Promise.all([host.waitGone(RESULT), friend.waitGone(RESULT)]);
  await playGame(server, host, friend);

  await leaveAfterGame(server, friend);
  await host.waitGone({ cell: 'SPlayer', text: friend.player.userName });
  assert.equal((await tableOf(server, host)).code, code);
  await Promise.all([host.quit(), friend.quit()]);
  assert.equal(server.log, '');
});
