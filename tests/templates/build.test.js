'use strict';

// How the build compiles the templates: each after every QML type description that the build writes,
// each as far as the compiler can, and each under a name of its own; and how it lints them, over what they are now.

const assert = require('node:assert/strict');
const { execFile, execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { promisify } = require('node:util');

const ROOT = path.join(__dirname, '../..');
const BUILD = process.env.ZORVAT_BUILD;

function cached(name) {
  const cache = fs.readFileSync(path.join(BUILD, 'CMakeCache.txt'), 'utf8');
  const entry = cache.match(new RegExp(`^${name}:\\w+=(.*)$`, 'm'));
  assert.ok(entry, `the build's cache has ${name}`);
  return entry[1];
}

function ninja(...args) {
  return execFileSync(cached('CMAKE_MAKE_PROGRAM'), ['-C', BUILD, '-t', ...args], { encoding: 'utf8', maxBuffer: 1 << 28 });
}

function scratchFolder(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvat-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** What the build's graph makes with its own commands, by paths from the build folder. */
function generated() {
  return ninja('targets', 'all')
    .split('\n')
    .filter((line) => line.endsWith(': CUSTOM_COMMAND') && !path.isAbsolute(line))
    .map((line) => line.slice(0, -': CUSTOM_COMMAND'.length));
}

function graph() {
  const files = generated();
  const units = files.filter((file) => /\/qmlcache\/zorvat_templates_.*_qml\.cpp$/.test(file));
  const descriptions = files.filter((file) => file.endsWith('.qmltypes'));
  const templates = fs.readdirSync(path.join(ROOT, 'src'), { recursive: true }).filter((file) => file.endsWith('.qml'));
  assert.equal(units.length, templates.length, 'every template has a compile step');
  assert.ok(descriptions.some((file) => file.endsWith('/Zorvat/Engine/zorvat_engine_types.qmltypes')), "the engine's types are described");
  return { units, descriptions };
}

/** The direct inputs of each target, without those that only order it. */
function inputs(targets) {
  const found = new Map();
  let target;
  for (const line of ninja('query', ...targets).split('\n')) {
    if (/^\S.*:$/.test(line)) {
      target = line.slice(0, -1);
      found.set(target, []);
    } else if (/^ {2}outputs:$/.test(line)) {
      target = undefined;
    } else if (target && /^ {4}(?!\|\|)/.test(line)) {
      found.get(target).push(line.trim());
    }
  }
  return found;
}

/** The template that a compiled unit comes from. */
function template(unit) {
  return path.basename(unit).replace(/_qml\.cpp$/, '.qml');
}

/** The functions that qmlcachegen compiled to C++ in a compiled template. */
function compiledFunctions(file) {
  const table = fs.readFileSync(file, 'utf8').split('aotBuiltFunctions[] = {')[1];
  return table.match(/\{ \d+, QMetaType::fromType</g).length - table.split('{}, nullptr }').length + 1;
}

test('every compile step of a template, and the lint, come after every type description that the build writes', () => {
  const { units, descriptions } = graph();
  const early = [];
  for (const [unit, files] of inputs(units)) {
    early.push(...descriptions.filter((description) => !files.includes(description)).map((description) => `${template(unit)} before ${path.basename(description)}`));
  }
  assert.deepEqual(early, []);

  // The commands that the lint needs, in the order of the build; its own comes last.
  const commands = ninja('commands', 'zorvat_templates_qmllint').trim().split('\n');
  assert.match(commands.at(-1), /qmllint/);
  const written = descriptions.filter((description) => commands.slice(0, -1).some((command) => command.includes(`--generate-qmltypes=${path.resolve(BUILD, description)}`)));
  assert.deepEqual(written, descriptions);
});

// The lint knows the module's templates by their copies beside its qmldir, so a copy left stale would let through a
// use of what a template no longer has.
test('the lint brings the copy of every template that it reads up to date first', () => {
  const templates = fs.readdirSync(path.join(ROOT, 'src'), { recursive: true })
    .filter((file) => file.endsWith('.qml'))
    .map((file) => path.join(ROOT, 'src', file));
  const commands = ninja('commands', 'zorvat_templates_qmllint').trim().split('\n');
  const copied = new Map();
  for (const command of commands.slice(0, -1)) {
    for (const [, from, to] of command.matchAll(/ -E copy (\S+\.qml) (\S+\.qml)/g)) copied.set(path.resolve(from), to);
  }
  const stale = [];
  for (const file of templates) {
    const copy = copied.get(file);
    const qmldir = copy && path.join(path.dirname(copy), 'qmldir');
    if (!qmldir || !fs.existsSync(qmldir) || !/^module Zorvat$/m.test(fs.readFileSync(qmldir, 'utf8')))
      stale.push(path.relative(ROOT, file));
  }
  assert.deepEqual(stale, []);
});

test('every template is compiled as far as a compile that knows every module of the build compiles it', async (t) => {
  const { units, descriptions } = graph();
  // A module's description lies in the folder of its qmldir, below its import path by its dotted name.
  const importPaths = descriptions.map((description) => {
    const folder = path.dirname(path.resolve(BUILD, description));
    const module = fs.readFileSync(path.join(folder, 'qmldir'), 'utf8').match(/^module (\S+)$/m)[1];
    return path.resolve(folder, ...module.split('.').map(() => '..'));
  });
  const commands = ninja('commands', '-s', ...units).trim().split('\n');
  assert.equal(commands.length, units.length);

  const scratch = scratchFolder(t);
  const run = promisify(execFile);
  const shortfalls = [];
  let total = 0;
  const queue = units.map((unit, index) => [unit, commands[index], path.join(scratch, `${index}.cpp`)]);
  const worker = async () => {
    for (let job = queue.shift(); job; job = queue.shift()) {
      const [unit, command, own] = job;
      const knowing = command
        .replace(/(\S*qmlcachegen) /, `$1 ${importPaths.map((folder) => `-I ${folder}`).join(' ')} `)
        .replace(/ -o ("[^"]*"|\S+) /, ` -o ${own} `);
      assert.notEqual(knowing, command, `${unit} is compiled by qmlcachegen`);
      await run('sh', ['-c', knowing]);
      const built = compiledFunctions(path.join(BUILD, unit));
      const possible = compiledFunctions(own);
      total += built;
      if (built < possible) shortfalls.push(`${template(unit)}: ${built} of ${possible}`);
    }
  };
  await Promise.all(Array.from({ length: os.availableParallelism() }, worker));
  assert.ok(total > 0, 'functions are compiled to C++');
  assert.deepEqual(shortfalls.sort(), []);
});

test('two templates of one name stop the configuration, naming both', (t) => {
  const scratch = scratchFolder(t);
  for (const entry of ['CMakeLists.txt', 'cmake', 'tools', 'bench']) {
    fs.symlinkSync(path.join(ROOT, entry), path.join(scratch, entry));
  }
  fs.cpSync(path.join(ROOT, 'src'), path.join(scratch, 'src'), { recursive: true });
  fs.mkdirSync(path.join(scratch, 'src/lobby/extra/ui'), { recursive: true });
  fs.writeFileSync(path.join(scratch, 'src/lobby/extra/ui/Label.qml'), 'import QtQuick\n\nItem {}\n');

  const { status, stderr } = spawnSync(
    cached('CMAKE_COMMAND'),
    ['-S', scratch, '-B', path.join(scratch, 'build'), '-G', cached('CMAKE_GENERATOR'),
      `-DCMAKE_MAKE_PROGRAM=${cached('CMAKE_MAKE_PROGRAM')}`, `-DCMAKE_CXX_COMPILER=${cached('CMAKE_CXX_COMPILER')}`],
    { encoding: 'utf8' },
  );
  assert.notEqual(status, 0, 'the configuration stops');
  const said = stderr.replace(/\s+/g, ' ');
  assert.match(said, /Two templates are named Label\.qml: /);
  assert.ok(said.includes('src/kit/Label.qml') && said.includes('src/lobby/extra/ui/Label.qml'), said);
});
