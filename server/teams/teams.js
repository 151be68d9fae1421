'use strict';

const { Refusal } = require('../core/errors');

const PUBLIC = 1;
const PRIVATE = 0;
const CODE_RANGE = [100_000, 999_999];

/** The stored teams. A team is a plain object; its `memberIds` are in the order of joining. */
class Teams {
  #server;
  #teams;

  constructor(server) {
    this.#server = server;
    this.#teams = server.store.section('teams');
  }

  all() {
    return [...this.#teams];
  }

  find(id) {
    return this.#teams.find((team) => team._id === id);
  }

  /** As `find`, for an id out of a request. */
  get(id) {
    const team = this.find(id);
    if (!team) throw new Refusal('This team was not found.', 404);
    return team;
  }

  /** As `get`, and refuses anybody but a member. */
  getOwn(player, id) {
    const team = this.get(id);
    if (!isMember(team, player)) throw new Refusal('You are not a member of this team.');
    return team;
  }

  withCode(code) {
    return this.#teams.find((team) => team.teamCode === code);
  }

  of(player) {
    return this.#teams.filter((team) => isMember(team, player));
  }

  membersOf(team) {
    const players = new Map(this.#server.accounts.all().map((player) => [player._id, player]));
    return team.memberIds.map((id) => players.get(id));
  }

  create(owner, fields) {
    const team = {
      _id: this.#server.store.newId(),
      teamCode: fields.teamCode ?? this.#newCode(),
      ownerId: owner._id,
      memberIds: [owner._id],
      totalGamePlayed: 0,
      totalGameWon: 0,
      ...fields,
    };
    this.#teams.push(team);
    return team;
  }

  join(team, player) {
    if (isMember(team, player)) throw new Refusal('You are already a member of this team.');
    if (isFull(team)) throw new Refusal('This team is full.');
    team.memberIds.push(player._id);
  }

  /** The longest-standing member takes over from an owner, and a team ends with its last member. */
  leave(team, player) {
    team.memberIds = team.memberIds.filter((id) => id !== player._id);
    if (team.memberIds.length === 0) this.#teams.splice(this.#teams.indexOf(team), 1);
    else if (team.ownerId === player._id) [team.ownerId] = team.memberIds;
  }

  #newCode() {
    const code = String(this.#server.chance.between(...CODE_RANGE));
    return this.withCode(code) ? this.#newCode() : code;
  }
}

function isMember(team, player) {
  return team.memberIds.includes(player._id);
}

function isFull(team) {
  return team.memberIds.length >= team.playerCapacity;
}

/** A team as a list shows it. */
function teamData({ memberIds, ...fields }) {
  return { ...fields, joinedPlayerCount: memberIds.length };
}

function teamsOf(server) {
  return new Teams(server);
}

module.exports = { PRIVATE, PUBLIC, isFull, isMember, teamData, teamsOf };
