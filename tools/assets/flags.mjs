// A round flag for every two-letter country code, named by the code in capitals.
import path from 'node:path';

import { exec, listFiles, packageFile } from './lib/files.mjs';

const size = '100';

export default function flags() {
  const folder = packageFile('circle-flags/flags');
  const countries = listFiles(folder).filter((file) => /^[a-z]{2}\.svg$/.test(file));
  const inputs = countries.map((file) => path.join(folder, file));
  const run = async (outputs) => {
    for (const [i, svg] of inputs.entries()) await exec('rsvg-convert', ['-w', size, '-h', size, '-o', outputs[i], svg]);
  };
  return [{ inputs, outputs: countries.map((file) => `static/flags/${file.slice(0, 2).toUpperCase()}.png`), run }];
}
