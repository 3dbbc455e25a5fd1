// The game's fonts: Baloo 2, Nunito for Cyrillic, and links to the system's large Noto fonts for the other scripts.
import fs from 'node:fs';
import path from 'node:path';

import { copyJob, packageFile } from './lib/files.mjs';

const weights = ['600SemiBold', '700Bold', '800ExtraBold'];
const families = { 'baloo-2': 'Baloo2', nunito: 'Nunito' };
const systemFonts = [
  '/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf',
  '/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf',
  '/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc',
];

export const packagedFonts = () =>
  Object.entries(families).flatMap(([name, family]) =>
    weights.map((weight) => packageFile(`@expo-google-fonts/${name}/${weight}/${family}_${weight}.ttf`)),
  );

const outputOf = (font) => `fonts/${path.basename(font)}`;

function linkJob(font) {
  if (!fs.existsSync(font)) throw new Error(`${font} is missing: run tools/setup/install`);
  return { inputs: [font], outputs: [outputOf(font)], cache: false, run: ([link]) => fs.promises.symlink(font, link) };
}

export default () => [...packagedFonts().map((font) => copyJob(font, outputOf(font))), ...systemFonts.map(linkJob)];
