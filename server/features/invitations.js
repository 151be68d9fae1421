'use strict';

// Nothing here answers the sender under the request's name, which the client would take for an invitation.

const { buddiesOf, eitherBlocks, isOnline } = require('../buddies/friends');
const { Refusal } = require('../core/errors');
const { textOf } = require('../core/input');

const ROBOT_ARRIVAL_SECONDS = 2;

/** The players who were invited to each table. */
const guestLists = new WeakMap();

function bringRobot({ clock, tables }, robot, table) {
  clock.after(ROBOT_ARRIVAL_SECONDS, () => {
    const hasSeat = tables.find(table.id) && !table.game && table.seats.includes(null);
    if (hasSeat && !tables.of(robot) && robot.chips >= table.options.boot) tables.join(robot, table);
  });
}

/** Invites those of the player's buddies who are chosen, and then names any who could not be reached. */
function invite({ server, player, data }, event, isChosen) {
  const table = server.tables.of(player);
  if (!table || table.id !== data.tableId) throw new Refusal('You are not at this table.');
  if (table.options.teamId) throw new Refusal('A team table is for the members of its team.');

  const invitation = { senderUser: player.userName, pp: player.pp, tableId: table.id, bootAmount: table.options.boot };
  const missed = [];
  for (const buddy of buddiesOf(server, player).filter(isChosen)) {
    if (!isOnline(server, buddy) || eitherBlocks(player, buddy)) {
      missed.push(buddy.userName);
    } else if (buddy.isRobot) {
      bringRobot(server, buddy, table);
    } else if (!table.players.includes(buddy)) {
      guestLists.get(table).add(buddy);
      server.pushTo(buddy._id, event, { ...invitation, inviteUser: buddy.userName });
    }
  }
  if (missed.length > 0) throw new Refusal(`${missed.join(', ')} cannot be reached right now.`);
}

function acceptInvitation({ server, player, data }) {
  const table = server.tables.find(textOf(data, 'tbid'));
  if (!guestLists.get(table)?.has(player)) throw new Refusal('This invitation is no longer open.');
  server.tables.join(player, table);
}

module.exports = {
  onTableOpened({ table }) {
    guestLists.set(table, new Set());
  },
  requests: {
    inviteFriendsToPlay: (request) => invite(request, 'inviteFriendsToPlay', ({ _id }) => _id === request.data.oppoId),
    inviteWatchingModeUser(request) {
      const names = [request.data.inviteUser].flat();
      invite(request, 'inviteWatchingModeUser', ({ userName }) => names.includes(userName));
    },
    acceptWatchingModeReq: acceptInvitation,
  },
};
