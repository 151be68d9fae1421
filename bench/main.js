'use strict';

// Measures the release build beside the floor and prints the table. bench/run starts it under Xvfb.

const { parseArgs } = require('node:util');

const { Server } = require('../tests/e2e/support/server');
const { floorOnce } = require('./floor');
const { BASE_GAME, playGames } = require('./games');
const { stillLobby } = require('./idle');
const { firstFrame, storedLogin, usableLobby } = require('./launch');
const { median, percentile } = require('./support/moments');
const { largeTeam, leaderboard } = require('./popups');
const { Scope } = require('./support/scope');
const { dealAndThrow, result } = require('./table');

const USAGE = `Usage: bench/run [--games N] [--runs N]
  --games N  games in a row for the growth row, more than ${BASE_GAME} (default 20; the full figure takes 200)
  --runs N   starts and openings to take the median of (default 3)`;

function options() {
  const { values } = parseArgs({ options: { games: { type: 'string', default: '20' }, runs: { type: 'string', default: '3' }, help: { type: 'boolean' } } });
  const games = Number(values.games);
  const runs = Number(values.runs);
  if (values.help || !(Number.isInteger(games) && games > BASE_GAME) || !(Number.isInteger(runs) && runs > 0)) {
    console.log(USAGE);
    process.exit(values.help ? 0 : 2);
  }
  return { games, runs };
}

const say = (text) => process.stderr.write(`${text}\n`);

async function repeat(runs, measure) {
  const values = [];
  for (let run = 0; run < runs; ++run) values.push(await measure());
  return values;
}

const ms = (value) => `${value.toFixed(1)} ms`;
const mb = (value) => `${value.toFixed(0)} MB`;
const percent = (value) => `${(100 * value).toFixed(2)} %`;

async function measure({ games, runs }) {
  say('The floor');
  const floors = await repeat(runs, floorOnce);
  const floor = { firstFrameMs: median(floors.map((f) => f.firstFrameMs)), memoryMB: median(floors.map((f) => f.memoryMB)) };

  say('Starts and popups');
  const starts = await Scope.run(async (scope) => {
    const server = await Server.start(scope);
    const dataDir = await storedLogin(server);
    const first = await repeat(runs, () => firstFrame(server, dataDir));
    const lobby = await repeat(runs, () => usableLobby(server, dataDir));
    const client = await server.guest();
    const board = await repeat(runs, () => leaderboard(client));
    const team = await repeat(runs, () => largeTeam(client));
    const idle = await stillLobby(client);
    await client.quit();
    return { first, lobby, board, team, idle };
  });

  say('The table');
  const table = await Scope.run(dealAndThrow);
  const resultFrames = await Scope.run(result);

  say(`${games} games`);
  const played = await Scope.run((scope) => playGames(scope, games, (game) => game % 10 === 0 && say(`  game ${game}`)));

  const lobbyLimit = floor.firstFrameMs + 900;
  const growth = played.last.memoryMB / played.base.memoryMB - 1;
  return {
    floor,
    rows: [
      ['the floor: first frame; peak memory', `${ms(floor.firstFrameMs)}; ${mb(floor.memoryMB)}`, '', true],
      ['launch to first frame', ms(median(starts.first)), `${ms(1.3 * floor.firstFrameMs)} or less`, median(starts.first) <= 1.3 * floor.firstFrameMs],
      ['launch to a usable lobby, stored login', ms(median(starts.lobby)), `${ms(lobbyLimit)} or less`, median(starts.lobby) <= lobbyLimit],
      ['frame time p99, two-deck deal', ms(percentile(table.deal, 0.99)), '16.7 ms or less', percentile(table.deal, 0.99) <= 16.7],
      ['frame time p99, result screen', ms(percentile(resultFrames, 0.99)), '16.7 ms or less', percentile(resultFrames, 0.99) <= 16.7],
      ['second tap to "throwCard" on the wire', ms(table.throwMs), '5 ms or less', table.throwMs <= 5],
      ['opening the leaderboard, 50 rows', ms(median(starts.board)), '50 ms or less', median(starts.board) <= 50],
      ['opening a team of 1,000 members', ms(median(starts.team)), '300 ms or less', median(starts.team) <= 300],
      ['peak memory over a game, no web view', mb(played.peakMB), `${mb(1.6 * floor.memoryMB)} or less`, played.peakMB <= 1.6 * floor.memoryMB],
      [`live objects, game ${BASE_GAME} to game ${games}`, `${played.base.objects} to ${played.last.objects}`, 'no more', played.last.objects <= played.base.objects],
      [`memory growth, game ${BASE_GAME} to game ${games}`, percent(growth), '5 % or less', growth <= 0.05],
      ['processor use, still lobby', percent(starts.idle.share), '2 % of a core or less', starts.idle.share <= 0.02],
    ],
    details: [
      `runs of each start and opening: ${runs}, median shown`,
      `floor first frames: ${floors.map((f) => ms(f.firstFrameMs)).join(', ')}`,
      `first frames: ${starts.first.map(ms).join(', ')}`,
      `usable lobbies: ${starts.lobby.map(ms).join(', ')}`,
      `leaderboard openings: ${starts.board.map(ms).join(', ')}`,
      `team openings: ${starts.team.map(ms).join(', ')}`,
      `throws: ${table.throws.map(ms).join(', ')}`,
      `frames: deal ${table.deal.length} (max ${ms(Math.max(...table.deal))}), result ${resultFrames.length} (max ${ms(Math.max(...resultFrames))}), still lobby ${starts.idle.frames} in 10 s`,
      `resident memory after game ${BASE_GAME}: ${mb(played.base.memoryMB)}; after game ${games}: ${mb(played.last.memoryMB)}`,
    ],
  };
}

function print({ rows, details }) {
  const header = ['figure', 'measured', 'target', 'met'];
  const lines = rows.map(([figure, value, target, met]) => [figure, value, target, target ? (met ? 'yes' : 'NO') : '']);
  const widths = header.map((_, column) => Math.max(...[header, ...lines].map((line) => line[column].length)));
  const format = (line) => `| ${line.map((cell, column) => cell.padEnd(widths[column])).join(' | ')} |`;
  console.log([format(header), format(widths.map((width) => '-'.repeat(width))), ...lines.map(format)].join('\n'));
  console.log(`\n${details.map((line) => `- ${line}`).join('\n')}`);
}

measure(options()).then(print, (error) => {
  console.error(error);
  process.exit(1);
});
