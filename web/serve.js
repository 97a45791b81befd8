#!/usr/bin/env node
// Serves the built web page (build/web/page) over plain HTTP, compressed the way the browser
// asks (Brotli or gzip, made once at start-up), so what a browser transfers is what a real
// host would send.
//
//   node web/serve.js DIR [--host ADDRESS] [--port N]
//
// The default host is 127.0.0.1 (this machine only); --host 0.0.0.0 lets a phone on the same
// network load the page. Port 0 picks a free port. The first line on standard output is
// "serving http://HOST:PORT/" once the server listens.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

function parseArgs(argv) {
  const o = {dir: null, host: '127.0.0.1', port: 8080};
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--host') o.host = argv[++i];
    else if (a === '--port') o.port = Number(argv[++i]);
    else if (!o.dir) o.dir = a;
    else throw new Error('unexpected argument ' + a);
  }
  if (!o.dir || !o.host || !Number.isInteger(o.port) || o.port < 0 || o.port > 65535) {
    throw new Error('usage: serve.js DIR [--host ADDRESS] [--port N]');
  }
  return o;
}

// Every file of the folder, with its compressed forms, read once: the page is small and a
// rebuild means a restart. Only regular files whose resolved path stays in the folder: a link
// to anything outside it is left out, so nothing else on the machine is ever sent.
function loadFiles(dir) {
  const files = new Map();
  const root = fs.realpathSync(dir);
  for (const name of fs.readdirSync(dir)) {
    if (name.startsWith('.')) continue;
    let real;
    try {
      real = fs.realpathSync(path.join(dir, name));
    } catch (e) {
      continue;  // a dangling link
    }
    const inside = path.relative(root, real);
    if (!inside || inside.startsWith('..') || path.isAbsolute(inside)) continue;
    if (!fs.statSync(real).isFile()) continue;
    const body = fs.readFileSync(real);
    const type = kTypes[path.extname(name)] || 'application/octet-stream';
    files.set('/' + name, {
      type,
      identity: body,
      gzip: zlib.gzipSync(body, {level: 9}),
      br: zlib.brotliCompressSync(body, {
        params: {
          [zlib.constants.BROTLI_PARAM_QUALITY]: 9,
          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length,
        },
      }),
    });
  }
  if (!files.has('/index.html')) throw new Error(dir + ' has no index.html: build the page first');
  return files;
}

// The browser's most wanted of Brotli and gzip, Brotli on a tie; "q=0" means "not this one",
// and "*" stands for every coding not named.
function pickEncoding(header) {
  const weights = new Map();
  for (const part of String(header || '').split(',')) {
    const [coding, ...params] = part.split(';').map((s) => s.trim().toLowerCase());
    if (!coding) continue;
    let q = 1;
    for (const p of params) {
      const m = /^q=([0-9.]+)$/.exec(p);
      if (m) q = Number(m[1]);
    }
    weights.set(coding, Number.isFinite(q) ? q : 0);
  }
  const weight = (coding) => (weights.has(coding) ? weights.get(coding) : weights.get('*') || 0);
  let best = 'identity';
  let bestWeight = 0;
  for (const coding of ['br', 'gzip']) {
    if (weight(coding) > bestWeight) {
      best = coding;
      bestWeight = weight(coding);
    }
  }
  return best;
}

function serve(files, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {Allow: 'GET, HEAD'});
    response.end();
    return;
  }
  // Only the folder's own files, by exact name: nothing else on the machine is reachable.
  let name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  if (name === '/') name = '/index.html';
  const file = files.get(name);
  if (!file) {
    response.writeHead(404, {'Content-Type': 'text/plain'});
    response.end('not found\n');
    return;
  }
  const encoding = pickEncoding(request.headers['accept-encoding']);
  const body = file[encoding];
  const headers = {
    'Content-Type': file.type,
    'Content-Length': body.length,
    'Cache-Control': 'no-cache',
    'Vary': 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

function lanAddresses() {
  const out = [];
  for (const list of Object.values(os.networkInterfaces())) {
    for (const a of list || []) {
      if (a.family === 'IPv4' && !a.internal) out.push(a.address);
    }
  }
  return out;
}

function main() {
  let options;
  let files;
  try {
    options = parseArgs(process.argv.slice(2));
    files = loadFiles(options.dir);
  } catch (e) {
    console.error('serve.js: ' + e.message);
    process.exit(2);
  }
  const server = http.createServer((req, res) => {
    try {
      serve(files, req, res);
    } catch (e) {
      res.writeHead(400);
      res.end();
    }
  });
  server.on('error', (e) => {
    console.error('serve.js: ' + e.message);
    process.exit(1);
  });
  server.listen(options.port, options.host, () => {
    const port = server.address().port;
    const shown = options.host === '0.0.0.0' ? '127.0.0.1' : options.host;
    console.log(`serving http://${shown}:${port}/`);
    if (options.host === '0.0.0.0') {
      for (const a of lanAddresses()) console.log(`  on this network: http://${a}:${port}/`);
    }
  });
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
}

main();
