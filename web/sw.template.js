// The page's service worker, written by web/offline.js for one build: it caches every file of
// the page at install and answers from that cache, so after one visit the game starts and
// plays without the network. A new build is a new worker whose cache is filled whole before
// it takes over, and the old cache is dropped when it does.
'use strict';

const kCache = @CACHE_NAME@;
const kFiles = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) =>
      // Past the browser's HTTP cache, so the files are this build's and no older copy.
      cache.addAll(kFiles.map((f) => new Request(f, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(
          names.filter((n) => n.startsWith('turret-road-') && n !== kCache)
              .map((n) => caches.delete(n))))
      // The first visit's page, loaded from this same build, is served from now on.
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // The page itself under any address options (?screen=rm_easy2) is the one index.html.
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ?
      url.pathname.slice(scope.pathname.length) : null;
  const key = request.mode === 'navigate' || name === '' ? 'index.html' : name;
  if (key === null || !kFiles.includes(key)) return;
  event.respondWith(caches.open(kCache)
      .then((cache) => cache.match(key))
      .then((hit) => hit || fetch(request)));
});
