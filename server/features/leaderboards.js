'use strict';

const { createHash } = require('node:crypto');

const LIST_LENGTH = 50;
const WEEK_SECONDS = 7 * 24 * 3600;
const MOST_ROBOT_GAMES_A_WEEK = 60;

function currentWeek({ clock }) {
  return Math.floor(clock.now() / WEEK_SECONDS);
}

/** Robots begin each week with games of their own, so that its list is never empty. */
function startOfWeek({ _id, isRobot, gamePlayed, gameWon }, week) {
  if (!isRobot) return { week, gamePlayed: 0, gameWon: 0 };
  const draw = createHash('sha256').update(`${_id}:${week}`).digest().readUInt16BE();
  const games = Math.min(gamePlayed, draw % MOST_ROBOT_GAMES_A_WEEK);
  return { week, gamePlayed: games, gameWon: games && Math.round((games * gameWon) / gamePlayed) };
}

function weeklyRecord(server, player) {
  const week = currentWeek(server);
  return player.weekly?.week === week ? player.weekly : startOfWeek(player, week);
}

function entryOf({ _id, userName, pp, chips }, { gamePlayed, gameWon }) {
  return { _id, userName, pp, chips, playStatus: { gamePlayed, gameWon, winratio: gamePlayed && (100 * gameWon) / gamePlayed } };
}

function leaderboard(recordOf) {
  return ({ server, player, reply }) => {
    const ranking = server.accounts.all()
      .map((account) => entryOf(account, recordOf(server, account)))
      .sort((a, b) => b.playStatus.gameWon - a.playStatus.gameWon || b.chips - a.chips);
    const place = ranking.findIndex(({ _id }) => _id === player._id);
    reply({ users: ranking.slice(0, LIST_LENGTH), myDetails: { ...ranking[place], index: place + 1 } });
  };
}

function onGameFinished({ server, places }) {
  for (const place of places) {
    const { week, gamePlayed, gameWon } = weeklyRecord(server, place.player);
    place.player.weekly = { week, gamePlayed: gamePlayed + 1, gameWon: gameWon + Number(place !== places.at(-1)) };
  }
}

module.exports = {
  requests: {
    top50Winners: leaderboard((_, player) => player),
    top50WeeklyWinners: leaderboard(weeklyRecord),
  },
  onGameFinished,
};
