// Runs the jobs that are out of date, side by side, and removes the files that no job makes any more.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { listFiles } from './files.mjs';
import { storeWithUpFilter } from './png.mjs';

const cacheRoot = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'pelmora-assets');

// Larger inputs are installed fonts and sound banks, for which the size tells versions apart.
const largestHashedInput = 8 << 20;

function digest(job, describeInput) {
  const hash = createHash('sha1').update(JSON.stringify([job.outputs, job.recipe]));
  for (const input of job.inputs) hash.update(describeInput(input, fs.statSync(input))).update('\0');
  return hash.digest('hex');
}

// The stamp is quick and tells whether this output folder is up to date; the content key finds work done elsewhere.
const stampOf = (job) => digest(job, (file, stat) => `${file} ${stat.size} ${stat.mtimeMs}`);
const contentKeyOf = (job) =>
  digest(job, (file, stat) => (stat.size > largestHashedInput ? `${stat.size}` : fs.readFileSync(file)));

function copyFiles(files, from, to) {
  for (const file of files) {
    fs.mkdirSync(path.dirname(path.join(to, file)), { recursive: true });
    fs.copyFileSync(path.join(from, file), path.join(to, file));
  }
}

function remember(job, made, entry) {
  const draft = `${entry}.${process.pid}`;
  try {
    copyFiles(job.outputs, made, draft);
    fs.renameSync(draft, entry);
  } catch {
    // Another build was first, or the cache cannot be written: neither matters.
    if (fs.existsSync(draft)) fs.rmSync(draft, { recursive: true });
  }
}

// Outputs are made aside and moved into place, so that a failed job leaves no half-written file.
async function perform(job, output) {
  const work = fs.mkdtempSync(`${output}.work-`);
  const [made, scratch] = ['made', 'scratch'].map((name) => path.join(work, name));
  const files = job.outputs.map((file) => path.join(made, file));
  try {
    const entry = job.cache === false ? null : path.join(cacheRoot, contentKeyOf(job));
    if (entry && job.outputs.every((file) => fs.existsSync(path.join(entry, file)))) {
      copyFiles(job.outputs, entry, made);
    } else {
      for (const folder of [scratch, ...files.map(path.dirname)]) fs.mkdirSync(folder, { recursive: true });
      await job.run(files, scratch);
      for (const file of files.filter((name) => name.endsWith('.png'))) storeWithUpFilter(file);
      if (entry) remember(job, made, entry);
    }
    for (const file of job.outputs) {
      fs.mkdirSync(path.dirname(path.join(output, file)), { recursive: true });
      fs.renameSync(path.join(made, file), path.join(output, file));
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

function wantedFiles(jobs) {
  const wanted = new Set();
  for (const file of jobs.flatMap((job) => job.outputs)) {
    if (wanted.has(file)) throw new Error(`two sources make ${file}`);
    wanted.add(file);
  }
  return wanted;
}

function readStamps(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return {};
  }
}

export async function build(jobs, output) {
  const wanted = wantedFiles(jobs);
  fs.mkdirSync(output, { recursive: true });
  const present = new Set(listFiles(output));
  for (const file of present) if (!wanted.has(file)) fs.rmSync(path.join(output, file));

  const stampFile = `${output}.stamps.json`;
  const before = readStamps(stampFile);
  const stamps = {};
  const pending = [];
  for (const job of jobs) {
    const [name, stamp] = [job.outputs[0], stampOf(job)];
    if (before[name] === stamp && job.outputs.every((file) => present.has(file))) stamps[name] = stamp;
    else pending.push({ job, name, stamp });
  }
  if (pending.length === 0) return;

  const failures = [];
  const worker = async () => {
    while (pending.length > 0) {
      const { job, name, stamp } = pending.shift();
      try {
        await perform(job, output);
        stamps[name] = stamp;
      } catch (error) {
        failures.push(`${name}: ${error.message}`);
      }
    }
  };
  await Promise.all(Array.from({ length: os.cpus().length || 1 }, worker));
  fs.writeFileSync(stampFile, JSON.stringify(stamps));
  if (failures.length > 0) throw new Error(failures.join('\n'));
}
