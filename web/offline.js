// Offline after one visit: the page's service worker (sw.js, made by the build with the
// list of the site's files) keeps every file of one build and serves them when the
// network cannot. A new build takes over as one whole, once no page of the old one is
// open (the browser's own rule for a waiting worker), so no page ever mixes two builds.

// Registers the worker where the browser has them, and asks at every start whether a new
// build is out (browsers ask by themselves only now and then); `report` hears how it went
// ('none', 'registered', then 'checked' once the question is answered, or 'failed: …'), for
// tests and for a curious parent's console. Offline, the question finds no answer and the
// page plays what it has.
export function keepOffline(nav, report) {
  if (!nav.serviceWorker) {
    report('none');
    return;
  }
  nav.serviceWorker.register('sw.js')
    .then(() => { report('registered'); return nav.serviceWorker.ready; })
    .then((registration) => registration.update())
    .then(() => report('checked'), (e) => report('failed: ' + (e && e.message || e)));
}
