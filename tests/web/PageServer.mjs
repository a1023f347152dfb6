// The web page served from 127.0.0.1 by tools/serve-web, on a free port, for one run.
import { spawn } from 'node:child_process';

export async function servePage(root, siteDir) {
  const child = spawn(`${root}/tools/serve-web`, [siteDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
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
