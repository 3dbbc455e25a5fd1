// Turns a story's plan and scene into the files of its bundle, which src/home/story/story_template.h reads.
import fs from 'node:fs';
import path from 'node:path';

import { wholeScene } from './scene.mjs';

const cardBox = { x: -480, y: -560, width: 960, height: 960 };
const cardCorner = 80;
const iconSide = 150;
const portraitSide = 520;
// Large pictures are soft ones, so they can spare the memory.
const largeArea = 1e6;
const largeScale = 0.75;
// Build buttons stay clear of the screen's edges and of the panel's bars.
const buttonReach = { x: 410, y: 520 };
const zigzag = [[-620, -380], [360, -260], [-360, -20], [360, 160], [-320, 340], [680, 420]];
const parts = ['before', 'after', 'extra'];

const point = (x, y) => ({ x, y: -y });
const centreOf = (box) => point(box.x + box.width / 2, box.y + box.height / 2);
const clamp = (value, reach) => Math.max(-reach, Math.min(reach, value));
const fitted = (box, side) => side / Math.max(box.width, box.height);

export class Bundle {
  constructor(scene, plan, motions, folder) {
    Object.assign(this, { scene, plan, motions, folder, elements: plan.waves.flat() });
  }

  // The whole scene, with nothing built or with everything.
  picture(isBuilt, box = wholeScene, scale = 1, corner = 0) {
    const hidden = isBuilt ? /-(before|litter|icon|spark)$/ : /-(after|extra|icon|spark)$/;
    const ids = this.scene.layers.map(({ id }) => id).filter((id) => !hidden.test(id) && id !== 'broom');
    return this.scene.render(ids, box, scale, corner);
  }

  card(isBuilt, side) {
    return this.picture(isBuilt, cardBox, fitted(cardBox, side), cardCorner);
  }

  async write() {
    const { opening, closing, rewards, before, after } = this.plan;
    const character = this.elements.find(({ kind }) => kind === 'Character').name;
    const story = {
      iconComplete: this.save('complete', await this.card(true, 720)),
      poorBird: await this.thumbnail('poor_bird', [`${character}-before`], portraitSide),
      happyBird: await this.thumbnail('happy_bird', [`${character}-after`], portraitSide),
      contentStortStr: before,
      contentStoryFinishStr: after,
      conversionsStart: opening,
      conversionsEnd: closing,
      rewardsStory: rewards,
      scenery: [],
      lstWaveStory: [],
    };
    for (const { id } of this.scene.layers) {
      if (!id.includes('-') && id !== 'broom') story.scenery.push(await this.cut(id));
    }
    for (const [wave, elements] of this.plan.waves.entries()) {
      const lstElementStory = [];
      for (const element of elements) lstElementStory.push(await this.describe(element, wave));
      story.lstWaveStory.push({ wave, isSweeping: lstElementStory.some((one) => one.isSweeping), lstElementStory });
    }
    fs.writeFileSync(path.join(this.folder, 'story.json'), JSON.stringify(story));
  }

  async describe(element, wave) {
    const { name, kind = 'Plain', cost = 0, needs, litBy, says = [], motion } = element;
    const isSweeping = kind === 'Sweeping';
    const [first, last] = isSweeping ? [null, await this.cut('broom')] : await this.cutBodies(name, kind);
    const button = element.button ? point(...element.button) : last.at;
    return {
      name,
      kind,
      wave,
      ID: this.idOf(name),
      hammerRequire: cost,
      isFirstCanBuild: Boolean(element.open),
      isAutoBuildOnFinsih: Boolean(element.auto),
      isSweeping,
      isHasConnectElement: Boolean(needs),
      idConnectElement: needs ? this.idOf(needs) : 0,
      isDependencyElement: Boolean(litBy),
      idDependencyElement: litBy ? this.idOf(litBy) : 0,
      conversations: says,
      isHappyConversation: !element.sadly,
      iconBuild: element.auto ? '' : await this.thumbnail(`${name}-icon`, this.iconLayersOf(element), iconSide),
      button: { x: clamp(button.x, buttonReach.x), y: clamp(button.y, buttonReach.y) },
      first,
      last,
      bodyFirst: await this.cutIfDrawn(`${name}-litter`),
      bodyLast: motion ? undefined : await this.cutIfDrawn(`${name}-extra`),
      rig: motion && (await this.rig(element, { before: first, after: last })),
      posSweep: isSweeping ? (element.path ?? zigzag).map((spot) => point(...spot)) : [],
    };
  }

