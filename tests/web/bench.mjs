// Figures of the browser version in headless chromium: the page's download size (gzip -9 of
// each file), load to first frame (median of 5 loads), and the CPU that chromium's processes
// (all of them: browser, renderer, GPU) take over 10 s on the idle map of a new quest and
// over 10 s of walking (Left and Right in turn, 5 a second). tests/web/bench runs it beside the
// desktop game's figures.
//   node bench.mjs BUILD_WEB_DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { GamePage, fail, launch, serve, sleep } from './lib.mjs';

const [site] = process.argv.slice(2);
if (!site) fail('usage: node bench.mjs BUILD_WEB_DIR');
const hz = 100;  // USER_HZ of /proc/<pid>/stat on Linux

let raw = 0, gz = 0;
for (const f of fs.readdirSync(site)) {
  const bytes = fs.readFileSync(path.join(site, f));
  raw += bytes.length;
  gz += zlib.gzipSync(bytes, { level: 9 }).length;
  console.log(`file ${f} ${bytes.length} ${zlib.gzipSync(bytes, { level: 9 }).length}`);
}
console.log(`size ${raw} ${gz}`);

// CPU ticks of `root` and every process below it, in all and by chromium's process type.
function treeTicks(root) {
  const parent = new Map(), ticks = new Map(), kind = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(d), Number(f[1]));
      ticks.set(Number(d), Number(f[11]) + Number(f[12]));
      const type = /--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${d}/cmdline`, 'utf8'));
      kind.set(Number(d), type ? type[1] : 'browser');
    } catch { /* gone */ }
  }
  const sum = { all: 0 };
  for (const [pid, t] of ticks) {
    for (let p = pid; p; p = parent.get(p)) {
      if (p === root) {
        sum.all += t;
        sum[kind.get(pid)] = (sum[kind.get(pid)] || 0) + t;
        break;
      }
    }
  }
  return sum;
}
// Percent of one core between two readings `seconds` apart, in all and by process type.
function percent(a, b, seconds) {
  return Object.keys(b).map((k) => `${k} ${((b[k] - (a[k] || 0)) / hz / seconds * 100).toFixed(1)}`).join(', ');
}

const server = await serve(path.resolve(site));
const browser = await launch();
try {
  const root = browser.process().pid;
  const blank = await browser.newPage();
  await blank.setContent('<body style="background:#000"></body>');
  await sleep(2000);
  let r0 = treeTicks(root);
  await sleep(10000);
  console.log(`blank-page ${percent(r0, treeTicks(root), 10)}`);
  await blank.close();
  const loads = [];
  let game = null;
  for (let i = 0; i < 5; ++i) {
    if (game) await game.page.close();
    game = await GamePage.open(browser, server.url);
    loads.push(game.firstFrameMs);
  }
  loads.sort((a, b) => a - b);
  console.log(`first-frame ${loads.map((x) => x.toFixed(0)).join(' ')} median ${loads[2].toFixed(0)}`);

  await game.untilWait('the opening');
  await game.press('Control');
  await game.untilWait('the title');
  await game.choose(0);
  await game.acknowledge('the opening speech');
  await sleep(2000);
  let a = treeTicks(root);
  await sleep(10000);
  let b = treeTicks(root);
  console.log(`idle-map ${percent(a, b, 10)}`);
  const before = (await game.state()).Ticks;
  a = treeTicks(root);
  const end = Date.now() + 10000;
  for (let i = 0; Date.now() < end; ++i) {
    await game.press(i % 2 ? 'ArrowRight' : 'ArrowLeft');
    await sleep(200);
  }
  b = treeTicks(root);
  console.log(`walking ${percent(a, b, 10)}; ${(await game.state()).Ticks - before} ticks`);
  if (game.errors.length) fail(game.errors.join('\n'));
} finally {
  await browser.close();
  server.close();
}
