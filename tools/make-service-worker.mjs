#!/usr/bin/env node
// Writes the web page's service worker: node tools/make-service-worker.mjs SITE_DIR TEMPLATE
// SITE_DIR/sw.js is TEMPLATE (web/service-worker.js) after two constants: FILES, the
// address of every file of the site (and the start address "./", which is index.html; not
// the prebuilt compressed copies, which the server sends in their place, nor sw.js), and
// BUILD, a digest of their names and contents, so that any change of any file makes a new
// worker with a cache of its own. The file is rewritten only when it changes.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const [site, template] = process.argv.slice(2);
if (!template) {
  console.error('usage: make-service-worker.mjs SITE_DIR TEMPLATE');
  process.exit(2);
}
const COMPRESSED = /\.(gz|br)$/;
function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? filesUnder(join(dir, e.name)) : [join(dir, e.name)]);
}
const files = filesUnder(site).map((f) => relative(site, f).split(sep).join('/'))
  .filter((f) => f !== 'sw.js' && !COMPRESSED.test(f)).sort();
const digest = createHash('sha256');
for (const f of files) digest.update(f + '\0').update(readFileSync(join(site, f))).update('\0');
const addresses = files.includes('index.html') ? ['./', ...files] : files;
const text = `const BUILD = '${digest.digest('hex').slice(0, 16)}';\nconst FILES = ${JSON.stringify(addresses)};\n`
  + readFileSync(template, 'utf8');
const out = join(site, 'sw.js');
if (!existsSync(out) || readFileSync(out, 'utf8') !== text) writeFileSync(out, text);
