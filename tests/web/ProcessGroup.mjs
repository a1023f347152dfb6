// A child process in a process group of its own (a browser, a page server), so that it and
// every helper it starts end together, however this process ends: by end(), by an error that
// ends it, or by Ctrl+C, SIGTERM or SIGHUP. The group's folders (a browser's profile) are
// removed only once no process of the group is left to write into them, and a folder that
// cannot be removed is said on standard error, never thrown: clean-up does not fail a run.
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, rmSync } from 'node:fs';
import { constants } from 'node:os';

const live = new Set();
let handlersInstalled = false;

// Whether any process of group `pgid` still runs. Zombies do not count: they run no code and
// write nothing, and where the first process does not reap orphans they stay for good.
export function groupRuns(pgid) {
  let entries;
  try { entries = readdirSync('/proc'); } catch { return false; }
  for (const entry of entries) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try { stat = readFileSync(`/proc/${entry}/stat`, 'latin1'); } catch { continue; }
    // "pid (name) state ppid pgrp ...": the name may hold spaces and brackets.
    const [state, , pgrp] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(pgrp) === pgid && state !== 'Z' && state !== 'X') return true;
  }
  return false;
}

function signalGroup(pgid, signal) {
  try { process.kill(-pgid, signal); } catch { /* none left */ }
}

function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

// Ends every group still running, at once: the process is ending and cannot wait for timers.
function endAllNow() {
  for (const group of [...live]) group.endNow();
}

function installHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  process.on('exit', endAllNow);
  for (const name of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
    process.on(name, () => {
      endAllNow();
      process.exit(128 + constants.signals[name]);
    });
  }
}

// At the head of the group, a shell that runs the program and ends the whole group when a
// pipe from this process closes: the system closes it as this process goes, even killed
// outright, when no handler of ours runs. The program keeps the standard input it was given
// (a shell gives one it starts in the background none), not the pipe, and its exit status
// is the shell's.
function keeper(fd) {
  return `exec 9<&0; "$@" <&9 9<&- ${fd}<&- & program=$!; exec 9<&-; { read -r _ <&${fd}; kill -KILL 0; } & watch=$!; ` +
    `wait $program; status=$?; kill $watch 2>/dev/null; exit $status`;
}

export class ProcessGroup {
  // Starts `command` with `args` (spawn's `options`, detached: a session and group of its
  // own); `folders` go with the group.
  constructor(command, args, options = {}, folders = []) {
    installHandlers();
    this.folders = folders;
    const stdio = typeof options.stdio === 'string' || !options.stdio ? Array(3).fill(options.stdio || 'pipe') : [...options.stdio];
    const watched = stdio.length;
    stdio.push('pipe');
    this.child = spawn('sh', ['-c', keeper(watched), 'sh', command, ...args], { ...options, stdio, detached: true });
    this.pgid = this.child.pid;
    this.ended = this.pgid === undefined;  // spawn failed: the child's 'error' says why
    if (this.ended) this.removeFolders();
    else live.add(this);
  }

  // Asks the group to end (SIGTERM), gives it `graceMs`, then kills what is left; resolves
  // once none of it runs and its folders are gone.
  async end(graceMs = 2000) {
    if (this.ended) return;
    signalGroup(this.pgid, 'SIGTERM');
    for (const until = Date.now() + graceMs; groupRuns(this.pgid) && Date.now() < until;) await sleep(20);
    signalGroup(this.pgid, 'SIGKILL');
    for (const until = Date.now() + 5000; groupRuns(this.pgid) && Date.now() < until;) await sleep(20);
    this.finish();
  }

  // end() without waiting on the event loop, for a process that is ending.
  endNow() {
    if (this.ended) return;
    signalGroup(this.pgid, 'SIGKILL');
    const pause = new Int32Array(new SharedArrayBuffer(4));
    for (const until = Date.now() + 5000; groupRuns(this.pgid) && Date.now() < until;) Atomics.wait(pause, 0, 0, 20);
    this.finish();
  }

  finish() {
    this.ended = true;
    live.delete(this);
    if (groupRuns(this.pgid)) process.stderr.write(`warning: process group ${this.pgid} would not end\n`);
    else this.removeFolders();
  }

  removeFolders() {
    for (const folder of this.folders) {
      try {
        rmSync(folder, { recursive: true, force: true, maxRetries: 5 });
      } catch (e) {
        process.stderr.write(`warning: cannot remove ${folder}: ${e.message}\n`);
      }
    }
  }
}
