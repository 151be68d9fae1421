'use strict';

// A run that is stopped, as an interrupted ./test or a stopped job is, takes its folders and games with it.

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const test = require('node:test');

const RUN = path.join(__dirname, 'support/stopped_run.js');

/** A process that has ended but is not yet reaped counts as gone. */
function running(pid) {
  try {
    return !/^\d+ \(.*\) Z/.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
}

for (const signal of ['SIGTERM', 'SIGINT']) {
  test(`a run stopped by ${signal} leaves nothing in the temporary folder`, async (t) => {
    const temporary = fs.mkdtempSync(path.join(os.tmpdir(), 'cleanup-'));
    t.after(() => fs.rmSync(temporary, { recursive: true, force: true }));
    // Run as ctest runs a test file, and not as a part of this one.
    const { NODE_TEST_CONTEXT, ...environment } = process.env;
    const run = spawn(process.execPath, ['--test', RUN], { env: { ...environment, TMPDIR: temporary } });
    const closed = once(run, 'close');
    let ready;
    for await (const line of readline.createInterface({ input: run.stdout })) {
      ready = /READY (\S+) (\d+)/.exec(line);
      if (ready) break;
    }
    assert.ok(ready, 'the run never got going');
    const [, folder, pid] = ready;
    assert.ok(fs.existsSync(folder));

    run.kill(signal);
    await closed;
    assert.deepEqual(fs.readdirSync(temporary), []);
    assert.equal(running(Number(pid)), false, 'its process is still running');
  });
}
