// Renders our drawings, picks the illustrations, and lists both in sprites/index.json. See docs/content.md.
import fs from 'node:fs';
import path from 'node:path';

import { packagedFonts } from './fonts.mjs';
import { emojiFinder } from './lib/emoji.mjs';
import { exec, listFiles } from './lib/files.mjs';

const illustrationSize = 256;
const embedPattern = /href="illustration:([^"]+)"/g;

const readIfPresent = (file, absent) => (fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : absent);

function readIllustrations(art, findEmoji) {
  const illustrations = new Map();
  for (const [index, line] of readIfPresent(path.join(art, 'illustrations.txt'), '').split('\n').entries()) {
    const [name, emoji = '', size = illustrationSize] = line.replace(/(^|\s)#(\s.*)?$/, '').trim().split(/\s+/);
    if (!name) continue;
    const where = `art/illustrations.txt:${index + 1}`;
    const webp = findEmoji(emoji, where);
    if (!(size > 0)) throw new Error(`${where}: expected a name, an emoji and perhaps a size`);
    if ((illustrations.get(name)?.webp ?? webp) !== webp) throw new Error(`${where}: ${name} is listed twice`);
    illustrations.set(name, { webp, size: Number(size) });
  }
  return illustrations;
}

function illustrationSprite([name, { webp, size }]) {
  const run = ([png]) => exec('dwebp', ['-quiet', '-resize', size, size, webp, '-o', png]);
  return { name, entry: { size: [size, size] }, inputs: [webp], recipe: size, run };
}

// Text in a drawing sees only the game's fonts, so that it looks the same on every machine.
function fontConfig(scratch) {
  const file = path.join(scratch, 'fonts.conf');
  const folders = packagedFonts().map((font) => `<dir>${path.dirname(font)}</dir>`);
  fs.writeFileSync(file, `<fontconfig>${folders.join('')}<cachedir>${scratch}</cachedir></fontconfig>`);
  return file;
}

function rootAttribute(svg, name) {
  return /<svg\b[^>]*>/.exec(svg)?.[0].match(new RegExp(`\\s${name}="([^"]*)"`))?.[1];
}

function describeDrawing(svg, where) {
  const numbers = (name) => rootAttribute(svg, name)?.trim().split(/[\s,]+/).map(parseFloat);
  const box = numbers('viewBox') ?? [];
  const size = [numbers('width')?.[0] ?? box[2], numbers('height')?.[0] ?? box[3]].map(Math.ceil);
  if (!size.every((side) => side > 0)) throw new Error(`${where}: the root needs a width and a height`);
  const slice = numbers('data-slice');
  if (slice && !(slice.length === 4 && slice[0] + slice[2] <= size[0] && slice[1] + slice[3] <= size[1])) {
    throw new Error(`${where}: data-slice must be "left top right bottom" and fit the picture`);
  }
  return { size, slice };
}

function drawingSprite(name, svg, findEmbedded) {
  const where = `art/${name}.svg`;
  const embedded = new Map([...svg.matchAll(embedPattern)].map(([, id]) => [id, findEmbedded(id, where)]));
  const run = async ([png], scratch) => {
    const pictures = new Map();
    for (const [id, webp] of embedded) pictures.set(id, await exec('dwebp', ['-quiet', webp, '-o', '-']));
    const input = svg.replace(embedPattern, (_, id) => `href="data:image/png;base64,${pictures.get(id).toString('base64')}"`);
    await exec('rsvg-convert', ['--unlimited', '-o', png], { input, env: { FONTCONFIG_FILE: fontConfig(scratch) } });
  };
  return { name, entry: describeDrawing(svg, where), inputs: [...embedded.values()], recipe: svg, run };
}

// A drawing with data-variants="SET" is rendered once for each member of that set, with its {placeholders} filled in.
function expandVariants(name, svg, sets) {
  const set = rootAttribute(svg, 'data-variants');
  if (!set) return [[name, svg]];
  if (!sets[set]) throw new Error(`art/${name}.svg: art/variants.json has no set "${set}"`);
  return Object.entries(sets[set]).map(([variant, values]) => [
    `${name}_${variant}`,
    svg.replace(/\{(\w+)\}/g, (placeholder, key) => {
      if (!(key in values)) throw new Error(`art/${name}.svg: the variant "${variant}" has no ${placeholder}`);
      return values[key];
    }),
  ]);
}

export default function sprites(source) {
  const art = path.join(source, 'art');
  const findEmoji = emojiFinder();
  const illustrations = readIllustrations(art, findEmoji);
  const findEmbedded = (id, where) => illustrations.get(id)?.webp ?? findEmoji(id, where);
  const sets = JSON.parse(readIfPresent(path.join(art, 'variants.json'), '{}'));
  const drawings = listFiles(art, '.svg')
    .flatMap((file) => expandVariants(file.replace(/\.svg$/, ''), fs.readFileSync(path.join(art, file), 'utf8'), sets))
    .map(([name, svg]) => drawingSprite(name, svg, findEmbedded));

  const all = [...drawings, ...[...illustrations].map(illustrationSprite)];
  const index = JSON.stringify(Object.fromEntries(all.map(({ name, entry }) => [name, entry])));
  const writeIndex = ([file]) => fs.promises.writeFile(file, index);
  return [
    ...all.map(({ name, inputs, recipe, run }) => ({ inputs, recipe, run, outputs: [`sprites/${name}.png`] })),
    { inputs: [], outputs: ['sprites/index.json'], recipe: index, cache: false, run: writeIndex },
  ];
}
