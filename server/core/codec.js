'use strict';

const { createCipheriv, createDecipheriv } = require('node:crypto');

/** How messages travel without encryption: a request bare, an answer under "data". */
const plainCodec = {
  encode: (message) => message,
  decodeRequest: (payload) => payload,
};

/** How they travel with it: Base64 of AES-CBC over the JSON text, under "data" both ways. */
function aesCodec({ EncKeyString: key, EncIvString: vector }) {
  const algorithm = `aes-${key.length * 8}-cbc`;
  const run = (cipher, input) => Buffer.concat([cipher.update(input), cipher.final()]);
  return {
    encode: (message) => run(createCipheriv(algorithm, key, vector), JSON.stringify(message)).toString('base64'),
    decodeRequest: ({ data }) => JSON.parse(run(createDecipheriv(algorithm, key, vector), Buffer.from(data, 'base64'))),
  };
}

module.exports = { aesCodec, plainCodec };
