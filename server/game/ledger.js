'use strict';

// What a game does to an account. A player's `stake` is stored, so that it can be returned if the server stops.

const XP_PER_GAME = 10;
const XP_PER_PLAYER_BEATEN = 10;
const XP_PER_LEVEL = 100;

function takeStake({ accounts }, player, boot) {
  accounts.charge(player, boot);
  player.stake = boot;
}

function returnStakes({ accounts }) {
  for (const player of accounts.all().filter(({ stake }) => stake > 0)) {
    accounts.credit(player, player.stake);
    player.stake = 0;
  }
}

/** `xp` counts from the start of the level, and each level takes longer than the last. */
function gainXp(server, player, xp) {
  player.xp += xp;
  while (player.xp >= player.level * XP_PER_LEVEL) {
    player.xp -= player.level * XP_PER_LEVEL;
    player.level += 1;
    server.features.call('onLevelUp', { server, player });
  }
  server.pushTo(player._id, 'levelBonus', { level: player.level, xp: player.xp });
}

/** Books the end of a player's game, in which they finished ahead of `beaten` others. */
function bookResult(server, player, won, beaten) {
  player.stake = 0;
  player.gamePlayed += 1;
  if (beaten > 0) player.gameWon += 1;
  if (won > 0) server.accounts.credit(player, won);
  gainXp(server, player, XP_PER_GAME + beaten * XP_PER_PLAYER_BEATEN);
}

/** Books a game that the player walked out of. The stake stays in the pot, for the robot who plays on. */
function bookForfeit(player, robot) {
  robot.stake = player.stake;
  player.stake = 0;
  player.gamePlayed += 1;
}

module.exports = { bookForfeit, bookResult, returnStakes, takeStake };
