'use strict';

const { Refusal } = require('../core/errors');
const { textOf } = require('../core/input');
const { tableOptionsOf } = require('../game/options');

const TIERS = [
  ['Beginner', 10, '2FBF8AFF', '1B8A62FF', '0E5A40FF'],
  ['Casual', 50, '4FA8F0FF', '2B72C4FF', '1A4682FF'],
  ['Skilled', 250, 'A886F5FF', '7450CFFF', '493089FF'],
  ['Expert', 1000, 'F59A4AFF', 'C9661CFF', '84400FFF'],
  ['Master', 5000, 'F0667AFF', 'C2334DFF', '7D1D31FF'],
  ['Legend', 25_000, 'F5C451FF', 'B58416FF', '74520AFF'],
].map(([name, bv, circleColor, titleColor, bootAmountLblColor], index) =>
  ({ _id: name.toLowerCase(), name, bv, lvl: index + 1, circleColor, titleColor, bootAmountLblColor }));

/** A robot counts as a regular of the tiers at which it could lose so many games. */
const REGULAR_BOOTS = 50;

function activePlayers({ accounts, tables }, tier) {
  const people = tables.all().filter(({ options }) => options.tierId === tier._id).flatMap((table) => table.people);
  return people.length + accounts.robots().filter(({ chips }) => chips >= tier.bv * REGULAR_BOOTS).length;
}

function tierOptions(data) {
  if (!('_id' in data)) return {};
  const tier = TIERS.find(({ _id }) => _id === data._id);
  if (!tier) throw new Refusal('This table is no longer offered.');
  return { tierId: tier._id, boot: tier.bv };
}

/** A repeated request, or one from a client that lost track, leads back to the player's table. */
function unlessAtTable(handler) {
  return (request) => {
    const table = request.server.tables.of(request.player);
    if (table) table.rejoin(request.player);
    else handler(request);
  };
}

module.exports = {
  // The client never asks for the list.
  onLogin: ({ server, push }) => push('tableList', TIERS.map((tier) => ({ ...tier, cap: activePlayers(server, tier) }))),
  requests: {
    selectTableAndJoin: unlessAtTable(({ server, player, data }) => {
      server.tables.match(player, { ...tableOptionsOf(data), ...tierOptions(data) });
    }),
    // The request's "_ip" only repeats that of the client's last table.
    createPrivateTable: unlessAtTable(({ server: { tables }, player, data }) => {
      tables.open(player, { ...tableOptionsOf(data), isPrivate: true, code: tables.newCode() });
    }),
    joinPrivateTable({ server: { tables }, player, data }) {
      const table = tables.withCode(textOf(data, 'code'));
      if (!table || table.options.teamId) throw new Refusal('No table has this code. Please check it and try again.');
      tables.join(player, table);
    },
  },
};
