'use strict';

const { Refusal } = require('../core/errors');
const { integerOf, textOf } = require('../core/input');
const { tableOptionsOf } = require('../game/options');
const { onTableChanged, onTableClosed, roomOptions, showRooms, stopShowingRooms } = require('../teams/rooms');
const { teamsOf } = require('../teams/teams');

/** The seconds in which the client slides the old rooms away. */
const SLIDE_TIME = 0.5;

function joinAsMember(server, player, table, si) {
  teamsOf(server).getOwn(player, table.options.teamId);
  server.tables.join(player, table, si);
}

const requests = {
  getTeamGameRooms({ server, player, data }) {
    const team = teamsOf(server).getOwn(player, data.teamId);
    server.clock.after(data.delayed ? SLIDE_TIME : 0, () => {
      if (server.gateway.isOnline(player._id)) showRooms(server, player, team._id);
    });
  },

  getMyTeamNames: ({ server, player, reply }) => reply(teamsOf(server).of(player).map(({ _id, teamName }) => ({ _id, teamName }))),

  createTeamTable({ server, player, data }) {
    const team = teamsOf(server).getOwn(player, data.teamId);
    server.tables.open(player, { ...tableOptionsOf(data), ...roomOptions(server, team._id) });
  },

  takePlace({ server, player, data }) {
    const table = server.tables.find(data.tbId);
    if (!table?.options.teamId) throw new Refusal('This table has closed.');
    joinAsMember(server, player, table, integerOf(data, 'seatIndex', 0, table.seats.length - 1));
  },

  joinTeamTable({ server, player, data }) {
    const table = server.tables.withCode(textOf(data, 'code'));
    if (!table?.options.teamId) throw new Refusal('No team table has this code. Please check it and try again.');
    joinAsMember(server, player, table);
  },

  disconnectTeam: stopShowingRooms,
  disableTeamEventListeners: stopShowingRooms,
};

module.exports = { onDisconnect: stopShowingRooms, onTableChanged, onTableClosed, requests };
