'use strict';

const { Refusal } = require('../core/errors');
const { integerOf, textOf } = require('../core/input');
const { placesIn } = require('../teams/places');
const { showRooms } = require('../teams/rooms');
const { seed } = require('../teams/seed');
const { PRIVATE, PUBLIC, isMember, teamData, teamsOf } = require('../teams/teams');
const { isUpload } = require('./uploads');

const CAPACITY_RANGE = [50, 1000];
const BADGE_RANGE = [1, 28];

/** A request for cities names the state alone, so each player's last country is kept. */
const chosenCountries = new WeakMap();

/** Every client that sees the team fetches its badge, so it is a built-in one or an upload and nothing else. */
function badgeOf(server, data) {
  const badge = textOf(data, 'teamProfile');
  if (isUpload(server, badge)) return badge;
  return String(badge ? integerOf(data, 'teamProfile', ...BADGE_RANGE) : BADGE_RANGE[0]);
}

function formOf(server, data) {
  const teamName = textOf(data, 'teamName');
  if (!teamName) throw new Refusal('A team needs a name.');
  const country = integerOf(data, 'country', 1, placesIn().length);
  const state = integerOf(data, 'state', 1, placesIn(country).length);
  return {
    teamName,
    description: textOf(data, 'description'),
    teamType: integerOf(data, 'teamType', PRIVATE, PUBLIC),
    playerCapacity: integerOf(data, 'playerCapacity', ...CAPACITY_RANGE),
    country,
    state,
    city: integerOf(data, 'city', 1, placesIn(country, state).length),
    teamProfile: badgeOf(server, data),
  };
}

/** The newest first. A private team is found by its code only. */
function openTo(server, player) {
  return teamsOf(server).all().filter((team) => team.teamType === PUBLIC && !isMember(team, player)).reverse();
}

const requests = {
  suggestedTeams({ server, player, reply }) {
    reply({ suggested: openTo(server, player).map(teamData), countries: placesIn(), capacityWatchAd: true });
  },

  getMyTeam({ server, player, data, push }) {
    const teams = teamsOf(server).of(player).map(teamData);
    if (!data.myTeamTables) return push('getMyTeam', teams);
    // The client would answer an empty list with nothing at all, and it never asks for the first team's rooms.
    if (teams.length === 0) throw new Refusal('Join or create a team to play at its tables.');
    push('getMyTeamforVIP', teams);
    return showRooms(server, player, teams[0]._id);
  },

  searchTeam({ server, player, data, reply }) {
    const wanted = textOf(data, 'search').toLowerCase();
    const teams = data.myteam ? teamsOf(server).of(player) : openTo(server, player);
    reply(teams.filter((team) => team.teamName.toLowerCase().includes(wanted) || team.teamCode === wanted).map(teamData));
  },

  teamInfo({ server, player, data, reply }) {
    const teams = teamsOf(server);
    const team = teams.get(data.teamId);
    if (team.teamType === PRIVATE && !isMember(team, player)) throw new Refusal('This team is private.');
    const playerData = teams.membersOf(team).map(({ _id, userName, pp, chips, isRobot }) =>
      ({ _id, userName, pp, chips, io: Number(isRobot || server.gateway.isOnline(_id)) }));
    reply({ ...teamData(team), playerData });
  },

  joinTeam({ server, player, data, reply }) {
    const team = teamsOf(server).withCode(textOf(data, 'code'));
    if (!team) throw new Refusal('No team has this code.');
    teamsOf(server).join(team, player);
    reply({ teamId: team._id, teamCode: team.teamCode });
  },

  leaveTeam({ server, player, data, reply }) {
    const team = teamsOf(server).getOwn(player, data.teamId);
    teamsOf(server).leave(team, player);
    reply({ teamId: team._id });
  },

  createTeam({ server, player, data, reply }) {
    const form = formOf(server, data);
    const { publicTeamChipsCharge, privateTeamChipsCharge } = server.config;
    server.accounts.charge(player, form.teamType === PUBLIC ? publicTeamChipsCharge : privateTeamChipsCharge);
    reply(teamData(teamsOf(server).create(player, form)), { message: 'Your team is ready. Invite your friends with its code.' });
  },

  editTeam({ server, player, data, reply }) {
    const team = teamsOf(server).get(data.teamId);
    if (team.ownerId !== player._id) throw new Refusal('Only its owner can edit a team.');
    const form = formOf(server, data);
    if (form.playerCapacity < team.memberIds.length) throw new Refusal('The team has more members than that.');
    reply(teamData(Object.assign(team, form)), { message: 'Your team has been updated.' });
  },

  getCountry: ({ reply }) => reply(placesIn()),

  onCountryChange({ player, data, reply }) {
    chosenCountries.set(player, integerOf(data, 'country_id'));
    reply(placesIn(chosenCountries.get(player)));
  },

  onStateChange: ({ player, data, reply }) => reply(placesIn(chosenCountries.get(player), integerOf(data, 'state_id'))),
};

/** A game counts for every team of everybody who played it. */
function onGameFinished({ server, places }) {
  places.forEach(({ player }, place) => {
    for (const team of teamsOf(server).of(player)) {
      team.totalGamePlayed += 1;
      team.totalGameWon += Number(place < places.length - 1);
    }
  });
}

function profile({ server, subject }) {
  const joined = teamsOf(server).of(subject);
  return { joinedTeamCount: joined.length, myTeamCount: joined.filter((team) => team.ownerId === subject._id).length };
}

const controls = { teams: ({ server, data }) => teamsOf(server).of(server.accounts.get(data.id)) };

module.exports = { controls, onGameFinished, profile, requests, seed };
