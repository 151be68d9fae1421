'use strict';

const SCREENS = ['settings', 'leaderboard', 'buddies', 'profile', 'store', 'moregames', 'rules', 'playtable'];
const TEAM_SCREENS = ['chooseTeamPP', 'createTeam', 'leaveTeam', 'myTeam', 'exploreTeam'];

const each = (names, chance) => Object.fromEntries(names.map((name) => [name, chance]));

/** In percent, and modest. After a game, `WR` is the chance of a video and `WI` that of any ad. */
const CHANCES = { ...each(SCREENS, 5), ...each(TEAM_SCREENS, 2), WR: 5, WI: 15 };

const chancesOf = (server) => server.store.section('adChances', { ...CHANCES });

function setChances({ server, data: { all, ...some } }) {
  return Object.assign(chancesOf(server), all === undefined ? {} : each(Object.keys(CHANCES), all), some);
}

module.exports = {
  newAccount: () => ({ ad: true }),
  loginReply: ({ server, player }) => ({ ad: player.ad, iOnly: true, adV: chancesOf(server) }),
  controls: { adChances: setChances },
};
