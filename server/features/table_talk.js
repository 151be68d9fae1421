'use strict';

const { Chance } = require('../core/chance');
const { dateText } = require('../core/clock');
const { Refusal } = require('../core/errors');
const { integerOf, textOf } = require('../core/input');

const EMOJI_COUNT = 48;
const GIFT_COUNT = 12;
const GIFT_PRICE_STEP = 100;
const ROBOT_PAUSE = [20, 50];
const ROBOT_PHRASES = ['Good luck!', 'Well played!', 'Nice one!', 'Oops!', 'That was close!', 'Let me think...'];

/** For each open table, the call that cancels its robots' next remark. */
const nextRemarks = new WeakMap();

function tableOf(server, player) {
  const table = server.tables.of(player);
  if (!table) throw new Refusal('You are not at a table.');
  return table;
}

function relay(server, table, en, { _id, userName }, content) {
  table.broadcast(en, { userId: _id, userName, time: dateText(server.clock.now()), ...content });
}

function sendMsg({ server, player, data }) {
  const content = data.type === 'emoji'
    ? { type: 'emoji', msg: integerOf(data, 'msg', 0, EMOJI_COUNT - 1) }
    : { type: 'text', msg: textOf(data, 'msg') };
  relay(server, tableOf(server, player), 'sendMsg', player, content);
}

/** Typed text goes on exactly as it came. */
function sendCustomMsg({ server, player, data: { msg } }) {
  if (typeof msg !== 'string') throw new Refusal('"msg" is not valid.');
  relay(server, tableOf(server, player), 'sendCustomMsg', player, { msg });
}

/** The price and the sender's seat are the server's own, whatever the request says. */
function buyGift({ server, player, data }) {
  const table = tableOf(server, player);
  const from = table.seatOf(player)?.si;
  if (from === undefined) throw new Refusal('You need a seat to send a gift.');
  const gift = integerOf(data, 'gift_index', 0, GIFT_COUNT - 1);
  const to = integerOf(data, 'to');
  const type = data.type === 'one' ? 'one' : 'all';
  if (type === 'one' && !table.seats[to]) throw new Refusal('This player has left the table.');
  server.accounts.charge(player, GIFT_PRICE_STEP * (gift + 1));
  table.broadcast('buyGift', { type, gift, from, to });
}

function remark(server, table, chance) {
  const robot = chance.pick(table.takenSeats.filter(({ player, isStandIn }) => player.isRobot && !isStandIn))?.player;
  if (!robot) return;
  const content = chance.pick([
    { type: 'text', msg: chance.pick(ROBOT_PHRASES) },
    { type: 'emoji', msg: chance.between(0, EMOJI_COUNT - 1) },
  ]);
  relay(server, table, 'sendMsg', robot, content);
}

function planRemark(server, table, chance) {
  nextRemarks.set(table, server.clock.after(chance.between(...ROBOT_PAUSE), () => {
    remark(server, table, chance);
    planRemark(server, table, chance);
  }));
}

module.exports = {
  requests: { sendMsg, sendCustomMsg, buyGift },
  // Remarks draw from a chance of their own, or their timing would change a seed's deals.
  onTableOpened: ({ server, table }) => planRemark(server, table, new Chance(table.id)),
  onTableClosed: ({ table }) => nextRemarks.get(table)(),
};
