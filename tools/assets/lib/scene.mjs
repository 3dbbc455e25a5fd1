// A story's scene.svg: one drawing whose top-level groups are cut apart into pictures. See docs/content.md.
import fs from 'node:fs';
import path from 'node:path';

import { emojiFinder } from './emoji.mjs';
import { exec } from './files.mjs';

// Boxes are in the drawing's units, which are the canvas's but with y pointing down.
export const wholeScene = { x: -720, y: -1260, width: 1440, height: 2520 };
const measuringStep = 6;
// The renderer takes a new page-sized buffer for each step of each filter; these let it reuse them.
const rendererSettings = { MALLOC_MMAP_THRESHOLD_: '33554432', MALLOC_TRIM_THRESHOLD_: '1073741824', RAYON_NUM_THREADS: '1' };

const attributesOf = (text) => Object.fromEntries([...text.matchAll(/([\w-]+)="([^"]*)"/g)].map(([, k, v]) => [k, v]));
const numbersOf = (text) => text.trim().split(/\s+/).map(Number);
const insideOf = (svg) => svg.slice(svg.indexOf('>', svg.indexOf('<svg')) + 1, svg.lastIndexOf('</svg>'));
const isProp = (name) => /^[a-z]/.test(name);

// Each spot is [x, y, size].
function spotsOf({ at, to, count }) {
  const spots = at.split(',').map(numbersOf);
  if (!to) return spots;
  const end = numbersOf(to);
  return Array.from({ length: count }, (_, i) => spots[0].map((v, n) => v + (((end[n] ?? v) - v) * i) / (count - 1)));
}

// <put is="🌷 bush" at="x y size, x y size"/> stands illustrations and props on spots, taking turns.
function expandPut(text, pictureOf) {
  const { is, at, to, count, turn = 0, flip, shadow, ...style } = attributesOf(text);
  const names = is.split(' ');
  const things = spotsOf({ at, to, count }).map(([x, y, size = 100], i) => {
    const name = names[i % names.length];
    const thing = isProp(name)
      ? `<use href="#${name}"/>`
      : `<image href="${pictureOf(name)}" x="-50" y="-94" width="100" height="100"/>`;
    const body = `<g transform="rotate(${turn}) scale(${flip ? -1 : 1} 1)">${thing}</g>`;
    return `<g transform="translate(${x} ${y}) scale(${size / 100})">${shadow ? '<use href="#shadow"/>' : ''}${body}</g>`;
  });
  return `<g ${Object.entries(style).map(([key, value]) => `${key}="${value}"`).join(' ')}>${things.join('')}</g>`;
}

function topLevelGroups(svg) {
  const groups = [];
  let depth = 0;
  for (const [tag, closes, text] of svg.matchAll(/<(\/?)(?:g|defs)\b([^>]*)>/g)) {
    if (depth === 0 && tag.startsWith('<g')) groups.push(attributesOf(text));
    if (!tag.endsWith('/>')) depth += closes ? -1 : 1;
  }
  return groups;
}

export class Scene {
  static async open(sceneFile, propsFile, scratch) {
    const findEmoji = emojiFinder();
    const [drawing, props] = [sceneFile, propsFile].map((file) => insideOf(fs.readFileSync(file, 'utf8')));
    const used = new Set();
    const pictureOf = (emoji) => {
      const webp = findEmoji(emoji, sceneFile);
      used.add(webp);
      return `${path.basename(webp)}.png`;
    };
    const scene = new Scene();
    scene.scratch = scratch;
    scene.layers = topLevelGroups(drawing);
    scene.definitions = (props + drawing).replace(/<put\b([^>]*)\/>/g, (_, text) => expandPut(text, pictureOf));
    for (const webp of used) await exec('dwebp', ['-quiet', webp, '-o', path.join(scratch, `${path.basename(webp)}.png`)]);
    return scene;
  }

  has(id) {
    return this.layers.some((layer) => layer.id === id);
  }

  // Answers a PNG of the layers within a box.
  async render(ids, box, scale = 1, corner = 0) {
    const { x, y, width, height } = box;
    const file = path.join(this.scratch, 'view.svg');
    fs.writeFileSync(
      file,
      `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${x} ${y} ${width} ${height}"
            width="${Math.round(width * scale)}" height="${Math.round(height * scale)}">
        <defs>${this.definitions}</defs>
        <clipPath id="view"><rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${corner}"/></clipPath>
        <g ${corner ? 'clip-path="url(#view)"' : ''}>${ids.map((id) => `<use href="#${id}"/>`).join('')}</g>
      </svg>`,
    );
    return exec('rsvg-convert', [file], { env: rendererSettings });
  }

  // The box around everything that the layers paint.
  async measure(ids) {
    const png = await this.render(ids, wholeScene, 1 / measuringStep);
    const webp = await exec('cwebp', ['-quiet', '-z', '0', '-o', '-', '--', '-'], { input: png });
    const pam = await exec('dwebp', ['-quiet', '-pam', '-o', '-', '--', '-'], { input: webp });
    const [columns, rows] = [wholeScene.width / measuringStep, wholeScene.height / measuringStep];
    const pixels = pam.subarray(pam.length - columns * rows * 4);
    let [left, top, right, bottom] = [columns, rows, -1, -1];
    for (let i = 0; i < columns * rows; ++i) {
      if (pixels[i * 4 + 3] < 2) continue;
      const [column, row] = [i % columns, Math.floor(i / columns)];
      [left, right] = [Math.min(left, column), Math.max(right, column)];
      [top, bottom] = [Math.min(top, row), row];
    }
    if (right < 0) throw new Error(`the layer ${ids} is empty`);
    return {
      x: wholeScene.x + (left - 1) * measuringStep,
      y: wholeScene.y + (top - 1) * measuringStep,
      width: (right - left + 3) * measuringStep,
      height: (bottom - top + 3) * measuringStep,
    };
  }
}
