// The page around the game: gives the game a screen of the viewport's shape, fits the
// canvas to the viewport keeping the game's shape (a later resize or turn keeps the size),
// invites turning a phone held the wrong way, offers full screen, installs the page's
// host activity, counts the frames the game paints (for tests and benchmarks), starts
// sound at the first tap, keeps the page for offline, and then loads the game (`Module`,
// the game's runtime's one global, is made here first), saying so if it cannot.
import { chooseGameScreen } from './game-screen.js';
import { PageHostActivity } from './host.js';
import { keepPictures, readKeptPictures } from './kept-pictures.js';
import { showLoadFailure } from './load-failure.js';
import { countBytes, LoadingBar } from './loading-bar.js';
import { keepOffline } from './offline.js';
import { PageSound } from './page-sound.js';
import { PROGRAM_BYTES } from './program-size.js';

performance.mark('page.js ran');  // for the benchmarks' stages

const canvas = document.getElementById('canvas');
const stage = document.getElementById('stage');
const turn = document.getElementById('turn');
const fullscreen = document.getElementById('fullscreen');
const loading = document.getElementById('loading');
const bar = new LoadingBar(loading.querySelector('.fill'));
// Until its first frame the game makes it in parts, which are not for showing.
canvas.style.visibility = 'hidden';

// The part of the viewport the page draws in: all of it but a phone's notch and rounded
// corners (the stage's insets are the safe area's), in CSS pixels.
function safeArea() {
  const r = stage.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height };
}
const startArea = safeArea();
const screenSize = chooseGameScreen(location.search, startArea.width, startArea.height, window.devicePixelRatio,
  (text) => console.warn(text));
canvas.width = screenSize.width;
canvas.height = screenSize.height;
const screenName = `${screenSize.width}x${screenSize.height}`;

// Read while the program comes and compiles: the pictures earlier visits kept for this screen.
const keptPictures = readKeptPictures(window.indexedDB, screenName, window.pastelleKeptReader);

// Where the game shows, in CSS pixels, and the safe area it shows in.
let shown = { left: 0, top: 0, width: 0, height: 0 };
let area = startArea;

const host = new PageHostActivity((object, operation, text) => {
  if (!window.Module || !Module.calledRun) return false;
  return Module.ccall('pastelle_send_message', 'number', ['string', 'string', 'string'], [object, operation, text]) === 1;
}, document.getElementById('host'), () => ({ area, shown, screen: { width: canvas.width, height: canvas.height } }));

function landscapeGame() { return canvas.width > canvas.height; }

function fit() {
  area = safeArea();
  const cw = canvas.width, ch = canvas.height;
  // A screen of the area's own pixels shows at them, a pixel of the game on each of the
  // device's (the area may end within one). Else the side that fills the area is the
  // area's, exactly: no hairline band beside it.
  const ratio = window.devicePixelRatio || 1;
  const across = area.width * ratio, down = area.height * ratio;
  const ownPixels = cw <= across + 1 && ch <= down + 1 && (cw >= across - 1 || ch >= down - 1);
  const acrossFills = area.width * ch <= area.height * cw;
  canvas.style.width = (ownPixels ? cw / ratio : acrossFills ? area.width : Math.round(cw * area.height / ch)) + 'px';
  canvas.style.height = (ownPixels ? ch / ratio : acrossFills ? Math.round(ch * area.width / cw) : area.height) + 'px';
  // Where the area is not a whole number of CSS pixels' worth of the game, the browser
  // would resample the canvas by a hair; each device pixel then takes its nearest instead.
  canvas.style.imageRendering = ownPixels ? 'pixelated' : '';
  const r = canvas.getBoundingClientRect();
  shown = { left: r.left, top: r.top, width: r.width, height: r.height };
  inviteTurning();
  lockOrientation();
  showFullscreenButton();
  host.placeBanner();
}

// A game held the wrong way on a phone (a landscape game upright, a portrait one turned)
// shows whole, and a turning phone in the band beside it (above it, or at its left: the
// host's banner takes the other side) says what would fill the screen.
function inviteTurning() {
  const turned = area.width > area.height;
  const wrongWay = landscapeGame() !== turned && matchMedia('(pointer: coarse)').matches;
  turn.hidden = !wrongWay;
  if (!wrongWay) return;
  turn.classList.toggle('to-upright', turned);
  const band = turned ? shown.left - area.left : shown.top - area.top;
  const size = Math.min(band * 0.8, (turned ? area.height : area.width) * 0.4);
  turn.style.width = turn.style.height = size + 'px';
  turn.style.left = (turned ? area.left + (band - size) / 2 : area.left + (area.width - size) / 2) + 'px';
  turn.style.top = (turned ? area.top + (area.height - size) / 2 : area.top + (band - size) / 2) + 'px';
}

