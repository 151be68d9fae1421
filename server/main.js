'use strict';

const { parseOptions } = require('./core/options');
const { Server } = require('./core/server');

// Node 18 warns that the File of an uploaded form is experimental; from Node 20 on it is stable. Others still show.
process.removeAllListeners('warning');
process.on('warning', (warning) => {
  if (warning.name !== 'ExperimentalWarning' || !warning.message.includes('buffer.File')) console.error(String(warning));
});

async function main() {
  const server = new Server(parseOptions(process.argv.slice(2)));
  await server.start();
  for (const signal of ['SIGINT', 'SIGTERM']) {
    process.on(signal, () => {
      server.store.save();
      process.exit();
    });
  }
  // Whoever starts the server waits for this, the only line on standard output.
  console.log(server.url);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(2);
});
