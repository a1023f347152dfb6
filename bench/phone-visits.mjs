// Return visits at a phone's own pixels, for the page's stage and profile benchmarks: each
// load a fresh headless Chromium (412 × 915 CSS pixels at 2.625, a screen of 1082 × 2402)
// that has made its first visit and let it settle (settleFirstVisit, also the page bench's).
import { Browser } from '../tests/web/Browser.mjs';
import { servePage } from '../tests/web/PageServer.mjs';

export const PHONE = { across: 412, along: 915, ratio: 2.625 };

// Waits, once a first visit has painted, until it has done what it does after: its pictures
// kept, its service worker activated (the site's files copied), and the page's thread idle
// twice over. A return visit that navigated sooner would share the machine with the first's
// leftovers.
const SETTLED = `(async () => {
  const until = async (done) => {
    for (const end = Date.now() + 60000; !done() && Date.now() < end;) await new Promise((d) => setTimeout(d, 20));
  };
  await until(() => !window.Module || !Module.pastelleKept || Module.pastelleKept.saved);
  const registration = navigator.serviceWorker && await navigator.serviceWorker.getRegistration();
  const worker = registration && (registration.installing || registration.waiting || registration.active);
  if (worker) await until(() => worker.state === 'activated' || worker.state === 'redundant');
  for (let i = 0; i < 2; ++i) await new Promise((done) => requestIdleCallback(done, { timeout: 1000 }));
  return true;
})()`;
export async function settleFirstVisit(browser) {
  await browser.evaluate(SETTLED);
}

// `prepare(browser)` before the first visit; `measure(browser, url)` makes the return visit
// and gives what it measured. The measures, a load each.
export async function returnVisits(root, siteDir, loads, measure, prepare = async () => {}) {
  const site = await servePage(root, siteDir);
  const measures = [];
  try {
    for (let i = 0; i < loads; ++i) {
      const browser = await Browser.launch({ width: PHONE.across, height: PHONE.along });
      try {
        await browser.send('Page.enable');
        await browser.setViewport(PHONE.across, PHONE.along, true, PHONE.ratio);
        await prepare(browser);
        await browser.send('Page.navigate', { url: site.url });
        await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 120000, 'the first frame');
        await settleFirstVisit(browser);
        measures.push(await measure(browser, site.url, i));
      } finally {
        await browser.close();
      }
    }
  } finally {
    await site.close();
  }
  return measures;
}
