// The kept pictures' store, what the page takes of it, and its reader: node --test tests/web/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { onlyScreen, picturesOf, readKeptPictures } from '../../web/kept-pictures.js';

const blob = (...bytes) => new Blob([new Uint8Array(bytes)]);

test('a screen takes only its own pictures, named within its folder; the bytes count every screen', async () => {
  const stored = [
    { path: '1082x2402/menu', blob: blob(1, 2, 3) },
    { path: '1082x24020/other', blob: blob(9) },  // another screen, though its name begins alike
    { path: '540x1200/menu', blob: blob(4, 5) },
    { path: '1082x2402/logo', blob: blob(6) },
  ];
  const { pictures, keptBytes } = await picturesOf(stored, '1082x2402');
  assert.deepEqual(pictures.map((p) => [p.name, [...p.bytes]]), [['menu', [1, 2, 3]], ['logo', [6]]]);
  assert.equal(keptBytes, 7);
});

test('the store\'s one screen is guessed before the page names it; none where it holds none or several', () => {
  const at = (...paths) => paths.map((path) => ({ path, blob: blob(1) }));
  assert.equal(onlyScreen(at('1082x2402/menu', '1082x2402/logo')), '1082x2402');
  for (const stored of [null, [], at('1082x2402/menu', '540x1200/menu'), at('1082x2402/menu', '1082x24020/menu')]) {
    assert.equal(onlyScreen(stored), null);
  }
});

// A worker as the page's head starts it: told the screen, it answers once.
class FakeReader {
  constructor(answer) { this.answer = answer; this.told = []; this.terminated = false; }
  postMessage(screen) {
    this.told.push(screen);
    setTimeout(() => (this.answer === 'fails' ? this.onerror({ preventDefault() {} }) : this.onmessage({ data: this.answer })));
  }
  terminate() { this.terminated = true; }
}

test('the reader is told the screen and its answer is what the page reads; a reader that fails leaves the page to read', async () => {
  const kept = { pictures: [{ name: 'menu', bytes: new Uint8Array([1]) }], keptBytes: 1 };
  const reader = new FakeReader(kept);
  assert.equal(await readKeptPictures(null, '540x1200', reader), kept);
  assert.deepEqual(reader.told, ['540x1200']);
  assert.ok(reader.terminated);
  // Read on the page's thread instead: here, a browser that keeps nothing.
  const failing = new FakeReader('fails');
  assert.equal(await readKeptPictures(null, '540x1200', failing), null);
  assert.ok(failing.terminated);
});
