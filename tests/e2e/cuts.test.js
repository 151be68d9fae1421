'use strict';

// Plays games by real taps and cuts the link at random moments: the server drops it, drops it again while the
// game reconnects, or restarts. After every cut the game must come back by itself, with no tap, and show the
// server's hand and chips.
//
//   ZORVAT_CUT_GAMES   games to play (3)
//   ZORVAT_CUT_LANES   players who play them side by side, each against a server of its own (1)
//   ZORVAT_CUT_SEED    the chance that picks the moments, which a failure names

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { setTimeout: sleep } = require('node:timers/promises');
const { isDeepStrictEqual } = require('node:util');

const { chanceFrom, setting } = require('./support/chance');
const { eventually } = require('./support/server');
const {
  ENDLESS, RESULT, expectResult, expectTurn, leaveAfterGame, nextTurn, playTurn, startTableServer, tableOf, waitForPhase,
} = require('./support/table');

const GAMES = setting('ZORVAT_CUT_GAMES', 3);
const LANES = Math.min(GAMES, setting('ZORVAT_CUT_LANES', 1));
const SEED = setting('ZORVAT_CUT_SEED', 1);

/** For each moment: the chance of a cut there, and how long after reaching it the cut may come, in ms. */
const MOMENTS = {
  lobby: [0.3, 1000],
  countdown: [0.4, 1000],
  deal: [0.4, 600],
  trick: [0.15, 800],
  // Between a tap on a card and the server's answer.
  throw: [0.1, 40],
  result: [0.4, 800],
};
const KINDS = [['cut', 0.6], ['twice', 0.2], ['restart', 0.2]];
/** A second cut comes while the game may still be reconnecting after the first. */
const SECOND_CUT_MS = 1500;
/** A cut that takes longer than this to recover is told in full. */
const SLOW_MS = 8000;

const isTableCard = (item) => item.cell === 'CardCell' && item.card !== '';
const sorted = (names) => [...names].sort();

/** Chips are shown in full below a lakh, which these games never reach. */
function chipsOf(item) {
  assert.match(item?.text ?? '', /^\d{1,3}(,\d\d\d)*$/, `chips shown as ${item?.text}`);
  return Number(item.text.replaceAll(',', ''));
}

/** What stands between the screen and the server's view, or nothing once they agree. */
function disagreement(items, table, account) {
  if (items.some((item) => item.screen === 'NetworkPreLoader')) return 'the game still reconnects';
  if (items.some((item) => item.screen === 'LoginUI')) return 'the login screen shows';
  if (table.phase === 'none') {
    if (items.some(isTableCard)) return 'cards show in the lobby';
    const header = items.find((item) => item.name === '_userChip');
    if (!header) return 'the lobby does not show';
    return chipsOf(header) !== account.chips && `the header shows ${header.text} chips of ${account.chips}`;
  }

  const nameAt = items.findIndex((item) => item.cell === 'SPlayer' && item.text === account.userName);
  if (nameAt < 0) return `${account.userName} is not seated`;
  const chips = items.slice(nameAt + 1).find((item) => item.cell === 'SPlayer' && /^playerChipTxt/.test(item.name));
  if (chipsOf(chips) !== account.chips) return `the seat shows ${chips.text} chips of ${account.chips}`;
  if (table.phase === 'result') return !items.some((item) => item.screen === 'WinUI') && 'the result does not show';
  if (table.phase !== 'dealing' && table.phase !== 'playing') return false;

  const shown = sorted(items.filter(isTableCard).map(({ card }) => card));
  const held = sorted([...table.hand, ...table.trick.map(({ card }) => card)]);
  return !isDeepStrictEqual(shown, held) && `the cards shown are ${shown}, of ${held}`;
}

/** One player's games, with the cuts that chance gives, counted in `tally`. */
class Cuts {
  #server;
  #client;
  #chance;
  #count = 0;

  constructor(server, client, chance, tally) {
    this.#server = server;
    this.#client = client;
    this.#chance = chance;
    this.tally = tally;
  }

