'use strict';

// The benchmark's floor runs and reports; how fast it is counts only in bench/run.

const assert = require('node:assert/strict');
const test = require('node:test');

const { floorOnce } = require('../../bench/floor');

test('the floor draws a frame, says when, holds memory and quits when its input ends', async () => {
  const { firstFrameMs, memoryMB } = await floorOnce();
  assert.ok(firstFrameMs > 0 && Number.isFinite(firstFrameMs), String(firstFrameMs));
  assert.ok(memoryMB > 0, String(memoryMB));
});
