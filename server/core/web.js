'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { Refusal, refusalFor } = require('./errors');
const { isObject } = require('./input');

const PUBLIC = path.join(__dirname, '../public');
const MAX_BODY_BYTES = 8 * 1024 * 1024;
const CONTENT_TYPES = {
  '.css': 'text/css; charset=utf-8',
  '.html': 'text/html; charset=utf-8',
  '.jpg': 'image/jpeg',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

/** A route's answer other than JSON, its type given as a file extension: `new Content('.html', page)`. */
class Content {
  constructor(extension, body) {
    this.type = CONTENT_TYPES[extension] ?? 'application/octet-stream';
    this.body = body;
  }
}

/** A file of a folder, by a name that may come from outside. */
function fileIn(folder, name) {
  const file = path.join(folder, path.join('/', name));
  if (!fs.existsSync(file) || !fs.statSync(file).isFile()) throw new Refusal('Not found.', 404);
  return new Content(path.extname(file), fs.readFileSync(file));
}

async function bodyOf(request) {
  const chunks = [];
  let size = 0;
  for await (const chunk of request) {
    size += chunk.length;
    if (size <= MAX_BODY_BYTES) chunks.push(chunk);
  }
  if (size > MAX_BODY_BYTES) throw new Refusal('The request is too large.', 413);
  return Buffer.concat(chunks);
}

/** The members of a JSON, form or multipart body. An uploaded file is a `Blob`. */
async function fieldsOf(request) {
  const body = await bodyOf(request);
  if (body.length === 0) return {};
  const type = request.headers['content-type'] ?? '';
  const reader = new Response(body, { headers: { 'content-type': type } });
  const fields = await (type.includes('form') ? reader.formData().then(Object.fromEntries) : reader.json()).catch(() => null);
  if (!isObject(fields)) throw new Refusal('The request could not be read.');
  return fields;
}

/** The HTTP side: the features' routes, then the files of public/. */
function webHandler(server) {
  const routes = [...server.features.table('routes')].map(([route, handler]) => ({
    pattern: new RegExp(`^${route.replace(/:(\w+)/g, '(?<$1>[^/]+)')}$`),
    handler,
  }));

  async function answer(request) {
    const { pathname, searchParams } = new URL(request.url, server.url);
    for (const { pattern, handler } of routes) {
      const match = pattern.exec(`${request.method} ${pathname}`);
      if (!match) continue;
      const data = { ...Object.fromEntries(searchParams), ...(await fieldsOf(request)), ...match.groups };
      const result = await handler({ server, data, headers: request.headers });
      return result instanceof Content ? result : new Content('.json', JSON.stringify(result ?? {}));
    }
    return fileIn(PUBLIC, pathname);
  }

  return async (request, response) => {
    const send = (status, { type, body }) =>
      response.writeHead(status, { 'Content-Type': type, 'X-Content-Type-Options': 'nosniff' }).end(body);
    try {
      send(200, await answer(request));
    } catch (error) {
      const { status, message } = refusalFor(error);
      send(status, new Content('.json', JSON.stringify({ error: true, message })));
    }
  };
}

module.exports = { Content, fileIn, webHandler };
