import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import { projectRoot } from '../../tools/assets/lib/files.mjs';

// A source folder and an output folder that last for one test.
function workshop(t, files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmora-assets-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const [source, output] = ['source', 'output'].map((name) => (file) => path.join(root, name, file));
  const write = (file, content) => {
    fs.mkdirSync(path.dirname(source(file)), { recursive: true });
    fs.writeFileSync(source(file), content);
  };
  for (const [file, content] of Object.entries(files)) write(file, content);
  const script = path.join(projectRoot, 'tools/assets/build.mjs');
  const build = () => spawnSync(process.execPath, [script, output(''), source('')], { encoding: 'utf8' });
  return { source, output, write, build, read: (file) => fs.readFileSync(output(file), 'utf8') };
}

const drawing = (attributes, fill = 'red') =>
  `<svg xmlns="http://www.w3.org/2000/svg" ${attributes}><rect width="9" height="9" fill="${fill}"/></svg>`;

test('only what changed is made again, and what lost its source is removed', (t) => {
  const { source, output, write, build, read } = workshop(t, {
    'art/ui/box.svg': drawing('width="30" height="20" data-slice="1 2 3 4"'),
    'data/kept.json': '1',
    'data/gone.json': '2',
  });
  assert.equal(build().stderr, '');
  assert.deepEqual(JSON.parse(read('sprites/index.json')), { 'ui/box': { size: [30, 20], slice: [1, 2, 3, 4] } });
  const [red, keptAt] = [read('sprites/ui/box.png'), fs.statSync(output('data/kept.json')).mtimeMs];

  write('art/ui/box.svg', drawing('width="30" height="20" data-slice="1 2 3 4"', 'tan'));
  fs.rmSync(source('data/gone.json'));
  assert.equal(build().status, 0);
  assert.notEqual(read('sprites/ui/box.png'), red);
  assert.equal(fs.statSync(output('data/kept.json')).mtimeMs, keptAt);
  assert.ok(!fs.existsSync(output('data/gone.json')));
});

test('a translation carries English to fall back on', (t) => {
  const { build, read } = workshop(t, {
    'text/English/a.csv': 'hello,Hello, you\n\nquote,"Say ""hi""\nnow"\n',
    'text/English/b.csv': 'bye,Bye',
    'text/German/a.csv': 'hello,Hallo\r\n',
  });
  build();
  assert.equal(
    read('text/Localization-German.csv'),
    'Key,English,German\nhello,"Hello, you",Hallo\nquote,"Say ""hi""\nnow",\nbye,Bye,\n',
  );
});

test('a faulty source fails every build and is named', (t) => {
  const faults = [
    ['art/illustrations.txt', 'icon/a 🍎\nicon/b nope', /illustrations\.txt:2/],
    ['art/wide.svg', drawing('width="9" height="9" data-slice="5 0 5 0"'), /wide\.svg/],
    ['art/torn.svg', '<svg width="9" height="9"><g>', /torn/],
    ['text/English/a.csv', 'a,A\nb,"open\n', /a\.csv:2/],
  ];
  for (const [file, content, complaint] of faults) {
    const { build } = workshop(t, { [file]: content });
    for (const { status, stderr } of [build(), build()]) {
      assert.equal(status, 1);
      assert.match(stderr, complaint);
    }
  }
});

test('the second level set holds the same levels under its own names', (t) => {
  const { build, read } = workshop(t, {
    'levels/LevelsJson/Level7.json': '{"idHardMode": 1}',
    'levels/LevelsJson/notes.txt': 'not a level',
  });
  assert.equal(build().status, 0);
  assert.equal(read('levels/Levels/Level_7.json'), '{"idHardMode": 1}');
  assert.throws(() => read('levels/Levels/Level_notes.txt'));
});
