// The page around the game: gives the game a screen of the viewport's shape, fits the
// canvas to the viewport keeping the game's shape (a later resize or turn keeps the size),
// invites turning a phone held the wrong way, offers full screen, installs the page's
// host activity, counts the frames the game paints (for tests and benchmarks), and then
// loads the game (`Module`, the game's runtime's one global, is made here first).
import { freeBand } from './banner-place.js';
import { chooseGameScreen } from './game-screen.js';
import { PageHostActivity } from './host.js';

const canvas = document.getElementById('canvas');
const turn = document.getElementById('turn');
const fullscreen = document.getElementById('fullscreen');
const loading = document.getElementById('loading');
const screenSize = chooseGameScreen(location.search, window.innerWidth, window.innerHeight, (text) => console.warn(text));
canvas.width = screenSize.width;
canvas.height = screenSize.height;

// Where the game shows, in CSS pixels; and the free band beside it (for the host's banner).
const shown = { left: 0, top: 0, width: 0, height: 0 };

const host = new PageHostActivity((object, operation, text) => {
  if (!window.Module || !Module.calledRun) return false;
  return Module.ccall('pastelle_send_message', 'number', ['string', 'string', 'string'], [object, operation, text]) === 1;
}, document.getElementById('host'), () => freeBand({ width: window.innerWidth, height: window.innerHeight }, shown));

function landscapeGame() { return canvas.width > canvas.height; }

function fit() {
  const vw = window.innerWidth, vh = window.innerHeight;
  const cw = canvas.width, ch = canvas.height;
  // The side that fills the viewport is the viewport's, exactly: no hairline band beside it.
  const acrossFills = vw * ch <= vh * cw;
  shown.width = acrossFills ? vw : Math.round(cw * vh / ch);
  shown.height = acrossFills ? Math.round(ch * vw / cw) : vh;
  shown.left = Math.floor((vw - shown.width) / 2);
  shown.top = Math.floor((vh - shown.height) / 2);
  canvas.style.width = shown.width + 'px';
  canvas.style.height = shown.height + 'px';
  // A landscape game on an upright phone shows whole, and a turning phone in the band
  // above it says what would fill the screen.
  const wrongWay = landscapeGame() && vh > vw && matchMedia('(pointer: coarse)').matches;
  turn.hidden = !wrongWay;
  if (wrongWay) {
    const size = Math.min(shown.top * 0.8, vw * 0.4);
    turn.style.width = turn.style.height = size + 'px';
    turn.style.top = (shown.top - size) / 2 + 'px';
  }
  lockOrientation();
  showFullscreenButton();
  host.placeBanner();
}

// Only a full-screen page may lock its orientation, and not in every browser.
function lockOrientation() {
  if (!document.fullscreenElement || !screen.orientation || !screen.orientation.lock) return;
  screen.orientation.lock(landscapeGame() ? 'landscape' : 'portrait').catch(() => {});
}

// Only in a free band, above the game or at its right, never over the game's own buttons:
// a game of the viewport's shape leaves none until it turns to landscape on an upright phone.
const FULLSCREEN_ROOM = 80;  // the button, 56 px, and its margins
function showFullscreenButton() {
  const can = document.fullscreenEnabled && matchMedia('(pointer: coarse)').matches;
  const room = shown.top >= FULLSCREEN_ROOM || window.innerWidth - shown.left - shown.width >= FULLSCREEN_ROOM;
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
window.pastelle = { host, painted: 0, firstFrameMs: null, ended: false };

window.Module = {
  canvas,
  arguments: [`${screenSize.width}x${screenSize.height}`],
  pastelleHost: host,
  print: (text) => console.log(text),
  // The engine's info and warning lines are not the page's errors; everything else is.
  printErr: (text) => (/^\[(info|warning)\]/.test(text) ? console.info : console.error)(text),
  onRuntimeInitialized: () => { window.pastelle.startedMs = performance.now(); },
  setStatus: (text) => {
    const m = /\((\d+)\/(\d+)\)/.exec(text);
    if (m) loading.querySelector('.fill').style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))) + '%';
  },
  onFramePainted: () => {
    if (window.pastelle.painted++ === 0) {
      window.pastelle.firstFrameMs = performance.now();
      loading.hidden = true;
    }
  },
  onGameEnded: () => {
    window.pastelle.ended = true;
    document.getElementById('ended').hidden = false;
  },
  quitGame: () => Module.ccall('pastelle_quit', null, [], []),
};

fit();
const game = document.createElement('script');
game.src = 'pastelle.js';
document.body.append(game);
