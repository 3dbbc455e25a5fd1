// Small helpers that the steps share.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));

// The files below a folder that end in `suffix`, relative to it and sorted; none when the folder is absent.
export function listFiles(folder, suffix = '') {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory()
        ? listFiles(path.join(folder, entry.name)).map((file) => `${entry.name}/${file}`)
        : [entry.name],
    )
    .filter((file) => file.endsWith(suffix))
    .sort();
}

// A path inside an installed npm package.
export function packageFile(relative) {
  const file = path.join(projectRoot, 'node_modules', relative);
  if (!fs.existsSync(file)) throw new Error(`node_modules/${relative} is missing: run tools/setup/install`);
  return file;
}

// Runs a program to its end and answers what it printed; fails with its complaint.
export function exec(program, args, { input = '', env = {}, cwd } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args, { cwd, env: { ...process.env, ...env } });
    const printed = [];
    let complaint = '';
    child.stdout.on('data', (chunk) => printed.push(chunk));
    child.stderr.on('data', (chunk) => (complaint += chunk));
    child.on('error', (error) => reject(new Error(`cannot run ${program}: ${error.message}`)));
    child.on('close', (code) =>
      code === 0 ? resolve(Buffer.concat(printed)) : reject(new Error(`${program} failed: ${complaint.trim()}`)),
    );
    child.stdin.on('error', () => {}); // A program that stops reading early is judged by its exit code.
    child.stdin.end(input);
  });
}

export function copyJob(input, output) {
  return { inputs: [input], outputs: [output], cache: false, run: ([file]) => fs.promises.copyFile(input, file) };
}
