// Packs each folder of assets/stories into a bundle, and lists them in stories/index.json. See docs/content.md.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Bundle } from './lib/bundle.mjs';
import { exec, listFiles } from './lib/files.mjs';
import { storeWithUpFilter } from './lib/png.mjs';
import { Scene } from './lib/scene.mjs';

// Where the static-resource store looks for downloads, below its base address.
const serverFolder = 'static/zarnel/android';
const defaultArchive = 'DefaultAsset.zdf';
const cardSide = 400;

const libraries = ['bundle', 'scene'].map((name) => fileURLToPath(new URL(`lib/${name}.mjs`, import.meta.url)));
const readJson = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));
const sourcesOf = (folder) =>
  ['story.json', 'scene.svg', '../props.svg', '../motions.json'].map((file) => path.join(folder, file));

// Pictures are packed already; they are stored as the rest of the game's are.
async function zip(folder, file) {
  for (const picture of listFiles(folder, '.png')) storeWithUpFilter(path.join(folder, picture));
  await exec('zip', ['-q', '-X', '-n', '.png', `${file}.zip`, ...listFiles(folder)], { cwd: folder });
  fs.renameSync(`${file}.zip`, file);
}

export async function openBundle(folder, scratch) {
  const [plan, drawing, props, motions] = sourcesOf(folder);
  const files = path.join(scratch, 'bundle');
  fs.mkdirSync(files, { recursive: true });
  return new Bundle(await Scene.open(drawing, props, scratch), readJson(plan), readJson(motions), files);
}

function planStory(folder, storyId) {
  const name = path.basename(folder);
  const inputs = [...sourcesOf(folder), ...libraries];
  // Devices keep a bundle by its id, so a changed story needs a new one.
  const version = inputs.reduce((hash, file) => hash.update(fs.readFileSync(file)), createHash('sha1'));
  const resourceId = `story_${name}_${version.digest('hex').slice(0, 8)}`;
  const [beforeImage, afterImage] = ['before', 'after'].map((look) => `stories/${name}_${look}.png`);
  const { before, after } = readJson(inputs[0]);

  const run = async ([packed, beforeCard, afterCard, archive], scratch) => {
    const bundle = await openBundle(folder, scratch);
    await bundle.write();
    await zip(bundle.folder, packed);
    fs.writeFileSync(beforeCard, await bundle.card(false, cardSide));
    fs.writeFileSync(afterCard, await bundle.card(true, cardSide));
    if (!archive) return;
    fs.cpSync(packed, path.join(scratch, 'archive', 'Static', resourceId));
    await zip(path.join(scratch, 'archive'), archive);
  };
  const outputs = [`${serverFolder}/${resourceId}`, beforeImage, afterImage, ...(storyId === 0 ? [defaultArchive] : [])];
  return {
    entry: { resourceId, storyId, beforeImage, afterImage, beforeDescription: before, afterDescription: after },
    job: { inputs, outputs, run },
  };
}

export default function stories(source) {
  const root = path.join(source, 'stories');
  const planned = listFiles(root, '/story.json')
    .sort((a, b) => parseInt(a) - parseInt(b))
    .map((file, index) => planStory(path.join(root, path.dirname(file)), index));
  if (planned.length === 0) return [];

  const allStoryData = planned.map(({ entry }) => entry);
  const index = JSON.stringify({ allStoryData, defaultStaticResourceIds: [allStoryData[0].resourceId] });
  const writeIndex = ([file]) => fs.promises.writeFile(file, index);
  return [
    ...planned.map(({ job }) => job),
    { inputs: [], outputs: ['stories/index.json'], recipe: index, cache: false, run: writeIndex },
  ];
}
