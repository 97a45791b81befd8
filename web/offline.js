#!/usr/bin/env node
// Makes the built page an installable game that plays offline: writes its web app manifest,
// its icon, and a service worker (sw.js) that caches every file of the page under a name made
// of the version and a hash of the files, so a new build is a new worker with a cache of its
// own that replaces the old one whole, never a mix of two builds.
//
//   node web/offline.js PAGE_DIR VERSION ICON.svg
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const kWorker = 'sw.js';
const kManifest = 'manifest.webmanifest';
const kIcon = 'turret-road.svg';

function main() {
  const [dir, version, icon] = process.argv.slice(2);
  if (!dir || !version || !icon) {
    console.error('usage: offline.js PAGE_DIR VERSION ICON.svg');
    process.exit(2);
  }
  fs.copyFileSync(icon, path.join(dir, kIcon));
  const manifest = {
    name: 'Turret Road',
    short_name: 'Turret Road',
    description: 'A tower-defense game: stop the androids, tanks and aircraft on the road.',
    id: './',
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'landscape',
    background_color: '#000000',
    theme_color: '#000000',
    icons: [{src: kIcon, sizes: 'any', type: 'image/svg+xml', purpose: 'any'}],
  };
  fs.writeFileSync(path.join(dir, kManifest), JSON.stringify(manifest, null, 2) + '\n');

  // Every file the page has, the worker itself aside (the browser keeps it apart).
  const files = fs.readdirSync(dir)
                    .filter((f) => f !== kWorker && !f.startsWith('.') &&
                                   fs.statSync(path.join(dir, f)).isFile())
                    .sort();
  const hash = crypto.createHash('sha256');
  for (const f of files) hash.update(f + '\0').update(fs.readFileSync(path.join(dir, f)));
  const cacheName = `turret-road-${version}-${hash.digest('hex').slice(0, 16)}`;
  const worker = fs.readFileSync(path.join(__dirname, 'sw.template.js'), 'utf8')
                     .replace('@CACHE_NAME@', JSON.stringify(cacheName))
                     .replace('@FILES@', JSON.stringify(files));
  fs.writeFileSync(path.join(dir, kWorker), worker);
  console.log(`offline cache ${cacheName}: ${files.length} files`);
}

main();
