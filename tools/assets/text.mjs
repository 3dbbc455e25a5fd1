// Joins text/<Language>/*.csv (rows of `key,text`) into one table for each language. English is the first column of
// every table, because that is where a lookup falls back to.
import fs from 'node:fs';
import path from 'node:path';

import { listFiles } from './lib/files.mjs';

// An unquoted text runs to the end of its line, commas and all.
const rowPattern = /^([^,\n"]+),(?:"((?:[^"]|"")*)"[ \t]*|([^"\n].*)?)$/my;

function* readRows(file) {
  const content = fs.readFileSync(file, 'utf8').replace(/^\uFEFF|\r/g, '');
  for (let at = 0; at < content.length; at++) {
    if (content[at] === '\n') continue;
    rowPattern.lastIndex = at;
    const row = rowPattern.exec(content);
    if (!row) throw new Error(`${file}:${content.slice(0, at).split('\n').length}: expected key,text`);
    yield [row[1], row[2]?.replaceAll('""', '"') ?? row[3] ?? ''];
    at += row[0].length;
  }
}

const cell = (text = '') => (/[",\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text);

function tableJob(output, languages, filesOf) {
  const run = async ([file]) => {
    const columns = languages.map((language) => new Map(filesOf(language).flatMap((csv) => [...readRows(csv)])));
    const keys = new Set(columns.flatMap((column) => [...column.keys()]));
    const rows = [['Key', ...languages], ...[...keys].map((key) => [key, ...columns.map((column) => column.get(key))])];
    await fs.promises.writeFile(file, rows.map((row) => `${row.map((text) => cell(text)).join(',')}\n`).join(''));
  };
  return { inputs: languages.flatMap(filesOf), outputs: [output], cache: false, run };
}

export default function text(source) {
  const folder = path.join(source, 'text');
  const files = listFiles(folder, '.csv');
  const filesOf = (language) => files.filter((f) => path.dirname(f) === language).map((f) => path.join(folder, f));
  const translations = [...new Set(files.map(path.dirname))].filter((language) => language !== 'English');
  return [
    tableJob('text/Localization.csv', ['English'], filesOf),
    ...translations.map((language) => tableJob(`text/Localization-${language}.csv`, ['English', language], filesOf)),
  ];
}
