// The page's sound: one audio context, which the game's sound device plays into. Browsers
// let a context run only inside a gesture they count (the finger's lift, a click, a key),
// and WebKit only for a moment after it; the game opens its device a frame after the finger
// goes down, too late. So the page makes the context, or wakes it, inside every such
// gesture until it runs; after an interruption (the page hidden, another app taking the
// sound) the next tap wakes it again. A hidden page is silent, and sounds again on return.

// The gestures browsers count as a user's activation.
const GESTURES = ['pointerup', 'touchend', 'click', 'keydown'];

export class PageSound {
  // `runtime` is the game's runtime object, where its sound device looks for the context
  // (`runtime.SDL2.audioContext`) before it makes one of its own.
  constructor(runtime, win = window, doc = document) {
    this.runtime = runtime;
    this.win = win;
    this.doc = doc;
    this.wake = () => this.wakeInGesture();
    for (const name of GESTURES) win.addEventListener(name, this.wake, { capture: true, passive: true });
    doc.addEventListener('visibilitychange', () => this.followVisibility());
  }

  // The context the game plays into, made on the first call; null where the browser has none.
  context() {
    const sdl = this.runtime.SDL2 || (this.runtime.SDL2 = {});
    if (!sdl.audioContext) {
      const Context = this.win.AudioContext || this.win.webkitAudioContext;
      if (!Context) return null;
      sdl.audioContext = new Context();
    }
    return sdl.audioContext;
  }

  state() {
    const sdl = this.runtime.SDL2;
    return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
  }

  wakeInGesture() {
    if (this.doc.hidden) return;
    const context = this.context();
    if (context && context.state !== 'running') context.resume().catch(() => {});
  }

  // Hidden: the context is suspended, so nothing sounds and the game's device stops asking
  // for samples (its music goes on from where it was). Shown: it runs again where the
  // browser allows it without a gesture; elsewhere the next tap wakes it.
  followVisibility() {
    const sdl = this.runtime.SDL2;
    const context = sdl && sdl.audioContext;
    if (!context || context.state === 'closed') return;
    const going = this.doc.hidden ? context.suspend() : context.resume();
    going.catch(() => {});
  }
}
