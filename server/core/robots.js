'use strict';

const PICTURE_COUNT = 12;
const GAMES_PER_LEVEL = 40;

const NAMES = `
  Aarav Meera Kabir Simran Rohan Anika Vikram Priya Arjun Zoya Dev Isha Farhan Tara Manav Noor Karan Diya Imran Leela
  Sameer Kavya Harjit Naina Yusuf Riya Nikhil Asha Omar Pooja Ravi Sana Gurpreet Maya Tariq Nisha Varun Amara Jasleen Neel
  Sofia Mateo Hana Lucas Amina Kenji Elena Tomas Mei Idris Clara Diego Yara Felix Ines Kofi Lina Marco Freya Anton
`.trim().split(/\s+/);

/** Gives a new store its robot players, each with a past. */
function seedRobots({ accounts, chance }) {
  if (accounts.robots().length > 0) return;
  NAMES.forEach((userName, index) => {
    const gamePlayed = chance.between(20, 900);
    accounts.create({
      userName,
      isRobot: true,
      pp: `robot-${index % PICTURE_COUNT}`,
      chips: chance.between(50, 600) ** 2 * 5,
      level: Math.ceil(gamePlayed / GAMES_PER_LEVEL),
      gamePlayed,
      gameWon: Math.round((gamePlayed * chance.between(30, 75)) / 100),
    });
  });
}

module.exports = { seedRobots };
