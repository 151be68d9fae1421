'use strict';

const { deflateSync, gzipSync, inflateSync } = require('node:zlib');

const SIGNATURE = Buffer.from('89504e470d0a1a0a', 'hex');

function word(value) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(value);
  return bytes;
}

/** A gzip stream ends with the checksum of its content, then the length. */
function checksum(bytes) {
  const zipped = gzipSync(bytes);
  return zipped.readUInt32LE(zipped.length - 8);
}

function chunk(name, data) {
  const body = Buffer.concat([Buffer.from(name), data]);
  return Buffer.concat([word(data.length), body, word(checksum(body))]);
}

/** A PNG file of a grey ramp. */
function makePng(width, height) {
  const header = Buffer.concat([word(width), word(height), Buffer.from([8, 0, 0, 0, 0])]);
  // The first byte of a row names its filter: none.
  const row = Buffer.from(Array.from({ length: width + 1 }, (_, x) => (255 * x) / width));
  const pixels = deflateSync(Buffer.concat(Array(height).fill(row)));
  return Buffer.concat([SIGNATURE, chunk('IHDR', header), chunk('IDAT', pixels), chunk('IEND', Buffer.alloc(0))]);
}

/** A PNG file of a landscape, sun, hills and a lake, that reads at once as a photo. */
function makePhoto(width, height) {
  const header = Buffer.concat([word(width), word(height), Buffer.from([8, 2, 0, 0, 0])]);
  const mix = (from, to, t) => from.map((value, index) => Math.round(value + (to[index] - value) * t));
  const sun = { x: 0.7 * width, y: 0.3 * height, r: 0.08 * Math.min(width, height) };
  const horizon = 0.68 * height;
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const row = Buffer.alloc(1 + 3 * width);
    for (let x = 0; x < width; ++x) {
      const u = x / width;
      const far = 0.5 * height + 0.08 * height * Math.sin(6 * u + 1) + 0.04 * height * Math.sin(17 * u);
      const near = 0.6 * height + 0.06 * height * Math.cos(4 * u + 2);
      let colour;
      if (y >= horizon) colour = mix([70, 140, 200], [20, 60, 110], (y - horizon) / (height - horizon));
      else if (y >= near) colour = mix([70, 150, 60], [40, 100, 40], (y - near) / (horizon - near));
      else if (y >= far) colour = mix([110, 130, 160], [80, 100, 130], (y - far) / (near - far));
      else if (Math.hypot(x - sun.x, y - sun.y) < sun.r) colour = [255, 220, 90];
      else colour = mix([40, 110, 210], [250, 190, 140], y / far);
      colour.forEach((value, index) => (row[1 + 3 * x + index] = value));
    }
    rows.push(row);
  }
  const pixels = deflateSync(Buffer.concat(rows));
  return Buffer.concat([SIGNATURE, chunk('IHDR', header), chunk('IDAT', pixels), chunk('IEND', Buffer.alloc(0))]);
}

function pngSize(bytes) {
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

/** Whether these bytes are a whole PNG file: every chunk as its checksum says, up to the end, and pixels that unpack. */
function isWholePng(bytes) {
  if (bytes.length < SIGNATURE.length || !bytes.subarray(0, SIGNATURE.length).equals(SIGNATURE)) return false;
  const pixels = [];
  for (let at = SIGNATURE.length; at + 12 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const end = at + 12 + length;
    if (end > bytes.length) return false;
    const body = bytes.subarray(at + 4, end - 4);
    if (checksum(body) !== bytes.readUInt32BE(end - 4)) return false;
    const name = body.subarray(0, 4).toString('latin1');
    if (name === 'IDAT') pixels.push(body.subarray(4));
    if (name === 'IEND') {
      try {
        return end === bytes.length && inflateSync(Buffer.concat(pixels)).length > 0;
      } catch {
        return false;
      }
    }
    at = end;
  }
  return false;
}

module.exports = { isWholePng, makePhoto, makePng, pngSize };
