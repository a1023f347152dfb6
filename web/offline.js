// Offline after one visit: the page's service worker (sw.js, made by the build with the
// list of the site's files) keeps every file of one build and serves them when the
// network cannot. A new build takes over as one whole, once no page of the old one is
// open (the browser's own rule for a waiting worker), so no page ever mixes two builds.

// Registers the worker where the browser has them; what it reports goes to `state`
// ('none', 'registered', 'failed: …') for tests and for a curious parent's console.
export function keepOffline(nav, report) {
  if (!nav.serviceWorker) {
    report('none');
    return;
  }
  nav.serviceWorker.register('sw.js').then(
    () => report('registered'),
    (e) => report('failed: ' + (e && e.message || e)));
}
