'use strict';

// The lint of the templates is strict: an id that names nothing fails it, in every folder of templates and inside
// a delegate too, and so does an import that names nothing. The lint runs as the build runs it, on a template of
// our own beside each settings file of src/, and after all of the build's templates in one run, as the build has it.

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');

const SRC = path.join(__dirname, '../../src');
const BUILD = process.env.ZORVAT_BUILD;

const TEMPLATE = `import QtQuick

Item {
    id: root

    property int count: 3

    width: root.count * 60

    Repeater {
        model: root.count

        Item {
            id: cell

            required property int index

            x: cell.index * 60
        }
    }
}
`;

/** The build's own command for the lint, over every template. */
function wholeLintCommand() {
  const cache = fs.readFileSync(path.join(BUILD, 'CMakeCache.txt'), 'utf8');
  const ninja = cache.match(/^CMAKE_MAKE_PROGRAM:\w+=(.*)$/m)[1];
  const commands = execFileSync(ninja, ['-C', BUILD, '-t', 'commands', 'zorvat_templates_qmllint'], { encoding: 'utf8' });
  const lint = commands.trim().split('\n').at(-1);
  assert.match(lint, /qmllint/);
  return lint;
}

/** The build's own command for the lint, with the templates left out. */
function lintCommand() {
  return wholeLintCommand().replace(/ \S+\.qml(?= |$)/g, '');
}

/** The folders of src/ that hold settings for the lint, src/ itself as ".". */
function settingsFolders() {
  return fs.readdirSync(SRC, { recursive: true })
    .filter((file) => path.basename(file) === '.qmllint.ini')
    .map((file) => path.dirname(file));
}

/** The categories that a settings file states. */
function categories(folder) {
  return fs.readFileSync(path.join(SRC, folder, '.qmllint.ini'), 'utf8')
    .split('\n')
    .map((line) => line.match(/^(\w+)\s*=/)?.[1])
    .filter(Boolean);
}

