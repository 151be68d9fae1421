'use strict';

// Run by cleanup.test.js: a test that holds a folder and a process until a signal stops it.

const { spawn } = require('node:child_process');
const test = require('node:test');

const { own, temporaryFolder } = require('./client');

test('waits for a signal', async () => {
  const folder = temporaryFolder();
  const child = own(spawn('sleep', ['600']));
  console.log(`READY ${folder} ${child.pid}`);
  await new Promise((resolve) => setTimeout(resolve, 600_000));
});
