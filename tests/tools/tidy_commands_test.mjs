import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import { projectRoot } from '../../tools/assets/lib/files.mjs';

const script = path.join(projectRoot, 'tools/tidy_commands.mjs');

// A build of two sources, each with a precompiled header of its target, and a stand-in for the lint's compiler that
// notes each header it makes (or fails on one named "broken").
function build() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tidy-commands-'));
  const folder = path.join(root, 'build/x');
  fs.mkdirSync(path.join(root, 'bin'), { recursive: true });
  fs.mkdirSync(folder, { recursive: true });
  const compiler = path.join(root, 'bin/clang++-22');
  fs.writeFileSync(
    compiler,
    [
      '#!/bin/sh',
      '[ "$1" = --version ] && { echo "stand-in 22"; exit 0; }',
      'while [ "$1" != -o ]; do shift; done',
      'case "$2" in *broken*) exit 1 ;; esac',
      `echo "$2" >> ${root}/made`,
      'touch "$2"',
      '',
    ].join('\n'),
  );
  fs.chmodSync(compiler, 0o755);
  const entries = [];
  for (const target of ['one', 'two', 'broken']) {
    const pch = `${target}.dir/cmake_pch.hxx.pch`;
    fs.mkdirSync(path.join(folder, `${target}.dir`), { recursive: true });
    fs.writeFileSync(path.join(folder, pch), 'the build compiler form');
    entries.push({
      directory: folder,
      command: `/usr/bin/clang++-19 -DNAME=\\"${target}\\" -Xclang -emit-pch -x c++-header -o ${pch} -c ${target}.cxx`,
      file: `${folder}/${target}.dir/cmake_pch.hxx.cxx`,
    });
    entries.push({
      directory: folder,
      command: `/usr/bin/clang++-19 -Xclang -include-pch -Xclang ${folder}/${pch} -o ${target}.o -c ${root}/src/${target}.cpp`,
      file: `${root}/src/${target}.cpp`,
    });
  }
  fs.writeFileSync(path.join(folder, 'compile_commands.json'), JSON.stringify(entries));
  const run = (...sources) =>
    spawnSync(process.execPath, [script], {
      cwd: root,
      input: sources.map((source) => `build/x\0${source}\0-\0`).join(''),
      encoding: 'utf8',
      env: { ...process.env, PATH: `${root}/bin:${process.env.PATH}` },
    });
  const made = () => (fs.existsSync(path.join(root, 'made')) ? fs.readFileSync(path.join(root, 'made'), 'utf8') : '');
  const commands = () =>
    Object.fromEntries(
      JSON.parse(fs.readFileSync(path.join(folder, 'lint/compile_commands.json'), 'utf8')).map((entry) => [
        path.basename(entry.file),
        entry.command,
      ]),
    );
  return { root, folder, run, made, commands };
}

test('each source reads a header that the lint made itself, and only the headers it needs are made', () => {
  const { root, folder, run, made, commands } = build();
  assert.equal(run('src/one.cpp').status, 0);
  assert.equal(made(), `${folder}/lint/one.dir/cmake_pch.hxx.pch\n`);
  assert.equal(
    commands()['one.cpp'],
    `clang++-22 -Xclang -include-pch -Xclang ${folder}/lint/one.dir/cmake_pch.hxx.pch -o one.o -c ${root}/src/one.cpp`,
  );
  // A source that is not read this time keeps the lint's header too, which is made only once it is needed.
  assert.match(commands()['two.cpp'], /lint\/two\.dir\/cmake_pch\.hxx\.pch/);
});

test('a header is made again only once the build has made its own anew', () => {
  const { folder, run, made } = build();
  run('src/one.cpp', 'src/two.cpp');
  assert.equal(made().split('\n').filter(Boolean).length, 2);
  run('src/one.cpp', 'src/two.cpp');
  assert.equal(made().split('\n').filter(Boolean).length, 2);
  const later = new Date(Date.now() + 60_000);
  fs.utimesSync(path.join(folder, 'two.dir/cmake_pch.hxx.pch'), later, later);
  run('src/one.cpp', 'src/two.cpp');
  assert.deepEqual(made().split('\n').filter(Boolean).slice(2), [`${folder}/lint/two.dir/cmake_pch.hxx.pch`]);
});

test('a header that cannot be made fails the lint and names its command', () => {
  const { run } = build();
  const result = run('src/broken.cpp');
  assert.equal(result.status, 1);
  assert.match(result.stderr, /could not make its precompiled header: clang\+\+-22 .*broken/);
});
