// The page's sound wakes inside the gestures browsers count and sleeps while the page is
// hidden: node --test tests/web/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PageSound } from '../../web/page-sound.js';

// An audio context as browsers give one: suspended until resumed; resume() and suspend()
// answer later, as promises.
class FakeContext {
  static made = 0;
  constructor() { FakeContext.made += 1; this.state = 'suspended'; this.resumes = 0; }
  resume() { this.resumes += 1; return Promise.resolve().then(() => { this.state = 'running'; }); }
  suspend() { return Promise.resolve().then(() => { this.state = 'suspended'; }); }
}

function page() {
  const win = new EventTarget();
  win.AudioContext = FakeContext;
  const doc = new EventTarget();
  doc.hidden = false;
  const runtime = {};
  const sound = new PageSound(runtime, win, doc);
  const settle = () => new Promise((r) => setTimeout(r, 0));
  const gesture = async (name) => { win.dispatchEvent(new Event(name)); await settle(); };
  const hide = async (hidden) => { doc.hidden = hidden; doc.dispatchEvent(new Event('visibilitychange')); await settle(); };
  return { runtime, sound, gesture, hide };
}

test('the first gesture a browser counts makes the context the game plays into, and runs it', async () => {
  for (const name of ['pointerup', 'touchend', 'click', 'keydown']) {
    const { runtime, sound, gesture } = page();
    assert.equal(sound.state(), 'none');
    await gesture(name);
    assert.ok(runtime.SDL2.audioContext instanceof FakeContext, name);
    assert.equal(sound.state(), 'running', name);
  }
  // A finger going down is not such a gesture.
  const { sound, gesture } = page();
  await gesture('touchstart');
  await gesture('pointerdown');
  assert.equal(sound.state(), 'none');
});

test('the game\'s own context is woken, not replaced; later gestures wake it after an interruption', async () => {
  const { runtime, gesture } = page();
  const own = new FakeContext();
  runtime.SDL2 = { audioContext: own };
  const before = FakeContext.made;
  await gesture('touchend');
  assert.equal(own.state, 'running');
  assert.equal(FakeContext.made, before);
  own.state = 'interrupted';  // another app took the sound
  await gesture('click');
  assert.equal(own.state, 'running');
  assert.equal(own.resumes, 2);
});

test('hidden, the sound sleeps and no gesture wakes it; shown again, it runs', async () => {
  const { runtime, gesture, hide } = page();
  await gesture('touchend');
  const context = runtime.SDL2.audioContext;
  await hide(true);
  assert.equal(context.state, 'suspended');
  await gesture('keydown');
  assert.equal(context.state, 'suspended');
  await hide(false);
  assert.equal(context.state, 'running');
});

test('a page hidden and shown before any sound makes no context', async () => {
  const { sound, hide } = page();
  await hide(true);
  await hide(false);
  assert.equal(sound.state(), 'none');
});
