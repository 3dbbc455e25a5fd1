import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import { projectRoot } from '../../tools/assets/lib/files.mjs';

const script = path.join(projectRoot, 'tools/tidy_keys.mjs');

// A checkout of one source and one header, with a build whose record says that the source's object read both, and
// whose own files name the checkout, as a build's precompiled-header stubs do.
function checkout(root) {
  const write = (file, content) => {
    fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
    fs.writeFileSync(path.join(root, file), content);
  };
  write('.clang-tidy', 'Checks: -*\n');
  write('src/a.h', 'int A();\n');
  write('src/a.cpp', '#include "a.h"\n');
  write('src/b.cpp', 'int B();\n');
  write('src/c.cpp', 'int C();\n');
  write('build/x/stub.h', `#include "${root}/src/a.h"\n`);
  write(
    'build/x/build.ninja',
    [
      'rule cc',
      `  command = cp $in $out && echo "$out: $in ${root}/src/a.h stub.h" > $out.d`,
      '  depfile = $out.d',
      '  deps = gcc',
      'rule bare',
      '  command = cp $in $out && echo "$out: $in" > $out.d',
      '  depfile = $out.d',
      '  deps = gcc',
      `build a.o: cc ${root}/src/a.cpp`,
      `build c.o: bare ${root}/src/c.cpp`,
      '',
    ].join('\n'),
  );
  const compile = (file, object) => ({
    directory: `${root}/build/x`,
    command: `c++ -I${root}/src -o ${object} -c ${root}/src/${file}`,
    file: `${root}/src/${file}`,
  });
  write('build/x/compile_commands.json', JSON.stringify([compile('a.cpp', 'a.o'), compile('b.cpp', 'b.o'), compile('c.cpp', 'c.o')]));
  execFileSync('ninja', ['-C', path.join(root, 'build/x')], { stdio: 'ignore' });
  return { root, write };
}

// The sources that the lint must read, in the order given, each with its key.
function toRead(root, cache, sources = ['src/a.cpp', 'src/b.cpp']) {
  const pairs = sources.map((source) => `build/x\0${source}\0`).join('');
  const fields = execFileSync(process.execPath, [script, cache], { cwd: root, input: pairs, encoding: 'utf8' })
    .split('\0')
    .slice(0, -1);
  const found = {};
  for (let at = 0; at < fields.length; at += 3) found[fields[at + 1]] = fields[at + 2];
  return found;
}

test('a source is read again only when an input changed, also from another checkout of the same code', (t) => {
  const place = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmora-tidy-'));
  t.after(() => fs.rmSync(place, { recursive: true }));
  const cache = path.join(place, 'cache');
  fs.mkdirSync(cache);
  const { root, write } = checkout(path.join(place, 'one'));

  // A source with no record of what it reads is read every time.
  const first = toRead(root, cache);
  assert.equal(first['src/b.cpp'], '-');
  assert.match(first['src/a.cpp'], /^[0-9a-f]{64}$/);
  fs.writeFileSync(path.join(cache, first['src/a.cpp']), '');
  assert.deepEqual(toRead(root, cache), { 'src/b.cpp': '-' });

  const other = checkout(path.join(place, 'two'));
  assert.deepEqual(toRead(other.root, cache), { 'src/b.cpp': '-' });

  write('src/a.h', 'int A(int);\n');
  assert.notEqual(toRead(root, cache)['src/a.cpp'], undefined);
  write('src/a.h', 'int A();\n');
  write('.clang-tidy', 'Checks: -*,bugprone-*\n');
  assert.notEqual(toRead(root, cache)['src/a.cpp'], undefined);
});

test('the sources that read the most come first, and one with no record before them', (t) => {
  const place = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmora-tidy-'));
  t.after(() => fs.rmSync(place, { recursive: true }));
  const cache = path.join(place, 'cache');
  fs.mkdirSync(cache);
  const { root } = checkout(path.join(place, 'one'));
  assert.deepEqual(Object.keys(toRead(root, cache, ['src/c.cpp', 'src/a.cpp', 'src/b.cpp'])), [
    'src/b.cpp',
    'src/a.cpp',
    'src/c.cpp',
  ]);
});