  // A match box looks the same afterwards: its "-spark" layer shows only while it is struck.
  async cutBodies(name, kind) {
    return [await this.cut(`${name}-before`), await this.cut(`${name}-${kind === 'MatchBox' ? 'spark' : 'after'}`)];
  }

  // Hangs the element's pictures on bones of their own, for the clips of its motion to move.
  async rig({ name, kind, motion }, pieces) {
    if (!this.motions[motion]) throw new Error(`${name}: motions.json has no "${motion}"`);
    pieces.extra = await this.cutIfDrawn(`${name}-extra`);
    const present = parts.filter((part) => pieces[part]);
    const rig = { bones: {}, slots: {}, clips: {} };
    for (const part of present) {
      const { picture, at, size, pivot } = pieces[part];
      // An element that changes places is moved by its node, so each picture lies where that node will stand.
      const origin = pieces[kind === 'TwoPos' && part !== 'before' ? 'after' : 'before'].pivot;
      const isShown = kind === 'MatchBox' && part === 'before';
      rig.bones[part] = { at: [pivot.x - origin.x, pivot.y - origin.y] };
      rig.slots[part] = { sprite: picture, at: [at.x - pivot.x, at.y - pivot.y], size: [size.x, size.y], alpha: +isShown };
    }
    const { still } = this.motions;
    for (const clip of Object.keys({ ...still, ...this.motions[motion] })) {
      const channels = Object.entries({ ...still[clip], ...this.motions[motion][clip] });
      const applies = ([channel, keys]) => keys !== null && (channel === 'length' || present.includes(channel.split('.')[0]));
      rig.clips[clip] = Object.fromEntries(channels.filter(applies));
    }
    return rig;
  }

  async cut(id) {
    const order = this.scene.layers.findIndex((layer) => layer.id === id);
    if (order < 0) throw new Error(`scene.svg has no layer ${id}`);
    const box = id === 'backdrop' ? wholeScene : await this.scene.measure([id]);
    const png = await this.scene.render([id], box, box.width * box.height > largeArea ? largeScale : 1);
    const foot = [box.x + box.width / 2, box.y + box.height];
    return {
      picture: this.save(id, png),
      order,
      at: centreOf(box),
      size: { x: box.width, y: box.height },
      pivot: point(...(this.scene.layers[order]['data-pivot']?.split(' ').map(Number) ?? foot)),
    };
  }

  async cutIfDrawn(id) {
    return this.scene.has(id) ? this.cut(id) : undefined;
  }

  async thumbnail(name, ids, side) {
    const box = await this.scene.measure(ids);
    return this.save(name, await this.scene.render(ids, box, fitted(box, side)));
  }

  iconLayersOf({ name, kind, litBy }) {
    if (kind === 'Sweeping') return ['broom'];
    if (kind === 'MatchBox') return [`${name}-before`];
    if (this.scene.has(`${name}-icon`)) return [`${name}-icon`];
    return [`${name}-after`, ...(litBy ? [] : [`${name}-extra`])].filter((id) => this.scene.has(id));
  }

  idOf(name) {
    const id = this.elements.findIndex((element) => element.name === name);
    if (id < 0) throw new Error(`story.json has no element ${name}`);
    return id;
  }

  save(name, png) {
    fs.writeFileSync(path.join(this.folder, `${name}.png`), png);
    return `${name}.png`;
  }
}
