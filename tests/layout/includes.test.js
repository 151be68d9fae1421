'use strict';

// The include rules of docs/architecture.md. The build already keeps Qt Quick and Qt Gui out of the game.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const SRC = path.join(__dirname, '../../src');
const SCREEN_FOLDERS = /^(login|lobby|table|rewards|teams)\//;

function filesUnder(folder) {
  return fs.readdirSync(path.join(SRC, folder), { withFileTypes: true }).flatMap((entry) => {
    const file = path.posix.join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(file) : [file];
  });
}

/** Every C++ file under src/, by its path from there, with what it includes of the project. */
function sources() {
  return filesUnder('')
    .filter((file) => /\.(h|cpp)$/.test(file))
    .map((file) => {
      const text = fs.readFileSync(path.join(SRC, file), 'utf8');
      return { file, text, includes: [...text.matchAll(/^#include "([^"]+)"/gm)].map((match) => match[1]) };
    });
}

function breaches(files, rule) {
  return files.flatMap(({ file, includes }) => includes.filter((include) => rule(file, include)).map((include) => `${file} includes ${include}`));
}

test('the link, and what the hub shares besides GS and its routing, include no screen', () => {
  const transport = (file) => file.startsWith('net/') ||
    (file.startsWith('hub/') && !file.startsWith('hub/dispatch/') && !/^hub\/gs_?\w*\.cpp$/.test(file));
  assert.deepEqual(breaches(sources(), (file, include) => transport(file) && SCREEN_FOLDERS.test(include)), []);
});

test("no header includes a screen's header", () => {
  const files = sources();
  const screens = new Set(files.filter(({ file, text }) => file.endsWith('.h') && /: public (Standing)?Screen</.test(text)).map(({ file }) => file));
  assert.ok(screens.has('lobby/dashboard_ui.h') && screens.has('table/play_ui.h'), 'the screens are found');
  assert.deepEqual(breaches(files, (file, include) => file.endsWith('.h') && screens.has(include)), []);
});
