// The web page served from 127.0.0.1 by tools/serve_web.py, on a free port, for one run. The
// server is a process group of its own, ended by close() or with this process.
import { resolve } from 'node:path';
import { ProcessGroup } from './ProcessGroup.mjs';

export async function servePage(root, siteDir) {
  const group = new ProcessGroup('python3', ['-m', 'tools.serve_web', resolve(siteDir), '0'],
    { cwd: root, stdio: ['ignore', 'pipe', 'inherit'] });
  const child = group.child;
  try {
    const url = await new Promise((resolve, reject) => {
      let out = '';
      child.stdout.on('data', (d) => {
        out += d;
        const m = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
        if (m) resolve(m[1]);
      });
      child.on('error', (e) => reject(new Error('the page server cannot start: ' + e.message)));
      child.on('exit', (code) => reject(new Error('the page server ended: ' + code)));
    });
    return { url, close: () => group.end() };
  } catch (e) {
    await group.end();
    throw e;
  }
}