// Only a full-screen page may lock its orientation, and not in every browser.
function lockOrientation() {
  if (!document.fullscreenElement || !screen.orientation || !screen.orientation.lock) return;
  screen.orientation.lock(landscapeGame() ? 'landscape' : 'portrait').catch(() => {});
}

// Only in a free band, above the game or at its right, never over the game's own buttons:
// a game of the viewport's shape leaves none until it is held the wrong way.
const FULLSCREEN_ROOM = 80;  // the button, 56 px, and its margins
function showFullscreenButton() {
  const can = document.fullscreenEnabled && matchMedia('(pointer: coarse)').matches;
  const room = shown.top - area.top >= FULLSCREEN_ROOM || area.left + area.width - shown.left - shown.width >= FULLSCREEN_ROOM;
  fullscreen.hidden = !can || !room || !!document.fullscreenElement;
}
fullscreen.addEventListener('click', () => {
  document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
});
document.addEventListener('fullscreenchange', fit);
window.addEventListener('resize', fit);
if (screen.orientation) screen.orientation.addEventListener('change', fit);
// The game resizes its canvas when it turns between portrait and landscape.
new MutationObserver(fit).observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });
document.getElementById('again').addEventListener('click', () => location.reload());

// What tests and benchmarks read: painted frames, the first one's time since navigation.
window.pastelle = { host, painted: 0, firstFrameMs: null, ended: false, failed: null, offline: 'starting' };

window.Module = {
  canvas,
  arguments: [screenName],
  pastelleHost: host,
  // The game's kept pictures (app/web/LastingPictures): read back, and kept for the next visit.
  pastelleKeptStore: {
    read: keptPictures,
    keep: (files, emptyFirst) => keepPictures(window.indexedDB, screenName, files, emptyFirst),
  },
  print: (text) => console.log(text),
  // The engine's info and warning lines are not the page's errors; everything else is.
  printErr: (text) => (/^\[(info|warning)\]/.test(text) ? console.info : console.error)(text),
  onRuntimeInitialized: () => { window.pastelle.startedMs = performance.now(); },
  // The program fetched by the page, so that the bar can count its bytes as they come; it
  // is compiled as it comes all the same.
  instantiateWasm: (imports, receive) => {
    fetch('pastelle.wasm', { credentials: 'same-origin' }).then((response) => {
      if (!response.ok) throw new Error(`pastelle.wasm: ${response.status}`);
      countBytes(response.clone(), (bytes) => bar.tell('program', bytes / PROGRAM_BYTES)).catch(() => {});
      return WebAssembly.instantiateStreaming(response, imports);
    }).then((made) => receive(made.instance, made.module), () => failedToLoad('network'));
    return {};
  },
  // The data package's download, as its loader tells it. Once it is whole the page stops
  // listening: while the runtime has someone to tell its status to, it starts `main` a task
  // later, to let a "Running..." show that this page has no place for.
  setStatus: (text) => {
    const m = /\((\d+)\/(\d+)\)/.exec(text);
    if (!m) return;
    const [got, whole] = [Number(m[1]), Number(m[2])];
    bar.tell('data', got / Math.max(1, whole));
    if (got >= whole) delete Module.setStatus;
  },
  onFirstFrameSteps: (done, steps) => {
    window.pastelle.firstFrameSteps = steps;
    bar.tell('pictures', done / Math.max(1, steps));
  },
  onFramePainted: () => {
    if (window.pastelle.painted++ === 0) {
      window.pastelle.firstFrameMs = performance.now();
      loading.hidden = true;
      canvas.style.visibility = '';
      // Only now, with every file of the page in the browser's cache: the worker's copies
      // are then answered "not modified", not downloaded a second time beside the page's.
      keepOffline(navigator, (state) => { window.pastelle.offline = state; });
    }
  },
  onGameEnded: () => {
    window.pastelle.ended = true;
    document.getElementById('ended').hidden = false;
  },
  quitGame: () => Module.ccall('pastelle_quit', null, [], []),
  onVisibleButtons: (buttons, clearSpot) => host.visibleButtons(buttons, clearSpot),
  // The program could not be fetched or compiled.
  onAbort: () => failedToLoad('network'),
};
window.pastelle.sound = new PageSound(Module);

// Until its first frame, an error that escapes is the load's: the data package unreachable
// throws from its download's callback, and the game would wait for it forever.
function failedToLoad(why) {
  if (window.pastelle.firstFrameMs !== null) return;
  window.pastelle.failed = why;
  showLoadFailure(document, why);
}
window.addEventListener('error', () => failedToLoad('network'));
window.addEventListener('unhandledrejection', () => failedToLoad('network'));
document.getElementById('retry').addEventListener('click', () => location.reload());

fit();
if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  failedToLoad('browser');
} else {
  const game = document.createElement('script');
  game.src = 'pastelle.js';
  game.onerror = () => failedToLoad('network');
  document.body.append(game);
}
