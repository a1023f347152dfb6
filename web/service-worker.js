// The page's service worker; the build puts BUILD (a digest of every file of the site) and
// FILES (their addresses, relative to this worker) before this text, as sw.js.
// Each build keeps its files in a cache of its own, filled whole when the worker installs:
// a page is served by the worker it started with, from that one cache, so it never mixes
// two builds; the new worker starts serving once no page of the old build is open, and
// then drops the old caches.
const CACHE = 'pastelle-' + BUILD;

self.addEventListener('install', (event) => {
  // Where the browser can, it answers the page's files from this build's cache itself,
  // without starting this worker's script for each (the fetch handler below answers the
  // same): each file comes some milliseconds sooner. An address with a query, such as the
  // page's `?size=WxH`, is the handler's, which finds the page without it.
  if (event.addRoutes) {
    event.waitUntil(event.addRoutes([{ condition: { urlPattern: new URLPattern({ pathname: '/*', search: '' }) },
      source: { cacheName: CACHE } }]).catch(() => {}));
  }
  // Every file of this build, each checked with the server (its validator): one the page
  // has just downloaded is answered "not modified" and taken from the browser's HTTP
  // cache, not downloaded a second time.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) if (key.startsWith('pastelle-') && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (`?size=WxH`): it is the same page.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((kept) => kept || fetch(request)));
});
