// Keeps the build for offline use: every file of the page is fetched from
// the network when it answers (so a new build is taken at once) and from
// the copy kept here when it does not.
'use strict';

var kCache = 'vortan-web';
var kFiles = ['./', 'index.html', 'page.js', 'pad.js', 'style.css', 'vortan.js', 'vortan.wasm', 'vortan.data',
  'manifest.webmanifest', 'vortan.svg', 'vortan-256.png', 'MANUAL.txt', 'THIRD-PARTY-NOTICES.txt',
  'LICENSE.txt'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    // A missing file (a page without its notices) does not stop the rest.
    return Promise.all(kFiles.map(function (file) {
      return cache.add(file).catch(function () {});
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(kCache).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(request, {ignoreSearch: true}).then(function (kept) {
      return kept || Response.error();
    });
  }));
});
