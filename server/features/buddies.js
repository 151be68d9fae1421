'use strict';

const { areFriends, befriend, buddiesOf, eitherBlocks, entryOf, exclude, include, playersOf } = require('../buddies/friends');
const { Refusal } = require('../core/errors');
const { textOf } = require('../core/input');

const ROBOT_ANSWER_SECONDS = 3;
const MAX_SEARCH_RESULTS = 30;
const FIRST_BUDDIES = 2;
const FIRST_REQUESTS = 2;

function accept(server, player, sender) {
  befriend(player, sender);
  for (const [one, other] of [[player, sender], [sender, player]]) {
    exclude(one.requesters, other);
    server.pushTo(one._id, 'updateFriendCount', { friendCount: one.friends.length, newFriendId: other._id });
  }
}

function answerAsRobot(server, robot) {
  server.clock.after(ROBOT_ANSWER_SECONDS, () => {
    for (const sender of playersOf(server, robot.requesters)) accept(server, robot, sender);
  });
}

function addBuddy(server, player, other) {
  if (areFriends(player, other)) throw new Refusal('You are buddies already.');
  if (eitherBlocks(player, other)) throw new Refusal('You cannot send this player a request.');
  if (player.requesters.includes(other._id)) {
    accept(server, player, other);
  } else if (!other.requesters.includes(player._id)) {
    include(other.requesters, player);
    if (other.isRobot) answerAsRobot(server, other);
    else server.pushTo(other._id, 'addBuddyReq', entryOf(server, player));
  }
}

function removeBuddy(server, player, other) {
  exclude(player.friends, other);
  exclude(other.friends, player);
}

/** A request that does something about the player whose id is "BuId". */
function aboutOther(change) {
  return ({ server, player, data, reply }) => {
    const other = server.accounts.get(textOf(data, 'BuId'));
    if (other === player) throw new Refusal('Please choose another player.');
    change(server, player, other);
    reply({});
  };
}

function listing(listOf) {
  return ({ server, player, reply }) => reply(listOf(server, player).map((other) => entryOf(server, other)));
}

function answerRequest({ server, player, data, reply, push }) {
  const sender = server.accounts.get(textOf(data, '_id'));
  if (!exclude(player.requesters, sender)) throw new Refusal('This request is no longer open.');
  if (data.accepted === 1) accept(server, player, sender);
  else push('pendingFRequestCount', {});
  reply({});
}

function searchFriends({ server, player, data, push }) {
  const wanted = textOf(data, 'search').toLowerCase();
  const found = server.accounts.all()
    .filter((other) => other !== player && !eitherBlocks(player, other) && other.userName.toLowerCase().includes(wanted))
    // The shortest name is the closest match.
    .sort((a, b) => a.userName.length - b.userName.length);
  push('searchFriendsList', found.slice(0, MAX_SEARCH_RESULTS).map((other) => entryOf(server, other)));
}

function introduceRobots({ accounts }, player) {
  const robots = accounts.robots();
  for (const robot of robots.splice(0, FIRST_BUDDIES)) befriend(player, robot);
  for (const robot of robots.splice(0, FIRST_REQUESTS)) include(player.requesters, robot);
}

function loginReply({ server, player, isNew }) {
  if (isNew) introduceRobots(server, player);
  return { friends: player.friends, pendingFRequestCount: player.requesters.length };
}

function profile({ player, subject }) {
  const { friends } = subject;
  const own = subject === player ? { friends, friendCount: friends.length } : {};
  return { if: Number(areFriends(player, subject)), totalFriendsCount: friends.length, ...own };
}

function onStart({ server }) {
  for (const robot of server.accounts.robots()) {
    if (robot.requesters.length > 0) answerAsRobot(server, robot);
  }
}

module.exports = {
  newAccount: () => ({ friends: [], blocked: [], requesters: [] }),
  onStart,
  loginReply,
  profile,
  requests: {
    buddyList: listing(buddiesOf),
    buddyListForWatch: listing(buddiesOf),
    blockUserList: listing((server, { blocked }) => playersOf(server, blocked)),
    buddyNotification: listing((server, { requesters }) => playersOf(server, requesters)),
    searchFriends,
    addBuddy: aboutOther(addBuddy),
    removeBuddy: aboutOther(removeBuddy),
    blockUser: aboutOther((server, player, other) => include(player.blocked, other)),
    unBlockBuddy: aboutOther((server, player, other) => exclude(player.blocked, other)),
    handelBuddyReq: answerRequest,
  },
};
