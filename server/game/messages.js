'use strict';

// A table as the client reads it.

/** The client's name for each phase. It has none for the boot, which it takes for a countdown that has run out. */
const STATE_NAMES = {
  waiting: '',
  countdown: 'RoundTimerStarted',
  boot: 'RoundTimerStarted',
  dealing: 'StartDealingCard',
  playing: 'RoundStarted',
  result: 'winnerDeclare',
};
const NO_CARD = 'U';
const NO_SEAT = -1;

/** Everybody is sent every hand: the client counts an opponent's cards by striking off the names that are played. */
function seatEntry(table, { si, player: { _id, userName, pp, chips, isRobot } }) {
  const playing = table.game ? { s: 'playing', cards: table.game.round.hands[si] } : {};
  return { _id, si, name: userName, pp, chips, isRobot, ...playing };
}

function arrival(table, seat) {
  return { ...seatEntry(table, seat), tst: STATE_NAMES[table.phase], ap: table.takenSeats.length };
}

/** `standIn` is the robot that plays the leaver's hand on, if there is one. */
function departure(table, player, si, standIn) {
  const takeOver = standIn ? { isComputer: 1, username: standIn.userName } : { isComputer: 0 };
  return { uid: player._id, chips: player.chips, si, ms: table.seats.length, ...takeOver };
}

/** `places` holds `{ si, player, won, cards }` from the first to finish to the loser. */
function result(places) {
  const loser = places.at(-1);
  const row = ({ si, player, won, cards }) =>
    ({ si, name: player.userName, pp: player.pp, won, chips: player.chips, cards, ...(si === loser.si ? {} : { w: 1 }) });
  return {
    winners: places.slice(0, -1).map(({ si }) => si),
    pi: places.map(row),
    zorvatObj: { si: loser.si, pp: loser.player.pp },
  };
}

function gameState({ game, seats, options }) {
  if (!game) return { pv: 0 };
  const { turn, trick, winners } = game.round;
  return {
    qid: game.id,
    cd: game.dealer,
    pv: options.boot * seats.length,
    tos: game.isTurnOpen ? turn : NO_SEAT,
    ath: seats.map((_, si) => trick.find(({ seat }) => seat === si)?.card ?? NO_CARD),
    winners,
    winniningObj: game.result,
  };
}

function snapshot(table) {
  const { tierId, teamId, boot, decks, isPrivate, isQuick, code } = table.options;
  return {
    _id: table.id,
    cat_id: tierId,
    teamId,
    ms: table.seats.length,
    ap: table.takenSeats.length,
    deck: decks,
    bv: boot,
    _ip: Number(isPrivate),
    isQuick: Number(isQuick),
    privateTableCode: code,
    tst: STATE_NAMES[table.phase],
    Timer: table.secondsShown,
    pi: table.seats.map((seat) => (seat ? seatEntry(table, seat) : {})),
    ...gameState(table),
  };
}

module.exports = { arrival, departure, result, snapshot };
