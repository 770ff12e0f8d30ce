// Keeps the installed page working offline: the site's files are cached when
// the worker installs, under the program's version and a digest of the files
// (scripts/build-web writes both in), and every request is answered from that
// cache, whatever its query, so that an address that fills the form works
// with no network and the page's pcb-core.wasm is of its own build. A new
// build changes this file, which the browser takes as a new worker: it caches
// the new files in a cache of their own, while the old worker still answers
// from the old one, so that no page is served a mix of the two builds; once
// active, it drops the other builds' caches.
'use strict';
const cacheName = 'pcb-deflection-/*VERSION*/-/*DIGEST*/';
const files = ['index.html', 'pcb-core.wasm', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  // From the network, not from the browser's HTTP cache, which may hold the last build's.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('pcb-deflection-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The folder's own address is the page's, as a static server answers it.
  const request = new URL(event.request.url).pathname.endsWith('/') ? 'index.html' : event.request;
  event.respondWith(caches.match(request, { cacheName, ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
