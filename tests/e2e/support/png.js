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

module.exports = { isWholePng, makePng, pngSize };
