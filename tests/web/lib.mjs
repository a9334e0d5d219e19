// What the browser tests share: a static server for build-web/, the system's chromium started
// headless with a fresh profile, and the game's page driven by keys and read through its
// state (the automation protocol's `state` and `world` answers, from velmora.js).
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.VELMORA_CHROMIUM || '/usr/bin/chromium';
// VELMORA_WEB_SLOWDOWN=N runs every page's main thread N times slower (chromium's CPU
// throttling), as a loaded machine would: the tests wait for states, never for time.
const kSlowdown = Number(process.env.VELMORA_WEB_SLOWDOWN || 1);

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
};

// Serves `dir` on 127.0.0.1 at a free port.
export async function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// The system's chromium, headless, drawing WebGL in software, with a profile of its own.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--no-default-browser-check', '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // A loaded machine starts chromium slowly: a minute for it, and for every call into it.
  const browser = await puppeteer.launch({ executablePath: kChromium, headless: true, args, pipe: true,
                                           timeout: 60000, protocolTimeout: 300000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export function fail(message) {
  throw new Error(message);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
export { sleep };

// One page of the game: its errors collected, its state read, keys pressed.
export class GamePage {
  static async open(browser, url, { width = 800, height = 600 } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
    const game = new GamePage(page);
    await game.load(url);
    return game;
  }

  constructor(page) {
    this.page = page;
    page.setDefaultTimeout(60000);  // loads, waits and clicks on a loaded machine
    this.errors = [];
    page.on('pageerror', (e) => this.errors.push(`page error: ${e.message}`));
    page.on('console', (m) => {
      if (m.type() === 'error') this.errors.push(`console error: ${m.text()}`);
    });
  }

  async load(url) {
    if (kSlowdown > 1 && !this.slowed) {
      await this.page.emulateCPUThrottling(kSlowdown);
      this.slowed = true;
    }
    const t0 = Date.now();
    if (url) await this.page.goto(url, { waitUntil: 'load' });
    else await this.page.reload({ waitUntil: 'load' });
    await this.page.waitForFunction(() => window.velmoraFirstFrameMs !== undefined || window.velmoraErrors.length,
                                    { timeout: 60000 });
    const errors = await this.page.evaluate(() => window.velmoraErrors);
    if (errors.length) fail(`the page did not start: ${errors.join('; ')}`);
    this.loadMs = Date.now() - t0;
    this.firstFrameMs = await this.page.evaluate(() => window.velmoraFirstFrameMs);
  }

  async state() {
    // The export itself: ccall would wait for the sleeping game loop to finish.
    return JSON.parse(await this.page.evaluate(() => Module.UTF8ToString(Module._velmora_state())));
  }

  async world() {
    return JSON.parse(await this.page.evaluate(() => Module.UTF8ToString(Module._velmora_world())));
  }

  // Polls the state until `test(state)` holds; fails after `ms` with `what`. The state is null
  // once the game has ended; `test` is given that too.
  async until(what, test, ms = 30000) {
    const end = Date.now() + ms;
    for (;;) {
      const s = await this.state();
      if (test(s)) return s;
      if (Date.now() > end)
        fail(`${what}: not reached in ${ms} ms (${s ? `AtualDNA ${s.AtualDNA}, AtualBase ${s.AtualBase}` : 'the game has ended'})`);
      await sleep(40);
    }
  }

  // The running script stands on a wait element (as the protocol's `until wait`).
  static waiting(s) {
    return s !== null && s.AtualDNA > 0 && s.Scripts[s.AtualDNA][s.AtualBase] === 0;
  }
  static idle(s) {
    return s !== null && s.AtualDNA === 0 && s.Movendo === 0;
  }
  untilWait(what, ms) { return this.until(what, GamePage.waiting, ms); }
  untilIdle(what, ms) { return this.until(what, GamePage.idle, ms); }

  // Presses `key` and returns once the game has taken it: a state read after this sees what
  // the key did (a key only queued for the game's next pass would not be seen yet). The page
  // counts every key it gives the game, and the game's loop says how many it has taken.
  async press(key) {
    await this.page.keyboard.press(key);
    await this.keysTaken(`the key ${key}`);
  }

  // Returns once the game has taken every key the page has given it (or has ended, or the page
  // has stopped on an error); fails after 30 s.
  async keysTaken(what) {
    const given = await this.page.evaluate(() => Module.velmoraKeysGiven || 0);
    try {
      await this.page.waitForFunction(
          (n) => (Module.velmoraKeysTaken || 0) >= n || Module.velmoraGameEnded || window.velmoraErrors.length,
          { timeout: 30000, polling: 10 }, given);
    } catch (e) {
      fail(`the game did not take ${what} in 30 s (${e.message})`);
    }
  }

  // Where the game stands, as far as a key on a wait changes it: the script's position, the
  // page's first text (a page held back comes on the same position) and the option.
  static mark(s) {
    return s === null ? 'ended' : JSON.stringify([s.AtualDNA, s.AtualBase, s.Screen.Texto0.text, s.AtualOpcao]);
  }

  // `key` on the wait the script stands on, and the state once the game has moved past it.
  // Ctrl counts once a tick: a Ctrl before it waits for the tick that clears the latch.
  async pass(key, what) {
    const at = GamePage.mark(await this.until(what, (s) => GamePage.waiting(s) && s.ActionLatch === 0));
    await this.press(key);
    return this.until(`${what}: ${key} moves on`, (s) => GamePage.mark(s) !== at);
  }

  // Option `n` of the menu on screen (option 0 highlighted), taken with Ctrl: each Down is
  // seen to move the highlight, then Ctrl moves the script past the menu.
  async choose(n) {
    let s = await this.untilWait('a menu');
    for (let i = 0; i < n; ++i) {
      const before = s.AtualOpcao;
      await this.press('ArrowDown');
      s = await this.until(`option ${i + 1} of the menu`, (t) => t === null || t.AtualOpcao !== before, 5000);
    }
    return this.pass('Control', `option ${n} of the menu`);
  }

  // Ctrl on the map: the action script of the cell in front of the leader starts (pressed
  // again when a step the game had not finished took it).
  async act(what) {
    for (let attempt = 0; attempt < 3; ++attempt) {
      await this.until(`${what}: the party stands still`, (t) => GamePage.idle(t) && t.ActionLatch === 0);
      await this.press('Control');
      const s = await this.state();
      if (s !== null && s.AtualDNA !== 0) return s;
    }
    fail(`${what}: Ctrl starts no script`);
  }

  // Ctrl on every page until no script runs (once the key just pressed has started one).
  async acknowledge(what) {
    const end = Date.now() + 5000;
    while (GamePage.idle(await this.state()) && Date.now() < end) await sleep(30);
    for (let page = 1; page <= 60; ++page) {
      const s = await this.until(`${what}: page ${page} or the script's end`,
                                 (t) => t === null || GamePage.idle(t) || GamePage.waiting(t));
      if (s === null) fail(`${what}: the game has ended`);
      if (GamePage.idle(s)) return s;
      await this.pass('Control', `${what}: page ${page}`);
    }
    fail(`${what}: the script did not end after 60 pages`);
  }

  // The play area as the page shows it: the canvas's pixels, RGBA.
  async canvasPixels() {
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const box = await (await this.page.$('#canvas')).boundingBox();
    const shot = await this.page.screenshot({ clip: box, type: 'png' });
    return PNG.sync.read(Buffer.from(shot));
  }
}

export function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

export function writePng(file, png) {
  fs.writeFileSync(file, PNG.sync.write(png));
}

// How two RGBA pictures of the same size differ: pixels that differ, those that differ by more
// than 2 levels in a channel, and the largest channel difference.
export function comparePictures(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    return { sizes: `${a.width}x${a.height} against ${b.width}x${b.height}`, pixels: Infinity, beyond2: Infinity,
             largest: 255 };
  let pixels = 0, beyond2 = 0, largest = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let d = 0;
    for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(a.data[i + c] - b.data[i + c]));
    if (d > 0) ++pixels;
    if (d > 2) ++beyond2;
    largest = Math.max(largest, d);
  }
  return { pixels, beyond2, largest };
}
