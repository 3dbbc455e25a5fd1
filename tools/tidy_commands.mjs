// Usage: node tools/tidy_commands.mjs < TRIPLES
// Reads the triples of a build folder, a source and a key (each ended by a NUL) that tools/tidy_keys.mjs writes, and
// readies each of those builds for the lint: BUILD/lint/compile_commands.json holds the build's commands with its
// precompiled headers made anew, in BUILD/lint, by the lint's own compiler, which is newer than the build's and
// cannot read what the build's made. Only the headers that the given sources need are made, and each only when it is
// missing or older than the build's own.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const compiler = 'clang++-22';
const version = execFileSync(compiler, ['--version'], { encoding: 'utf8' });

const input = fs.readFileSync(0, 'utf8').split('\0');
const wanted = new Map();
for (let at = 0; at + 2 < input.length; at += 3) {
  const [folder, source] = [input[at], input[at + 1]];
  if (!wanted.has(folder)) wanted.set(folder, new Set());
  wanted.get(folder).add(path.resolve(source));
}

const words = (entry) => entry.arguments ?? entry.command.split(' ');
const after = (given, flag) => given[given.indexOf(flag) + 1];

const jobs = [];
for (const [folder, sources] of wanted) {
  const entries = JSON.parse(fs.readFileSync(path.join(folder, 'compile_commands.json'), 'utf8'));
  // The build's header, as each source names it, and the command that made it.
  const makers = new Map();
  for (const entry of entries) {
    const given = words(entry);
    if (given.includes('-emit-pch')) makers.set(path.resolve(entry.directory, after(given, '-o')), entry);
  }
  const made = new Map();
  const lintEntries = entries.map((entry) => {
    const given = words(entry);
    given[0] = compiler;
    const at = given.indexOf('-include-pch');
    if (at < 0) return { directory: entry.directory, file: entry.file, command: given.join(' ') };
    const theirs = path.resolve(entry.directory, given[at + 2]);
    const ours = path.join(path.resolve(folder), 'lint', path.relative(path.resolve(folder), theirs));
    if (sources.has(path.resolve(entry.directory, entry.file)) && makers.has(theirs)) made.set(theirs, ours);
    given[at + 2] = ours;
    return { directory: entry.directory, file: entry.file, command: given.join(' ') };
  });
  for (const [theirs, ours] of made) {
    const maker = makers.get(theirs);
    const given = words(maker);
    given[0] = compiler;
    given[given.indexOf('-o') + 1] = ours;
    const stamp = `${ours}.made`;
    const recipe = [version, ...given].join('\n');
    const fresh =
      fs.existsSync(ours) &&
      fs.statSync(ours).mtimeMs >= fs.statSync(theirs).mtimeMs &&
      fs.existsSync(stamp) &&
      fs.readFileSync(stamp, 'utf8') === recipe;
    if (fresh) continue;
    fs.mkdirSync(path.dirname(ours), { recursive: true });
    fs.rmSync(stamp, { force: true });
    jobs.push({ directory: maker.directory, given, done: () => fs.writeFileSync(stamp, recipe) });
  }
  fs.mkdirSync(path.join(folder, 'lint'), { recursive: true });
  const target = path.join(folder, 'lint', 'compile_commands.json');
  fs.writeFileSync(`${target}.new`, JSON.stringify(lintEntries, null, 1));
  fs.renameSync(`${target}.new`, target);
}

// The headers are made side by side, and a failure names the command.
let failed = false;
const run = ({ directory, given, done }) =>
  new Promise((resolve) => {
    // A compile command is a line of the shell, quoted as such.
    const child = spawn(given.join(' '), { cwd: directory, shell: true, stdio: ['ignore', 'inherit', 'inherit'] });
    child.on('close', (status) => {
      if (status === 0) {
        done();
      } else {
        failed = true;
        process.stderr.write(`The lint could not make its precompiled header: ${given.join(' ')}\n`);
      }
      resolve();
    });
  });
const lanes = Array.from({ length: Math.min(os.availableParallelism(), jobs.length) }, async () => {
  while (jobs.length > 0) await run(jobs.shift());
});
await Promise.all(lanes);
process.exitCode = failed ? 1 : 0;
