// The web page served from 127.0.0.1 by tools/serve_web.py, on a free port, for one run.
import { spawn } from 'node:child_process';
import { resolve } from 'node:path';

export async function servePage(root, siteDir) {
  const child = spawn('python3', ['-m', 'tools.serve_web', resolve(siteDir), '0'],
    { cwd: root, stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error('the page server ended: ' + code)));
  });
  return { url, close: () => child.kill() };
}
