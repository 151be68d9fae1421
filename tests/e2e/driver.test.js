'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { Client, OFFLINE } = require('./support/client');
const { runToEnd } = require('./support/run');

function answersTo(lines) {
  const { status, stdout, stderr } = runToEnd('zorvat-drive', { input: lines.join('\n') });
  assert.equal(status, 0, stderr);
  return stdout.trimEnd().split('\n').map((line) => JSON.parse(line));
}

test('every line gets one answer, in order, and the end of the input quits', () => {
  const script = [
    ['{"do":"tap","x":5,"y":5,"count":2}'],
    ['not json', /JSON object/],
    ['{"do":"hover","x":5.5,"y":5}'],
    ['', /JSON object/],
    ['{"do":"drag","x":5,"y":5,"toX":90,"toY":90}'],
    ['{"do":"dance"}', /unknown command "dance"/],
    ['{"do":"type","text":"héllo"}'],
    ['{"do":"tap","x":"5","y":5}', /"x"/],
    ['{"do":"tap","x":5,"y":5,"count":0}', /"count"/],
    ['{"do":"tap","x":1e30,"y":5}', /outside the window/],
    ['{"do":"key","key":"back"}'],
    ['{"do":"look","beyondWindow":true}'],
    ['{"do":"look","beyondWindow":1}', /"beyondWindow"/],
    ['{"do":"key","key":"any"}', /unknown key/],
    ['{"do":"pause"}'],
    [JSON.stringify({ do: 'push', data: { longerThanOneRead: 'x'.repeat(10_000) } })],
    ['{"do":"push"}', /"data"/],
    ['{"do":"shot","path":"nowhere/shot.png"}', /cannot write/],
    ['{"do":"resume"}'],
  ];
  const answers = answersTo(script.map(([line]) => line));
  assert.equal(answers.length, script.length);
  script.forEach(([line, error], index) => {
    assert.equal(answers[index].ok, !error, line);
    if (error) assert.match(answers[index].error, error);
  });
});

test('nothing is carried out after quit', () => {
  assert.deepEqual(answersTo(['{"do":"quit"}', '{"do":"look"}']), [{ ok: true }]);
});

test('bad values of its own options end the start', () => {
  for (const option of ['--speed=0', '--speed=fast', '--seed=-1', '--size=1280']) {
    const { status, stderr } = runToEnd('zorvat-drive', { args: [option] });
    assert.equal(status, 2, option);
    assert.ok(stderr.includes(option.split('=')[0]), stderr);
  }
});

test('the game draws at the chosen size while the driver waits for input', async (t) => {
  const client = new Client(t, { size: '1000x750', speed: 4, seed: 7 });
  await assert.rejects(client.waitFor({ screen: /LogViewer/ }, 500), /LogViewer.*On screen:/);

  const { objects, frameMs, finishedAt, firstFrameAt } = await client.send({ do: 'stats' });
  assert.ok(objects > 0);
  assert.ok(frameMs.length > 0 && frameMs.every((time) => time > 0));
  // The moments are the system's monotonic clock, as this process reads it too.
  const now = Number(process.hrtime.bigint()) / 1e6;
  assert.equal(finishedAt.length, frameMs.length);
  assert.ok(client.startedAt < firstFrameAt && firstFrameAt <= finishedAt[0] && finishedAt.at(-1) <= now);
  assert.ok(finishedAt.every((at, index) => index === 0 || at >= finishedAt[index - 1]));
  const { pressedAt } = await client.send({ do: 'tap', x: 500, y: 5, count: 2 });
  const { takenAt } = await client.send({ do: 'look' });
  assert.ok(now < pressedAt && pressedAt < takenAt, JSON.stringify({ now, pressedAt, takenAt }));

  const file = path.join(client.folder, 'shot.png');
  await client.shot(file);
  const png = fs.readFileSync(file);
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1000, 750]);

  await client.quit();
  assert.equal(fs.statSync(path.join(client.dataDir, 'settings.ini')).mode & 0o777, 0o600);
});

test('real taps open and close the log on a scaled canvas', async (t) => {
  // An unknown setting is logged by its name.
  const client = new Client(t, { size: '1920x1080', deployment: { ...OFFLINE, isDebugLog: true, tokn: 1 } });
  const tab = await client.tap('openLog');
  assert.deepEqual([tab.screen, tab.action, tab.rect], ['LogViewer', 'open', [0, 504, 72, 72]]);

  await client.waitFor({ cell: 'LogPanel', text: /Unknown deployment setting tokn/ });
  await client.tap({ screen: 'LogViewer', action: 'close' });
  await client.waitGone({ cell: 'LogPanel' });
  await client.quit();
});
