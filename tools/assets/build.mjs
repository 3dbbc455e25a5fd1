// Usage: node build.mjs OUTPUT_FOLDER [SOURCE_FOLDER]
//
// Every other module in this folder is a step. Its default export takes the source folder and returns a list of jobs:
//
//   inputs    absolute paths of the files that the job reads
//   outputs   paths of the files that it makes, relative to the output folder
//   recipe    optional: any other value that the result depends on
//   cache     optional: false when making the outputs is as quick as copying them
//   run       async (outputs, scratch): makes them, given their absolute paths and an empty folder to work in
//
// A job runs again when its inputs, its recipe or its step's own source change.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';

import { projectRoot } from './lib/files.mjs';
import { build } from './lib/runner.mjs';

async function collectJobs(source) {
  const self = fileURLToPath(import.meta.url);
  const folder = path.dirname(self);
  const steps = fs.readdirSync(folder).map((name) => path.join(folder, name));
  // Every picture that a job makes is stored as that module has it.
  const pictures = fileURLToPath(new URL('lib/png.mjs', import.meta.url));
  const jobs = [];
  for (const step of steps.filter((file) => file.endsWith('.mjs') && file !== self)) {
    const { default: plan } = await import(pathToFileURL(step));
    for (const job of await plan(source)) jobs.push({ ...job, inputs: [...job.inputs, step, pictures] });
  }
  return jobs;
}

try {
  const [output, source = path.join(projectRoot, 'assets')] = process.argv.slice(2);
  if (!output) throw new Error('usage: node build.mjs OUTPUT_FOLDER [SOURCE_FOLDER]');
  await build(await collectJobs(path.resolve(source)), path.resolve(output));
} catch (error) {
  console.error(`assets: error: ${error.message}`);
  process.exitCode = 1;
}
