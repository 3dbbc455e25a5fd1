// The tile levels once more under the names of the second level set, "Levels/Level_N", which a remote switch can pick:
// the same files, so that either setting plays.
import path from 'node:path';

import { copyJob, listFiles } from './lib/files.mjs';

export default (source) => {
  const folder = path.join(source, 'levels', 'LevelsJson');
  return listFiles(folder, '.json').flatMap((file) => {
    const number = /^Level(\d+)\.json$/.exec(file)?.[1];
    return number ? [copyJob(path.join(folder, file), `levels/Levels/Level_${number}.json`)] : [];
  });
};