  get #id() {
    return this.#client.player._id;
  }

  #pick(choices) {
    let left = this.#chance();
    return choices.find(([, weight]) => (left -= weight) < 0)?.[0] ?? choices.at(-1)[0];
  }

  /**
   * Cuts at this moment if chance says so, waits until the game has come back, and gives the kind of cut.
   * `before` runs first, when there is a cut.
   */
  async at(moment, before = async () => {}) {
    const [likelihood, spread] = MOMENTS[moment];
    if (this.#chance() >= likelihood) return undefined;
    await before();
    await sleep(this.#chance() * spread);

    // Only a fresh login and a fresh snapshot can bring this name to the screen.
    const userName = `Cut ${++this.#count}`;
    await this.#server.control('account', { id: this.#id, set: { userName } });
    const kind = this.#pick(KINDS);
    const started = Date.now();
    const logFrom = this.#client.log.length;
    if (kind === 'restart') {
      await this.#server.restart();
    } else {
      await this.#server.control('cut', { id: this.#id });
      if (kind === 'twice') await this.#cutAgain();
    }
    // A restart on a loaded machine takes a while of its own.
    const cutMs = Date.now() - started;
    await this.#expectBack(userName, `${kind} at the ${moment}`);
    this.#client.expectCalm();
    this.#record(moment, kind, Date.now() - started, `${cutMs} ms of it the cut's own`, this.#client.log.slice(logFrom));
    return kind;
  }

  async #cutAgain() {
    await sleep(this.#chance() * SECOND_CUT_MS);
    try {
      await this.#server.control('cut', { id: this.#id });
    } catch (error) {
      // Still away after the first.
      if (!/not online/.test(error.message)) throw error;
    }
  }

  /** The game must be back without a tap, and show what the server knows. */
  async #expectBack(userName, what) {
    const client = this.#client;
    await this.#server.waitOnline((player) => player._id === this.#id);
    await client.waitFor((item) => item.text === userName && (item.cell === 'SPlayer' || item.name === '_userName'));
    let last;
    try {
      await eventually(async () => {
        const [items, table, account] = await Promise.all([
          client.look(), tableOf(this.#server, client), this.#server.control('account', { id: this.#id }),
        ]);
        last = disagreement(items, table, account);
        return !last;
      });
    } catch {
      assert.fail(`After a ${what}, with seed ${SEED}: ${last}`);
    }
  }

  #record(moment, kind, ms, cutOwn, logged) {
    const { tally } = this;
    if (ms > SLOW_MS) tally.slow.push(`${kind} at the ${moment}, cut ${this.#count}: back after ${ms} ms, ${cutOwn}; the game logged:\n${logged}`);
    tally.cuts += 1;
    tally.byMoment[moment] = (tally.byMoment[moment] ?? 0) + 1;
    tally.byKind[kind] = (tally.byKind[kind] ?? 0) + 1;
    tally.backMs.push(ms);
  }
}

/** Throws a legal card without waiting for the server's answer. */
async function throwAny(client, table) {
  const cards = await expectTurn(client, table);
  const { at: [x, y] } = cards.find(({ card }) => card === table.legal[0]);
  await client.send({ do: 'tap', x, y, count: 2 });
}

/** Sits through one game from its countdown, and tells whether it came to its result; a restart ends it sooner. */
async function sitThrough(server, client, cuts) {
  const skipWait = () => server.control('skip', { id: client.player._id });
  await waitForPhase(server, client, 'countdown');
  if ((await cuts.at('countdown')) === 'restart') return false;
  await skipWait();

  await waitForPhase(server, client, 'dealing');
  if ((await cuts.at('deal')) === 'restart') return false;
  await skipWait();

  let turn;
  while ((turn = await nextTurn(server, [client]))) {
    const cut = await cuts.at('throw', () => throwAny(client, turn.table));
    if (!cut) await playTurn(server, client, turn.table);
    if ((cut ?? (await cuts.at('trick'))) === 'restart') return false;
  }
  await expectResult(server, client);
  return (await cuts.at('result')) !== 'restart';
}

async function playLane(t, lane, games, tally) {
  const server = await startTableServer(t, { countdown: ENDLESS, afterDeal: ENDLESS, result: ENDLESS, cardsEach: 5, seats: 3 });
  const chance = chanceFrom(SEED + lane);
  const client = await server.guest();
  const cuts = new Cuts(server, client, chance, tally);

  let atTable = false;
  for (let played = 0; played < games;) {
    if (!atTable) {
      await cuts.at('lobby');
      await client.tap('playNow');
    }
    atTable = await sitThrough(server, client, cuts);
    if (!atTable) continue;
    played += 1;
    tally.games += 1;
    if (played < games && chance() < 0.5) {
      await client.tap({ screen: 'WinUI', action: 'continue' });
      await client.waitGone(RESULT);
    } else {
      await leaveAfterGame(server, client);
      atTable = false;
    }
  }
  await client.quit();
  assert.equal(server.log, '');
}

describe(`games with cut links, seed ${SEED}`, { concurrency: LANES }, () => {
  for (let lane = 0; lane < LANES; lane += 1) {
    const games = Math.floor(GAMES / LANES) + (lane < GAMES % LANES ? 1 : 0);
    test(`player ${lane + 1} plays ${games}`, async (t) => {
      const tally = { games: 0, cuts: 0, byMoment: {}, byKind: {}, backMs: [], slow: [] };
      try {
        await playLane(t, lane, games, tally);
      } finally {
        // Also when a lane fails, so that a long run gives its figures.
        const slowest = Math.max(0, ...tally.backMs);
        const mean = tally.backMs.reduce((sum, ms) => sum + ms, 0) / Math.max(1, tally.backMs.length);
        t.diagnostic(`${tally.games} games, ${tally.cuts} cuts; by moment ${JSON.stringify(tally.byMoment)}; ` +
          `by kind ${JSON.stringify(tally.byKind)}; back after ${Math.round(mean)} ms on average, ${slowest} ms at most`);
        for (const slow of tally.slow) t.diagnostic(slow);
      }
    });
  }
});
