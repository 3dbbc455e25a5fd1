// Usage: node tools/tidy_keys.mjs CACHE < PAIRS
// Reads pairs of a build folder and a source (each ended by a NUL) and writes back, as triples of the build, the source
// and a key, the pairs that the lint must read: those not already found clean with exactly the same inputs. A key
// stands for the lint's version and settings, the source's compile command and the content of every file that its last
// build read (from the build's own record of them), all with this checkout's place left out, so that another checkout of
// the same code finds the same keys. A source that the build has no record of gets the key "-": it is read every time.
// A key found in CACHE is touched, so that unused keys can be told by their age. The costliest sources come first.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [cache] = process.argv.slice(2);
const root = process.cwd();
const sha = (data) => createHash('sha256').update(data).digest('hex');
const placeless = (text) => text.replaceAll(root, '@');

const settings = sha(
  [execFileSync('clang-tidy-22', ['--version'], { encoding: 'utf8' }), fs.readFileSync('.clang-tidy', 'utf8')].join('\0'),
);

// What each build compiles a source with, and which files each of its objects read when it was last built.
const builds = new Map();
function build(folder) {
  if (builds.has(folder)) return builds.get(folder);
  const commands = new Map();
  const commandsFile = path.join(folder, 'compile_commands.json');
  for (const entry of fs.existsSync(commandsFile) ? JSON.parse(fs.readFileSync(commandsFile, 'utf8')) : []) {
    const command = entry.command ?? entry.arguments.join(' ');
    const output = /(?:^| )-o (\S+)/.exec(command)?.[1];
    const file = path.resolve(entry.directory, entry.file);
    commands.set(file, [...(commands.get(file) ?? []), { command, output, directory: entry.directory }]);
  }
  const reads = new Map();
  let object = null;
  const record = execFileSync('ninja', ['-C', folder, '-t', 'deps'], { encoding: 'utf8', maxBuffer: 1 << 30 });
  for (const line of record.split('\n')) {
    const head = /^(\S.*): #deps \d+, deps mtime \d+ \((\w+)\)$/.exec(line);
    if (head) {
      // A stale record no longer says what the object reads.
      object = head[2] === 'VALID' ? [] : null;
      if (object) reads.set(head[1], object);
    } else if (object && line.startsWith('    ')) {
      object.push(line.slice(4));
    }
  }
  const found = { commands, reads };
  builds.set(folder, found);
  return found;
}

const contents = new Map();
function contentOf(file) {
  if (!contents.has(file)) {
    let digest = null;
    try {
      // Files that the build writes name the checkout.
      digest = sha(placeless(fs.readFileSync(file, 'latin1')));
    } catch {
      // A file that is gone makes the record unusable.
    }
    contents.set(file, digest);
  }
  return contents.get(file);
}

function keyOf(folder, source) {
  const { commands, reads } = build(folder);
  // A source compiled more than once is keyed by all of its compiles.
  const compiles = commands.get(path.resolve(source)) ?? [];
  if (compiles.length === 0) return '-';
  const parts = [settings, contentOf(source)];
  for (const compile of compiles) {
    const files = compile.output && reads.get(compile.output);
    if (!files) return '-';
    parts.push(placeless(compile.command));
    for (const file of files) {
      const digest = contentOf(path.resolve(compile.directory, file));
      if (!digest) return '-';
      parts.push(placeless(path.resolve(compile.directory, file)), digest);
    }
  }
  return sha(parts.join('\0'));
}

// How long the lint of a source takes, as the number of files that its compiles read: the lint's checks go over all
// that a source includes. A source with no record comes first, as the costliest might.
function costOf(folder, source) {
  const { commands, reads } = build(folder);
  let files = 0;
  for (const compile of commands.get(path.resolve(source)) ?? []) {
    const read = compile.output && reads.get(compile.output);
    if (!read) return Number.MAX_SAFE_INTEGER;
    files += read.length;
  }
  return files;
}

const input = fs.readFileSync(0, 'utf8').split('\0');
const out = [];
for (let at = 0; at + 1 < input.length; at += 2) {
  const [folder, source] = [input[at], input[at + 1]];
  const key = keyOf(folder, source);
  const known = key !== '-' && path.join(cache, key);
  if (known && fs.existsSync(known)) {
    const now = new Date();
    fs.utimesSync(known, now, now);
  } else {
    out.push({ fields: [folder, source, key], cost: costOf(folder, source) });
  }
}
out.sort((a, b) => b.cost - a.cost);
process.stdout.write(out.map(({ fields }) => fields.map((field) => `${field}\0`).join('')).join(''));
