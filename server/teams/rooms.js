'use strict';

// A team's tables as its room lobby lists them, kept live for the members who are looking.

/** The rooms in which robots wait for company: boot, seats, robots. */
const ROBOT_ROOMS = [[50, 4, 2], [150, 3, 1], [500, 6, 4]];

/** For each player who has the room lobby open: `{ teamId, shown }`, the latter the ids of the rooms on screen. */
const viewers = new Map();

const isOpen = (table) => !table.game && table.seats.includes(null);

function seatData({ si, player }) {
  return { si, pp: player.pp, isRobot: Number(player.isRobot) };
}

function roomData({ id, options, seats, takenSeats }) {
  const pi = seats.map((seat) => (seat ? seatData(seat) : {}));
  return { _id: id, teamId: options.teamId, bv: options.boot, ms: seats.length, ap: takenSeats.length, pi };
}

function roomsOf(server, teamId) {
  return server.tables.all().filter((table) => table.options.teamId === teamId && isOpen(table));
}

function roomOptions(server, teamId) {
  return { teamId, isPrivate: true, code: server.tables.newCode() };
}

function openRobotRooms(server, teamId) {
  const boots = roomsOf(server, teamId).map(({ options }) => options.boot);
  for (const [boot, seats, robots] of ROBOT_ROOMS) {
    if (!boots.includes(boot)) server.tables.openWithRobots(robots, { ...roomOptions(server, teamId), boot, seats, isQuick: true });
  }
}

/** Sends the team's rooms, and from then on their changes. */
function showRooms(server, player, teamId) {
  openRobotRooms(server, teamId);
  const rooms = roomsOf(server, teamId);
  viewers.set(player, { teamId, shown: new Set(rooms.map(({ id }) => id)) });
  server.pushTo(player._id, 'getTeamGameRooms', { teamId, teamTables: rooms.map(roomData) });
}

function stopShowingRooms({ player }) {
  viewers.delete(player);
}

function viewersOf(table) {
  return [...viewers].filter(([, { teamId }]) => teamId === table.options.teamId);
}

function onTableChanged({ server, table, si }) {
  const room = roomData(table);
  const full = !isOpen(table);
  for (const [player, { shown }] of viewersOf(table)) {
    if (shown.has(table.id)) server.pushTo(player._id, 'updateTeamGameRoom', { ...room, user: { si, ...room.pi[si] }, full });
    else if (!full) server.pushTo(player._id, 'pushTeamGameRoom', room);
    if (full) shown.delete(table.id);
    else shown.add(table.id);
  }
}

function onTableClosed({ server, table }) {
  for (const [player, { shown }] of viewersOf(table)) {
    if (shown.delete(table.id)) server.pushTo(player._id, 'pullTeamGameRoom', { _id: table.id });
  }
}

module.exports = { onTableChanged, onTableClosed, roomOptions, showRooms, stopShowingRooms };