/** Lints the text as a template in that folder of src/, under the settings that hold there. */
function lint(command, folder, text) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvat-lint-'));
  try {
    const place = path.join(scratch, folder);
    fs.mkdirSync(place, { recursive: true });
    fs.copyFileSync(path.join(SRC, folder, '.qmllint.ini'), path.join(place, '.qmllint.ini'));
    fs.writeFileSync(path.join(place, 'Probe.qml'), text);
    const { status, stdout, stderr } = spawnSync('sh', ['-c', `${command} ${path.join(place, 'Probe.qml')}`], { encoding: 'utf8' });
    return { status, said: stdout + stderr };
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

test('a misspelt id fails the lint in every folder of templates, and the same template spelt right passes', () => {
  const command = lintCommand();
  const folders = settingsFolders();
  assert.ok(folders.includes('.'), 'src/ has settings for the lint');

  for (const folder of folders) {
    const right = lint(command, folder, TEMPLATE);
    assert.equal(right.status, 0, `${folder}: ${right.said}`);
    for (const [name, wrong] of [['root', 'rot'], ['cell', 'cel']]) {
      const misspelt = lint(command, folder, TEMPLATE.replace(`${name}.`, `${wrong}.`));
      assert.notEqual(misspelt.status, 0, `${folder}: ${wrong} for ${name} passes the lint`);
      assert.match(misspelt.said, new RegExp(`Warning: .*Probe\\.qml:\\d+:\\d+: Unqualified access\\n.*\\b${wrong}\\.`));
    }
  }
});

// qmllint keeps a level that one folder's settings set for every file after it, unless the next file's settings
// state that category too.
test("a bad import and a misspelt id fail the whole lint in a template linted after another folder's settings", () => {
  const own = new Set(categories('.'));
  for (const folder of settingsFolders())
    for (const category of categories(folder))
      assert.ok(own.has(category), `${folder} sets ${category}, which src/.qmllint.ini leaves unstated`);

  const whole = wholeLintCommand();
  const templates = [...whole.matchAll(/ (\S+\.qml)(?= |$)/g)].map((match) => match[1]);
  const ownSettings = templates.filter((file) => path.dirname(path.relative(SRC, file)) !== '.' &&
    settingsFolders().includes(path.dirname(path.relative(SRC, file))));
  assert.ok(ownSettings.length > 0, 'some templates lie in a folder with settings of its own');

  const right = lint(whole, '.', TEMPLATE);
  assert.equal(right.status, 0, right.said);
  for (const [what, text, said] of [
    ['a bad import', TEMPLATE.replace('import QtQuick\n', 'import QtQuick\nimport QtQuick.Controlq\n'),
      /Warning: Failed to import QtQuick\.Controlq\./],
    ['a misspelt id', TEMPLATE.replace('root.', 'rot.'), /Warning: .*Probe\.qml:\d+:\d+: Unqualified access\n.*\brot\./],
  ]) {
    const wrong = lint(whole, '.', text);
    assert.notEqual(wrong.status, 0, `${what} after ${ownSettings.map((file) => path.relative(SRC, file)).join(', ')} passes the whole lint`);
    assert.match(wrong.said, said);
  }
});

// Qt 6.4 refuses to bind a Loader's inline component to its file, and the lint reads no id of the file from inside
// an unbound one: these templates keep that reading disabled there.
const UNBOUND = ['kit/EmptyNotice.qml', 'kit/Particles.qml'];
// Lines that qmllint 6.4 reads no id on: it checks no handler written as an arrow function, and takes a block
// handler's signal parameters for unqualified names, so a handler that takes parameters only hands them to a
// function that it reads; it stops reading a function at the length of a var property.
const UNREAD = [
  'device/desktop/pictures/ui/CropperPanel.qml:86',
  'device/desktop/pictures/ui/CropperPanel.qml:87',
  'device/desktop/pictures/ui/CropperPanel.qml:88',
  'device/desktop/pictures/ui/Viewfinder.qml:41',
  'device/desktop/ui/web/EmbeddedBrowser.qml:39',
  'device/desktop/ui/web/EmbeddedBrowser.qml:40',
  'kit/ScrollRow.qml:30',
  'kit/TabStrip.qml:49',
  'kit/TabStrip.qml:50',
];

test("a template's own id, misspelt on any line that reads it, fails the lint", (t) => {
  const command = lintCommand();
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvat-lint-'));
  t.after(() => fs.rmSync(scratch, { recursive: true, force: true }));
  const templates = fs.readdirSync(SRC, { recursive: true }).filter((file) => file.endsWith('.qml')).sort();
  const copies = [];
  for (const template of templates.filter((file) => !UNBOUND.includes(file))) {
    const lines = fs.readFileSync(path.join(SRC, template), 'utf8').split('\n');
    const ids = [...lines.join('\n').matchAll(/\bid:\s*(\w+)/g)].map((match) => match[1]);
    if (ids.length === 0) continue;
    const read = new RegExp(`(?<![.\\w])(${ids.join('|')})\\.`);
    lines.forEach((line, index) => {
      // Strings blanked out, keeping each place.
      const code = line.replace(/"[^"]*"|'[^']*'|`[^`]*`/g, (text) => ' '.repeat(text.length));
      const match = /^\s*\/\//.test(line) || UNREAD.includes(`${template}:${index + 1}`) ? null : code.match(read);
      if (!match) return;
      // Each misspelling in a copy of its own, beside the settings that hold for the template.
      const place = path.join(scratch, String(copies.length));
      for (const folder of settingsFolders()) {
        fs.mkdirSync(path.join(place, folder), { recursive: true });
        fs.copyFileSync(path.join(SRC, folder, '.qmllint.ini'), path.join(place, folder, '.qmllint.ini'));
      }
      const copy = path.join(place, template);
      fs.mkdirSync(path.dirname(copy), { recursive: true });
      const wrong = [...lines];
      wrong[index] = `${line.slice(0, match.index)}${match[1]}Zq${line.slice(match.index + match[1].length)}`;
      fs.writeFileSync(copy, wrong.join('\n'));
      copies.push({ where: `${template}:${index + 1}: ${match[1]}Zq`, copy });
    });
  }
  assert.ok(copies.length > 100, 'the templates read their ids');

  const { stdout, stderr } = spawnSync('sh', ['-c', `${command} ${copies.map(({ copy }) => copy).join(' ')}`], { encoding: 'utf8', maxBuffer: 1 << 28 });
  const said = stdout + stderr;
  // Each copy differs from a template that passes by its misspelling alone; a misspelt alias is reported at its object.
  const passed = copies.filter(({ copy }) => !said.includes(`Warning: ${copy}:`));
  assert.deepEqual(passed.map(({ where }) => where), []);
});
