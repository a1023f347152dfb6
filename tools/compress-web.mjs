// Writes FILE.gz and FILE.br beside each FILE, at the strongest settings, for the page's
// server to send to a browser that accepts either (tools/serve-web):
//   node tools/compress-web.mjs FILE...
// A file's compressed copies are made once, at build time, never per request; a copy no
// smaller than the file (a PNG's) is not kept.
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const files = process.argv.slice(2);
if (files.length === 0) { console.error('usage: compress-web.mjs FILE...'); process.exit(2); }
for (const file of files) {
  const bytes = readFileSync(file);
  const copies = {
    '.gz': gzipSync(bytes, { level: 9 }),
    '.br': brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
  };
  for (const [suffix, packed] of Object.entries(copies)) {
    if (packed.length < bytes.length) writeFileSync(file + suffix, packed);
    else rmSync(file + suffix, { force: true });
  }
}
