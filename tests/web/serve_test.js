#!/usr/bin/env node
// The page server: it sends only the page folder's own regular files, whatever links the
// folder holds, and compresses only as the browser allows ("q=0" refuses a coding).
//
//   node serve_test.js web/serve.js
'use strict';

const assert = require('assert');
const {spawn} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

function get(port, name, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : {'Accept-Encoding': acceptEncoding};
    http.get({host: '127.0.0.1', port, path: name, headers}, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({
        status: res.statusCode,
        encoding: res.headers['content-encoding'] || 'identity',
        body: Buffer.concat(chunks).toString('latin1'),
      }));
    }).on('error', reject);
  });
}

function start(serve, dir) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [serve, dir, '--port', '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    child.stdout.once('data', (d) => {
      const m = /:(\d+)\//.exec(String(d));
      if (m) resolve({child, port: Number(m[1])});
      else reject(new Error('server said: ' + d));
    });
    child.once('exit', (code) => reject(new Error('server exited ' + code)));
  });
}

async function main() {
  const serve = path.resolve(process.argv[2]);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-test-'));
  const page = path.join(work, 'page');
  fs.mkdirSync(page);
  fs.writeFileSync(path.join(page, 'index.html'), '<p>the page</p>');
  fs.writeFileSync(path.join(page, 'game.js'), 'x'.repeat(4096));
  fs.writeFileSync(path.join(work, 'secret.txt'), 'outside the page');
  fs.mkdirSync(path.join(work, 'elsewhere'));
  fs.writeFileSync(path.join(work, 'elsewhere', 'other.js'), 'outside too');
  fs.symlinkSync(path.join(work, 'secret.txt'), path.join(page, 'secret.txt'));
  fs.symlinkSync('../secret.txt', path.join(page, 'relative.txt'));
  fs.symlinkSync(path.join(work, 'elsewhere'), path.join(page, 'sub'));
  fs.symlinkSync('game.js', path.join(page, 'alias.js'));  // a link inside the folder is fine
  fs.symlinkSync(path.join(work, 'gone'), path.join(page, 'dangling.js'));

  const {child, port} = await start(serve, page);
  try {
    for (const name of ['/secret.txt', '/relative.txt', '/sub/other.js', '/sub', '/dangling.js',
      '/../secret.txt', '/%2e%2e/secret.txt', '/%2e%2e%2fsecret.txt']) {
      const r = await get(port, name);
      assert.strictEqual(r.status, 404, name + ' was served');
      assert.ok(!r.body.includes('outside'), name);
    }
    assert.strictEqual((await get(port, '/')).body, '<p>the page</p>');
    assert.strictEqual((await get(port, '/alias.js', 'identity')).body, 'x'.repeat(4096));

    const cases = [
      [undefined, 'identity'],
      ['gzip, deflate, br', 'br'],
      ['br;q=0, gzip', 'gzip'],
      ['br;q=0, gzip;q=0', 'identity'],
      ['gzip;q=0.5, br;q=0.4', 'gzip'],
      ['BR', 'br'],
      ['*', 'br'],
      ['*;q=0', 'identity'],
      ['br;q=0, *', 'gzip'],
      ['identity', 'identity'],
    ];
    for (const [header, want] of cases) {
      const r = await get(port, '/game.js', header);
      assert.strictEqual(r.encoding, want, 'Accept-Encoding: ' + header);
    }
  } finally {
    child.kill();
    fs.rmSync(work, {recursive: true, force: true});
  }
  console.log('serve test: all checks passed');
}

main().catch((e) => {
  console.error('FAIL: ' + e.message);
  process.exit(1);
});
