'use strict';

const { randomUUID } = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const { Refusal } = require('../core/errors');
const { writeAtomically } = require('../core/files');
const { textOf } = require('../core/input');
const { fileIn } = require('../core/web');

/** The signature, then the length and the name of the header chunk. */
const PNG_START = Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex');
const PNG_END = Buffer.from('0000000049454e44ae426082', 'hex');
const MAX_SIDE = 1024;

/** The HTTP status with which a test has uploads refused, or 0. */
let outage = 0;
/** While a test holds uploads back, they wait for this promise; `release` ends the wait. */
let hold = null;
let release = () => {};

function folderOf(server) {
  return path.join(server.options.dataDir, 'uploads');
}

function isSmallPng(bytes) {
  const sides = PNG_START.length;
  if (bytes.length < sides + 8 || !bytes.subarray(0, sides).equals(PNG_START)) return false;
  const fits = (side) => side >= 1 && side <= MAX_SIDE;
  return bytes.subarray(-PNG_END.length).equals(PNG_END) && fits(bytes.readUInt32BE(sides)) && fits(bytes.readUInt32BE(sides + 4));
}

/** The file gets a name of our own, so that the sender has no say in where it goes. */
async function store(server, file) {
  await hold;
  if (outage) throw new Refusal('Pictures cannot be stored right now.', outage);
  const bytes = Buffer.from(file instanceof Blob ? await file.arrayBuffer() : []);
  if (!isSmallPng(bytes)) throw new Refusal(`Send a PNG of at most ${MAX_SIDE} by ${MAX_SIDE} pixels.`, 415);
  const name = `${randomUUID()}.png`;
  writeAtomically(path.join(folderOf(server), name), bytes);
  return { image: `uploads/${name}` };
}

/** Whether this is the address of a stored upload. */
function isUpload(server, address) {
  const [, name] = /^uploads\/([0-9a-f-]+\.png)$/.exec(address) ?? [];
  return name !== undefined && fs.existsSync(path.join(folderOf(server), name));
}

module.exports = {
  isUpload,
  routes: {
    'POST /uploadImage': ({ server, data }) => store(server, data.sampleFile),
    'POST /uploadTeamBadgeIcon'({ server, data }) {
      server.accounts.get(textOf(data, 'userId'));
      return store(server, data.sampleFile);
    },
    'GET /uploads/:name': ({ server, data }) => fileIn(folderOf(server), data.name),
  },
  controls: {
    failUploads({ data }) {
      outage = data.status ?? 0;
    },
    holdUploads({ data }) {
      if (data.held) {
        hold ??= new Promise((resolve) => (release = resolve));
      } else {
        release();
        hold = null;
      }
    },
  },
};
