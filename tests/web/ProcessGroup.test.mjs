// A browser's or a server's process group ends whole, its folders after it: node --test tests/web/
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { ProcessGroup, groupRuns } from './ProcessGroup.mjs';

// A leader whose helper goes on writing into the folder after the leader has gone, as
// Chromium's do into its profile; and a leader that ignores SIGTERM.
const STUBBORN = `trap '' TERM; (while :; do mkdir -p "$1/Default"; touch "$1/Default/helper"; sleep 0.05; done) & echo up; wait`;

// Whether a process runs (not a zombie) whose command line holds `text`.
function runningWith(text) {
  return readdirSync('/proc').filter((p) => /^\d+$/.test(p)).some((p) => {
    try {
      const stat = readFileSync(`/proc/${p}/stat`, 'latin1');
      return stat[stat.lastIndexOf(')') + 2] !== 'Z' && readFileSync(`/proc/${p}/cmdline`, 'latin1').includes(text);
    } catch {
      return false;
    }
  });
}

function started(group) {
  return new Promise((resolve) => group.child.stdout.once('data', resolve));
}

test('end() ends every process of the group, stubborn ones too, and only then removes its folder', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'pastelle-group-test-'));
  const group = new ProcessGroup('sh', ['-c', STUBBORN, 'sh', folder], { stdio: ['ignore', 'pipe', 'ignore'] }, [folder]);
  await started(group);
  assert.ok(groupRuns(group.pgid));
  await group.end(200);
  assert.equal(groupRuns(group.pgid), false);
  assert.equal(existsSync(folder), false);
  await group.end();  // a second end is nothing
});

test('a process that is interrupted or that throws takes its groups and their folders with it', async () => {
  const module = new URL('./ProcessGroup.mjs', import.meta.url).href;
  for (const ending of ['interrupted', 'thrown']) {
    const scratch = mkdtempSync(join(tmpdir(), 'pastelle-group-test-'));
    const folder = join(scratch, 'profile'), script = join(scratch, 'parent.mjs');
    mkdirSync(folder);
    writeFileSync(script, `import { ProcessGroup } from '${module}';
      const g = new ProcessGroup('sh', ['-c', ${JSON.stringify(STUBBORN)}, 'sh', process.argv[2]], { stdio: ['ignore', 'pipe', 'ignore'] }, [process.argv[2]]);
      g.child.stdout.once('data', () => { console.log(g.pgid); if (process.argv[3] === 'thrown') throw new Error('on purpose'); });
      setInterval(() => {}, 1000);`);
    const parent = spawn(process.execPath, [script, folder, ending], { stdio: ['ignore', 'pipe', 'ignore'] });
    const pgid = Number(await new Promise((resolve) => parent.stdout.once('data', resolve)));
    if (ending === 'interrupted') parent.kill('SIGINT');
    const status = await new Promise((resolve) => parent.once('exit', (code) => resolve(code)));
    assert.equal(status, ending === 'interrupted' ? 130 : 1, ending);
    assert.equal(groupRuns(pgid), false, ending);
    assert.equal(existsSync(folder), false, ending);
    rmSync(scratch, { recursive: true });
  }
});

test('a group and the page server end with the process that started them, even one killed outright', async () => {
  const scratch = mkdtempSync(join(tmpdir(), 'pastelle-group-test-'));
  const script = join(scratch, 'parent.mjs');
  const root = new URL('../..', import.meta.url).pathname;
  writeFileSync(script, `import { servePage } from '${new URL('./PageServer.mjs', import.meta.url).href}';
    import { ProcessGroup } from '${new URL('./ProcessGroup.mjs', import.meta.url).href}';
    const server = await servePage(${JSON.stringify(root)}, ${JSON.stringify(scratch)});
    const g = new ProcessGroup('sh', ['-c', ${JSON.stringify(STUBBORN)}, 'sh', ${JSON.stringify(join(scratch, 'group'))}], { stdio: ['ignore', 'pipe', 'ignore'] });
    g.child.stdout.once('data', () => console.log(server.url));
    setInterval(() => {}, 1000);`);
  const parent = spawn(process.execPath, [script], { stdio: ['ignore', 'pipe', 'ignore'] });
  const url = String(await new Promise((resolve) => parent.stdout.once('data', resolve))).trim();
  const port = new URL(url).port;
  const serving = () => runningWith(scratch);
  assert.ok(port && serving(), 'the server and the group run');
  parent.kill('SIGKILL');
  await new Promise((resolve) => parent.once('exit', resolve));
  for (const until = Date.now() + 10000; serving() && Date.now() < until;) await new Promise((r) => setTimeout(r, 20));
  assert.equal(serving(), false, 'the server and the group, its helper too, ended with their parent');
  rmSync(scratch, { recursive: true });
});
