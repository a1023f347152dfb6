// The loading bar's parts and the count of a download: node --test tests/web/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { countBytes, LoadingBar } from '../../web/loading-bar.js';

test('each part fills its share, and a part is never told below none or above all', () => {
  const fill = { style: {} };
  const bar = new LoadingBar(fill);
  const steps = [['program', 0.5, '25.0%'], ['program', 1, '50.0%'], ['data', 2, '60.0%'],
    ['pictures', 0.5, '80.0%'], ['pictures', -1, '60.0%'], ['pictures', 1, '100.0%']];
  for (const [part, fraction, width] of steps) {
    bar.tell(part, fraction);
    assert.equal(fill.style.width, width, `${part} at ${fraction}`);
  }
});

test('a download is counted piece by piece, as it comes', async () => {
  const pieces = [new Uint8Array(3), new Uint8Array(5), new Uint8Array(2)];
  const response = new Response(new ReadableStream({
    pull(controller) { const piece = pieces.shift(); if (piece) controller.enqueue(piece); else controller.close(); },
  }));
  const heard = [];
  assert.equal(await countBytes(response, (n) => heard.push(n)), 10);
  assert.deepEqual(heard, [3, 8, 10]);
});
