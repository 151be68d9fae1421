'use strict';

// An account lists, by id, its `friends`, the players it has `blocked` and the `requesters` who wait for its answer.

function include(ids, { _id }) {
  if (!ids.includes(_id)) ids.push(_id);
}

/** Tells whether the player was in the list. */
function exclude(ids, { _id }) {
  const index = ids.indexOf(_id);
  if (index >= 0) ids.splice(index, 1);
  return index >= 0;
}

const areFriends = (a, b) => a.friends.includes(b._id);
const eitherBlocks = (a, b) => a.blocked.includes(b._id) || b.blocked.includes(a._id);
const isOnline = ({ gateway }, player) => player.isRobot || gateway.isOnline(player._id);

function befriend(a, b) {
  include(a.friends, b);
  include(b.friends, a);
}

function playersOf({ accounts }, ids) {
  return ids.map((id) => accounts.get(id));
}

/** The player's friends, without the blocked ones. */
function buddiesOf(server, player) {
  return playersOf(server, player.friends.filter((id) => !player.blocked.includes(id)));
}

/** A player as the client's lists show them. */
function entryOf(server, player) {
  const { _id, userName, pp, chips } = player;
  return { _id, userName, pp, chips, io: Number(isOnline(server, player)) };
}

module.exports = { areFriends, befriend, buddiesOf, eitherBlocks, entryOf, exclude, include, isOnline, playersOf };
