// Stores a PNG's rows with one filter, "up", whatever its encoder chose. The encoders' own choice, mostly "Paeth",
// packs a little tighter but takes the game about twice as long to decode, and the largest pictures are decoded while
// a screen opens. The pixels do not change.
import fs from 'node:fs';
import zlib from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const channelsOf = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };
const kUp = 2;

// The chunks' checksum; the zlib module of the oldest Node that the build runs on has none.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(...parts) {
  let crc = 0xffffffff;
  for (const part of parts) {
    for (const byte of part) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunks(png) {
  const found = [];
  for (let at = signature.length; at + 12 <= png.length; ) {
    const length = png.readUInt32BE(at);
    found.push({ type: png.toString('latin1', at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return found;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(head.subarray(4), data), 0);
  return Buffer.concat([head, data, crc]);
}

function paeth(left, up, upLeft) {
  const p = left + up - upLeft;
  const a = Math.abs(p - left);
  const b = Math.abs(p - up);
  const c = Math.abs(p - upLeft);
  return a <= b && a <= c ? left : b <= c ? up : upLeft;
}

// The rows as they are, in place: each of `rowBytes` after its filter byte.
function unfilter(raw, height, rowBytes, pixelBytes) {
  const stride = rowBytes + 1;
  for (let y = 0; y < height; ++y) {
    const row = y * stride + 1;
    const above = row - stride;
    const filter = raw[row - 1];
    if (filter > 4) throw new Error(`a PNG row has filter ${filter}`);
    if (filter === 0) continue;
    for (let x = 0; x < rowBytes; ++x) {
      const left = x >= pixelBytes ? raw[row + x - pixelBytes] : 0;
      const up = y > 0 ? raw[above + x] : 0;
      let predicted = left;
      if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) predicted = paeth(left, up, y > 0 && x >= pixelBytes ? raw[above + x - pixelBytes] : 0);
      raw[row + x] = (raw[row + x] + predicted) & 0xff;
    }
  }
}

function withUpFilter(png) {
  if (!png.subarray(0, signature.length).equals(signature)) return png;
  const all = chunks(png);
  const header = all.find(({ type }) => type === 'IHDR')?.data;
  if (!header || header[12] !== 0) return png; // An interlaced picture is left as it is.
  const [width, height, depth, colour] = [header.readUInt32BE(0), header.readUInt32BE(4), header[8], header[9]];
  const bits = channelsOf[colour] * depth;
  const rowBytes = Math.ceil((width * bits) / 8);
  const pixelBytes = Math.max(1, bits >> 3);
  const raw = zlib.inflateSync(Buffer.concat(all.filter(({ type }) => type === 'IDAT').map(({ data }) => data)));
  unfilter(raw, height, rowBytes, pixelBytes);

  const stride = rowBytes + 1;
  const filtered = Buffer.alloc(raw.length);
  for (let y = 0; y < height; ++y) {
    filtered[y * stride] = kUp;
    for (let x = 1; x <= rowBytes; ++x) {
      const at = y * stride + x;
      filtered[at] = (raw[at] - (y > 0 ? raw[at - stride] : 0)) & 0xff;
    }
  }
  const data = zlib.deflateSync(filtered, { level: 9 });
  const kept = all.filter(({ type }) => type !== 'IDAT' && type !== 'IEND').map(({ type, data }) => chunk(type, data));
  return Buffer.concat([signature, ...kept, chunk('IDAT', data), chunk('IEND', Buffer.alloc(0))]);
}

// Stores a PNG file anew, as `withUpFilter` has it.
export function storeWithUpFilter(file) {
  fs.writeFileSync(file, withUpFilter(fs.readFileSync(file)));
}
