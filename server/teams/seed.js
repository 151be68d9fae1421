'use strict';

const { PRIVATE, PUBLIC, teamsOf } = require('./teams');

const LARGEST_TEAM = 1000;
const AVATAR_COUNT = 100;
const FIRST_CODE = 100_001;

// Name, members, capacity, type, description.
const TEAMS = [
  ['Royal Aces', 42, 50, PUBLIC, 'Friendly games every evening.'],
  ['Punjab Lions', 128, 200, PUBLIC, 'We play to win.'],
  ['Spade Syndicate', 67, 100, PUBLIC, 'High stakes and sharp minds.'],
  ['The Grand Thousand', LARGEST_TEAM, LARGEST_TEAM, PUBLIC, 'The biggest team there is.'],
  ['Queens of Hearts', 23, 50, PUBLIC, 'Good cards and good company.'],
  ['Midnight Dealers', 311, 500, PUBLIC, 'For those who play late.'],
  ['Chai and Cards', 12, 50, PUBLIC, 'Beginners are welcome.'],
  ['Diamond Circle', 8, 50, PRIVATE, 'By invitation only.'],
];

/** The robots, and as many players who never log in as the largest team needs. */
function seedMembers({ accounts }) {
  const robots = accounts.robots();
  const others = Array.from({ length: LARGEST_TEAM - robots.length }, (_, index) =>
    accounts.create({
      userName: `${robots[index % robots.length].userName}${index + 10}`,
      pp: String(index % AVATAR_COUNT),
      chips: 500 + ((index * 7919) % 9000),
    }));
  return [...robots, ...others];
}

function seed({ server }) {
  const players = seedMembers(server);
  TEAMS.forEach(([teamName, size, playerCapacity, teamType, description], index) => {
    const members = Array.from({ length: size }, (_, place) => players[(index * 7 + place) % players.length]);
    const totalGamePlayed = size * 30;
    teamsOf(server).create(members[0], {
      teamCode: String(FIRST_CODE + index),
      teamName,
      description,
      teamType,
      playerCapacity,
      country: 1,
      state: (index % 6) + 1,
      city: (index % 3) + 1,
      teamProfile: String(index * 3 + 2),
      memberIds: members.map((member) => member._id),
      totalGamePlayed,
      totalGameWon: Math.round((totalGamePlayed * (72 - ((index * 17) % 45))) / 100),
    });
  });
}

module.exports = { seed };
