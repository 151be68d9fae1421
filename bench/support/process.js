'use strict';

// What the kernel knows of a running process.

const fs = require('node:fs');

/** Clock ticks a second, as /proc counts processor time; Linux has had 100 for long. */
const TICKS_PER_SECOND = 100;

const monotonicMs = () => Number(process.hrtime.bigint()) / 1e6;

function status(pid) {
  return fs.readFileSync(`/proc/${pid}/status`, 'utf8');
}

function kilobytes(pid, field) {
  const found = status(pid).match(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm'));
  if (!found) throw new Error(`/proc/${pid}/status has no ${field}`);
  return Number(found[1]);
}

/** The most memory that the process has held at once, in megabytes. */
const peakMemoryMB = (pid) => kilobytes(pid, 'VmHWM') / 1024;

/** The memory that the process holds now, in megabytes. */
const residentMB = (pid) => kilobytes(pid, 'VmRSS') / 1024;

/** Seconds of processor time, user and system, that the process and its threads have used. */
function processorSeconds(pid) {
  // The name in parentheses may hold spaces, so the fields are counted from its end.
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  const [utime, stime] = [fields[11], fields[12]].map(Number);
  return (utime + stime) / TICKS_PER_SECOND;
}

/** The share of one core that the process uses over `seconds`. */
async function processorShare(pid, seconds) {
  const [before, start] = [processorSeconds(pid), monotonicMs()];
  await new Promise((done) => setTimeout(done, seconds * 1000));
  return (processorSeconds(pid) - before) / ((monotonicMs() - start) / 1000);
}

module.exports = { monotonicMs, peakMemoryMB, processorShare, residentMB };
