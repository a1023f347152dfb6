// The service worker's list of the site's files, as the build makes it: node --test tests/web/
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const work = mkdtempSync(join(tmpdir(), 'pastelle-site-'));
after(() => rmSync(work, { recursive: true, force: true }));
const site = join(work, 'site'), template = join(work, 'service-worker.js');
mkdirSync(site);
writeFileSync(template, '// the worker\n');

function make() {
  execFileSync('node', [join(root, 'tools/make-service-worker.mjs'), site, template]);
  const text = readFileSync(join(site, 'sw.js'), 'utf8');
  return { text, build: /const BUILD = '([0-9a-f]+)'/.exec(text)[1], files: JSON.parse(/const FILES = (\[.*\]);/.exec(text)[1]) };
}

test('every file of the site and the start address, not the compressed copies nor the worker; a new build for any change', () => {
  for (const f of ['index.html', 'index.html.gz', 'index.html.br', 'pastelle.wasm', 'icons/cat.png']) {
    mkdirSync(dirname(join(site, f)), { recursive: true });
    writeFileSync(join(site, f), f);
  }
  const first = make();
  assert.deepEqual(first.files, ['./', 'icons/cat.png', 'index.html', 'pastelle.wasm']);
  assert.ok(first.text.endsWith('// the worker\n'));
  // Made again from the same files: the same worker, the file left as it was.
  const when = statSync(join(site, 'sw.js')).mtimeMs;
  assert.equal(make().build, first.build);
  assert.equal(statSync(join(site, 'sw.js')).mtimeMs, when);
  // One byte of one file changed: a new build.
  writeFileSync(join(site, 'pastelle.wasm'), 'pastelle.wasm!');
  assert.notEqual(make().build, first.build);
});
