// The page's host activity: what a phone's host activity is to the game, as a browser
// can show it. The game calls its methods by name (only those in HOST_METHODS can be
// called); it answers through the game's exported send-message entry. Advertisements
// here are our own placeholder views: no network is asked for anything.
import { bannerInBand, bannerOverGame, freeBand } from './banner-place.js';

// The scene object of the game's ad component, to which the host's answers go.
const AD_OBJECT = 'AdEmpty';
const REWARD_SECONDS = 5;

const HOST_METHODS = new Set([
  'ADShowKaiPing', 'ADShowBanner', 'ADShowNative', 'ADShowNative_IntervalTime', 'ADShowNative_IntervalNumber',
  'ADShowChaPing', 'ADShowMobileType', 'MoreExciting', 'ADShowReward',
  'ChangedBannerOrientationToPortrait', 'ChangedBannerOrientationToLandscape',
  'DisableShowBanner', 'EnableShowBanner', 'DestroyNativeAd',
  'ADShowQuit', 'YinSiZhengCe', 'SignOutOnlyAccount',
]);

export class PageHostActivity {
  // `send(object, operation, text)` reaches the game; `layer` holds the host's views;
  // `where()` says where the game shows: {area, shown} in CSS pixels ({left, top, width,
  // height}: the part of the viewport the page draws in, the game in it) and `screen`, the
  // game's screen in its pixels ({width, height}).
  constructor(send, layer, where) {
    this.send = send;
    this.layer = layer;
    this.where = where;
    this.calls = [];       // "Name()" or "Name(text)", oldest first
    this.banner = null;
    this.bannerShown = true;  // DisableShowBanner / EnableShowBanner
    this.view = null;
    this.buttons = [];     // the game's visible buttons, in its pixels
    this.clearSpot = null; // a spot over the game clear of them, if the game has one
  }

  // The game tells where its buttons are whenever they change (not a host method).
  visibleButtons(buttons, clearSpot) {
    this.buttons = buttons;
    this.clearSpot = clearSpot;
    this.placeBanner();
  }

  has(method) { return HOST_METHODS.has(method); }

  call(method, args) {
    if (!this.has(method)) throw new Error('no host method ' + method);
    this.calls.push(method + '(' + args.join(', ') + ')');
    this[method](...args);
  }

  // --- advertisements ---
  ADShowKaiPing() { this.fullScreenAd('open'); }
  ADShowChaPing() { this.fullScreenAd('between'); }
  ADShowBanner() { this.showBanner(); }
  ADShowNative() { this.showBanner(); }
  ADShowNative_IntervalTime() { this.showBanner(); }
  ADShowNative_IntervalNumber() { this.showBanner(); }
  ADShowMobileType() {}
  MoreExciting() {}

  // A countdown; watched to its end it answers "Reward", closed early a "fail" text.
  ADShowReward(award) {
    let left = REWARD_SECONDS;
    const count = document.createElement('div');
    count.className = 'count';
    count.textContent = String(left);
    const view = this.openView('ad reward', [count], () => {
      clearInterval(timer);
      this.send(AD_OBJECT, 'ReceiveRewardFromAndroid', 'fail: closed before the end');
    });
    const timer = setInterval(() => {
      left -= 1;
      count.textContent = String(left);
      if (left > 0) return;
      clearInterval(timer);
      this.closeView(view);
      this.send(AD_OBJECT, 'ReceiveRewardFromAndroid', award || 'Reward');
    }, 1000);
  }

  // --- banner and native advertisement ---
  ChangedBannerOrientationToPortrait() { this.placeBanner(); }
  ChangedBannerOrientationToLandscape() { this.placeBanner(); }
  DisableShowBanner() { this.bannerShown = false; this.placeBanner(); }
  EnableShowBanner() { this.bannerShown = true; this.placeBanner(); }
  DestroyNativeAd() {
    if (this.banner) this.banner.remove();
    this.banner = null;
  }

  // --- leaving, privacy, account ---
  // A phone's host shows its leaving advertisement, then closes: the page ends the game.
  ADShowQuit() { this.fullScreenAd('bye', () => { if (window.Module && Module.quitGame) Module.quitGame(); }); }
  YinSiZhengCe() {
    const text = document.createElement('div');
    text.textContent = '隐私政策 · Privacy policy: this game collects nothing and sends nothing.';
    text.style.maxWidth = '80vw';
    this.openView('privacy', [text]);
  }
  SignOutOnlyAccount() {}

  // --- views ---
  fullScreenAd(kind, onClose) {
    const label = document.createElement('div');
    label.textContent = 'AD';
    this.openView('ad ' + kind, [label], onClose);
  }

  // One full-screen view at a time, a new one in place of the old; `onClose` runs when it
  // goes before its end: closed by the player, or replaced by another view.
  openView(kind, children, onClose) {
    if (this.view) this.leaveView(this.view);
    const view = document.createElement('div');
    view.className = 'host-view ' + kind;
    const close = document.createElement('button');
    close.className = 'close';
    close.setAttribute('aria-label', 'close');
    close.textContent = '×';
    close.addEventListener('click', () => this.leaveView(view));
    view.leaving = onClose;
    view.append(...children, close);
    this.layer.append(view);
    this.view = view;
    return view;
  }

  leaveView(view) {
    const leave = view.leaving;
    view.leaving = null;
    this.closeView(view);
    if (leave) leave();
  }

  closeView(view) {
    view.remove();
    if (this.view === view) this.view = null;
  }

  showBanner() {
    if (!this.banner) {
      const banner = document.createElement('div');
      banner.className = 'host-banner';
      const label = document.createElement('span');
      label.textContent = 'AD';
      const close = document.createElement('button');
      close.className = 'close';
      close.setAttribute('aria-label', 'close');
      close.textContent = '×';
      close.addEventListener('click', () => this.DestroyNativeAd());
      banner.append(label, close);
      this.layer.append(banner);
      this.banner = banner;
    }
    this.placeBanner();
  }

  // In the free band beside the game when there is room, else over the game where the
  // game has a spot clear of its buttons, else nowhere until the screen changes: the
  // host's banner never lies over a button of the game.
  placeBanner() {
    if (!this.banner) return;
    const { area, shown, screen } = this.where();
    const place = bannerInBand(freeBand(area, shown), shown) || bannerOverGame(this.clearSpot, shown, screen);
    this.banner.hidden = !this.bannerShown || !place;
    if (!place) return;
    const s = this.banner.style;
    s.left = place.left + 'px';
    s.top = place.top + 'px';
    s.width = place.width + 'px';
    s.height = place.height + 'px';
    s.flexDirection = place.column ? 'column' : 'row';
    // The close button as large as the banner allows, up to a finger's 40 px.
    const close = Math.max(16, Math.min(40, (place.column ? place.width : place.height) - 10));
    s.setProperty('--close', close + 'px');
  }
}
