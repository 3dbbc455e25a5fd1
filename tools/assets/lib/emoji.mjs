import fs from 'node:fs';
import path from 'node:path';

import { packageFile } from './files.mjs';

// Answers a function from an emoji to its picture. The variation selector is optional, as it is invisible in an editor.
export function emojiFinder() {
  const folder = packageFile('@lobehub/fluent-emoji-3d/assets');
  const plain = (codes) => codes.filter((code) => code !== 'fe0f').join('-');
  const files = new Map(fs.readdirSync(folder).map((file) => [plain(file.replace('.webp', '').split('-')), file]));
  return (emoji, where) => {
    const file = files.get(plain([...emoji].map((c) => c.codePointAt(0).toString(16).padStart(4, '0'))));
    if (!file) throw new Error(`${where}: there is no illustration "${emoji}"`);
    return path.join(folder, file);
  };
}
