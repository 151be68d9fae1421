'use strict';

const { Refusal } = require('../core/errors');
const { returnStakes } = require('../game/ledger');
const { DEFAULT_SETTINGS } = require('../game/settings');

function throwCard({ server, player, data, reply, push }) {
  const table = server.tables.of(player);
  if (table?.throwCard(player, data.card)) return;
  reply({}, { status: 'error', message: 'You cannot play this card now.' });
  // The client has already moved the card, and must be put right.
  if (table) table.sendSnapshot(player);
  else push('leaveRoom', {});
}

function leave({ server, player, push }) {
  const table = server.tables.of(player);
  if (table) table.leave(player);
  else push('leaveRoom', {});
}

/** The reply sends the client to the lobby, where it stays if its table has closed. */
function rejoin({ server, player, reply }) {
  reply({});
  server.tables.of(player)?.rejoin(player);
}

function describeTable({ server, data: { id } }) {
  const player = server.accounts.get(id);
  const table = server.tables.of(player);
  if (!table) return { phase: 'none' };
  const { phase, options, game } = table;
  const si = table.seatOf(player)?.si ?? null;
  const { hands = [], trick = [], winners = [] } = game?.round ?? {};
  const turn = game?.isTurnOpen ? game.round.turn : null;
  return {
    ...options,
    id: table.id,
    phase,
    players: table.seats.map((seat) => seat?.player._id ?? null),
    si,
    turn,
    hands,
    hand: hands[si] ?? [],
    legal: turn !== null && turn === si ? game.round.legalCards : [],
    trick,
    winners,
    result: game?.result,
  };
}

function skipWait({ server, data: { id } }) {
  const table = server.tables.of(server.accounts.get(id));
  if (!table) throw new Refusal('This player is at no table.', 404);
  table.skipWait();
}

function changeSettings({ server, data }) {
  const unknown = Object.keys(data).find((key) => !Object.hasOwn(DEFAULT_SETTINGS, key));
  if (unknown) throw new Refusal(`Unknown setting "${unknown}".`);
  return Object.assign(server.tables.settings, data);
}

module.exports = {
  newAccount: () => ({ stake: 0 }),
  onStart: ({ server }) => returnStakes(server),
  loginReply: ({ server, player }) => ({ tbid: server.tables.of(player)?.id ?? '' }),
  requests: {
    RJT: rejoin,
    throwCard,
    playAgain: ({ server, player }) => server.tables.of(player)?.playAgain(player),
    leaveTable: leave,
    leaveRoom: leave,
  },
  controls: { table: describeTable, game: changeSettings, skip: skipWait },
};
