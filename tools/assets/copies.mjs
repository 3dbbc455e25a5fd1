// Folders that the game reads as they are written.
import path from 'node:path';

import { copyJob, listFiles } from './lib/files.mjs';

const folders = ['data', 'levels', 'rigs', 'static'];

export default (source) =>
  folders.flatMap((folder) =>
    listFiles(path.join(source, folder)).map((file) => copyJob(path.join(source, folder, file), `${folder}/${file}`)),
  );
