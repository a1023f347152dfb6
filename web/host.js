// The page's host activity: what a phone's host activity is to the game, as a browser
// can show it. The game calls its methods by name (only those in HOST_METHODS can be
// called); it answers through the game's exported send-message entry. Advertisements
// here are our own placeholder views: no network is asked for anything.
import { bannerInBand } from './banner-place.js';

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
  // `freeBand()` gives the page's free band beside the game, if any ({left, top, width, height}).
  constructor(send, layer, freeBand) {
    this.send = send;
    this.layer = layer;
    this.freeBand = freeBand;
    this.calls = [];       // "Name()" or "Name(text)", oldest first
    this.banner = null;
    this.bannerShown = true;  // DisableShowBanner / EnableShowBanner
    this.view = null;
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

  // One full-screen view at a time, a new one in place of the old; `onClose` runs when
  // the player closes it.
  openView(kind, children, onClose) {
    if (this.view) this.closeView(this.view);
    const view = document.createElement('div');
    view.className = 'host-view ' + kind;
    const close = document.createElement('button');
    close.className = 'close';
    close.setAttribute('aria-label', 'close');
    close.textContent = '×';
    close.addEventListener('click', () => {
      this.closeView(view);
      if (onClose) onClose();
    });
    view.append(...children, close);
    this.layer.append(view);
    this.view = view;
    return view;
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

  // In the free band beside the game when there is room, else over the game's lower edge.
  placeBanner() {
    if (!this.banner) return;
    this.banner.hidden = !this.bannerShown;
    const place = bannerInBand(this.freeBand());
    const s = this.banner.style;
    if (place) {
      s.left = place.left + 'px';
      s.top = place.top + 'px';
      s.width = place.width + 'px';
      s.height = place.height + 'px';
      s.flexDirection = place.column ? 'column' : 'row';
      s.bottom = ''; s.transform = '';
    } else {
      s.left = '50%'; s.top = ''; s.bottom = '8px';
      s.width = 'min(90vw, 480px)'; s.height = '64px';
      s.transform = 'translateX(-50%)';
      s.flexDirection = 'row';
    }
  }
}
