// Plays each ABC score on a sound font and shapes the take into an effect or a loop. See docs/content.md.
import fs from 'node:fs';
import path from 'node:path';

import { exec, listFiles } from './lib/files.mjs';

const soundFont = '/usr/share/sounds/sf3/MuseScore_General_Lite.sf3';
const rate = 44100;
const peakCeiling = -2; // dB; leaves room for the encoder's overshoot
const onsetLevel = -40; // dB below the peak, where an effect begins
const fadingShare = 0.45; // of an effect's length
const longestFade = 0.7; // seconds
const loudnessWindow = 0.1; // seconds; an effect is as loud as its loudest stretch of this length
const rumbleFilter = ['highpass', '45'];

const synthSettings = {
  'synth.sample-rate': rate,
  'synth.gain': 0.5,
  'synth.chorus.active': 0,
  'synth.reverb.room-size': 0.6,
  'synth.reverb.damp': 0.45,
  'synth.reverb.width': 0.9,
  'synth.reverb.level': 0.6,
  // These three, and loading the font without a reset, keep the synthesizer from unpacking its default piano,
  // which takes ten times as long as rendering an effect.
  'synth.dynamic-sample-loading': 1,
  'synth.default-soundfont': '',
  'player.reset-synth': 0,
};

const amplitude = (decibels) => 10 ** (decibels / 20);
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const rawFormat = (channels) => ['-t', 'f32', '-r', String(rate), '-c', String(channels)];

function readDirectives(score) {
  const lines = fs.readFileSync(score, 'utf8').matchAll(/^%%render (\w+)(.*)$/gm);
  const { loop, seconds, loudness, shape } = Object.fromEntries([...lines].map(([, key, text]) => [key, text.trim()]));
  const isLoop = loop !== undefined;
  if (!(loudness < 0 && (isLoop || seconds > 0))) {
    throw new Error(`${score}: expected "%%render loudness" and either "%%render seconds" or "%%render loop"`);
  }
  return { isLoop, seconds: Number(seconds), loudness: Number(loudness), shape: shape?.split(/\s+/) ?? [] };
}

// A warning means a bar that does not add up or voices of unequal length, so it stops the build.
async function compile(score, midi) {
  const complaints = String(await exec('abc2midi', [score, '-o', midi])).match(/^(Warning|Error).*/gm);
  if (complaints) throw new Error(`${score}: ${complaints.join('; ')}`);
}

async function perform(midi, take, scratch) {
  const commands = path.join(scratch, 'commands.txt');
  fs.writeFileSync(commands, `load ${soundFont} 0\n`);
  const settings = Object.entries(synthSettings).flatMap(([key, value]) => ['-o', `${key}=${value}`]);
  await exec('fluidsynth', ['-niq', '-f', commands, ...settings, '-T', 'raw', '-O', 'float', '-F', take, midi]);
}

// abc2midi ends its tracks a few ticks late, so the length is rounded to whole quarter notes.
async function writtenSeconds(midi) {
  const events = String(await exec('mftext', [midi]));
  const numbers = (pattern) => [...events.matchAll(pattern)].map(([, digits]) => Number(digits));
  const [ticksPerQuarter] = numbers(/division=(\d+)/g);
  const [microsecondsPerQuarter] = numbers(/quarter-note=(\d+)/g);
  const quarters = Math.round(Math.max(...numbers(/Time=(\d+).*end of track/g)) / ticksPerQuarter);
  return (quarters * microsecondsPerQuarter) / 1e6;
}

// What rings on after the last bar is added to the first, just as if the tune were played twice.
function foldLoop(take, length) {
  const loop = new Float32Array(length);
  for (let i = 0; i < take.length; i++) loop[i % length] += take[i];
  return loop;
}

function cutEffect(take, length) {
  const threshold = peakOf(take) * amplitude(onsetLevel);
  const onset = take.findIndex((sample) => Math.abs(sample) >= threshold);
  const effect = take.slice(onset, onset + length);
  const fade = Math.floor(Math.min(effect.length * fadingShare, longestFade * rate));
  for (let i = 0; i < fade; i++) effect[effect.length - 1 - i] *= Math.sin(((i / fade) * Math.PI) / 2) ** 2;
  return effect;
}

// The root mean square of the loudest stretch of `window` samples.
function loudestLevel(samples, window) {
  let energy = 0;
  let most = 0;
  for (let i = 0; i < samples.length; i++) {
    energy += samples[i] ** 2 - (i >= window ? samples[i - window] ** 2 : 0);
    most = Math.max(most, energy);
  }
  return Math.sqrt(most / window);
}

async function render(score, ogg, scratch) {
  const { isLoop, seconds, loudness, shape } = readDirectives(score);
  const channels = isLoop ? 2 : 1;
  const samplesIn = (time) => Math.round(time * rate) * channels;
  const [midi, played, shaped] = ['score.mid', 'played.raw', 'shaped.raw'].map((name) => path.join(scratch, name));

  await compile(score, midi);
  await perform(midi, played, scratch);
  await exec('sox', [...rawFormat(2), played, ...rawFormat(channels), shaped, ...rumbleFilter, ...shape]);
  const take = new Float32Array(new Uint8Array(fs.readFileSync(shaped)).buffer);

  const clip = isLoop ? foldLoop(take, samplesIn(await writtenSeconds(midi))) : cutEffect(take, samplesIn(seconds));
  const peak = peakOf(clip);
  if (peak < amplitude(-70)) throw new Error(`${score}: nothing is heard; is ${soundFont} installed?`);
  const level = loudestLevel(clip, isLoop ? clip.length : samplesIn(loudnessWindow));
  const gain = Math.min(amplitude(loudness) / level, amplitude(peakCeiling) / peak);
  await exec('sox', ['-R', '-v', String(gain), ...rawFormat(channels), '-', '-C', '5', '-t', 'ogg', ogg], {
    input: Buffer.from(clip.buffer),
  });
}

export default function audio(source) {
  const folder = path.join(source, 'audio');
  return listFiles(folder, '.abc').map((file) => {
    const score = path.join(folder, file);
    const run = ([ogg], scratch) => render(score, ogg, scratch);
    return { inputs: [score], outputs: [`audio/${file.replace(/\.abc$/, '.ogg')}`], run };
  });
}
