// Random keys for a minute (VELMORA_MONKEY_SECONDS) on the browser version: the page never
// throws, the game never stops on an error, and it still answers at the end (its clock moves
// on, a key is taken). A game the keys end from its own menu is loaded again. A failure names
// the seed, the last keys and where the game stood.
//   node monkey.test.mjs BUILD_WEB_DIR [SEED]
import path from 'node:path';
import { GamePage, launch, serve, sleep } from './lib.mjs';

const [site, seedText] = process.argv.slice(2);
if (!site) throw new Error('usage: node monkey.test.mjs BUILD_WEB_DIR [SEED]');
const seconds = Number(process.env.VELMORA_MONKEY_SECONDS || 60);
const firstSeed = Number(seedText || Date.now() % 100000);
let seed = firstSeed;
console.log(`monkey: seed ${firstSeed}, ${seconds} s`);
function random(n) {  // mulberry32, so a seed gives the same keys again
  seed = (seed + 0x6d2b79f5) >>> 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) % n;
}

// Mostly the game's own keys, then every other kind a player's fingers find.
const kGameKeys = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Control', ' ', 'Numpad8', 'Numpad2',
                   'Numpad4', 'Numpad6'];
const kOtherKeys = ['Enter', 'Escape', 'Backspace', 'Tab', 'Shift', 'Alt', 'a', 'z', 'q', '1', '9', 'F1', 'F2',
                    'F11', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete', 'Numpad5', 'NumpadEnter',
                    'Ç', 'é'];

const server = await serve(path.resolve(site));
const browser = await launch();
let game = null, presses = 0, endings = 0;
const lastKeys = [];

// Where the game stands, for a failure's message.
function where(s) {
  if (s === undefined) return 'not read';
  if (s === null) return 'the game has ended';
  return `script ${s.AtualDNA} at ${s.AtualBase}${GamePage.waiting(s) ? ' (on a wait)' : ''}, moving ${s.Movendo}, ` +
         `area ${s.AreaNo}, battle ${s.Combatendo}, ${s.Ticks} ticks, text "${s.Screen.Texto0.text}"`;
}
async function fail(message, s) {
  let state = s;
  if (state === undefined && game) state = await game.state().catch(() => undefined);
  throw new Error(`${message}\n  at: ${where(state)}\n  last keys: ${lastKeys.join(' ')}\n` +
                  `  seed ${firstSeed}, ${presses} keys (again: VELMORA_MONKEY_SEED=${firstSeed} tests/web/run, or ` +
                  `node monkey.test.mjs BUILD_WEB_DIR ${firstSeed}: the same keys, at roughly the same moments)`);
}

// The game is gone: it must be because it ended from its own menu, as the page says; it is
// loaded again.
async function reloadEnded() {
  const said = await game.page.evaluate(() => document.getElementById('status').textContent);
  if (!/has ended/.test(said)) await fail(`the game is gone and the page says "${said}"`, null);
  ++endings;
  await game.load();
}

try {
  game = await GamePage.open(browser, server.url);
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const pool = random(4) === 0 ? kOtherKeys : kGameKeys;
    const key = pool[random(pool.length)];
    lastKeys.push(key);
    if (lastKeys.length > 20) lastKeys.shift();
    try {  // at the page's pace: the keys do not wait for the game to take them
      if (key.length === 1 && !/[a-z0-9 ]/.test(key)) await game.page.keyboard.sendCharacter(key);
      else await game.page.keyboard.press(key);
    } catch (e) {
      await fail(`key ${key}: ${e.message}`);
    }
    ++presses;
    await sleep(random(3) === 0 ? random(200) : random(20));
    if (game.errors.length) break;
    // A game ended from its own menu: the page says so; it is loaded again and the keys go on.
    if (presses % 50 === 0 && (await game.state()) === null) await reloadEnded();
  }
  if (game.errors.length) await fail(`the page reported:\n${game.errors.join('\n')}`);
  const errors = await game.page.evaluate(() => window.velmoraErrors);
  if (errors.length) await fail(`the page stopped: ${errors.join('; ')}`);

  // Its clock still moves and it still answers a key: Ctrl on a wait moves the script on, on
  // the map it is taken, while a script runs the clock goes on. Ctrl is the key that takes YES
  // in the exit menu, so a game it ends is loaded again and asked once more. Each step waits for
  // what it needs (the last keys taken, a tick, the script moved on), never for a time.
  let b;
  for (let attempt = 0; ; ++attempt) {
    await game.keysTaken('the last keys');
    let a = await game.state();
    if (a === null) {  // ended by the last keys
      await reloadEnded();
      a = await game.state();
    }
    // A tick has run since the last keys (Ctrl counts once a tick), or the game is at rest.
    try {
      b = await game.until('the clock moves', (t) => t === null || (t.ActionLatch === 0 && (t.Ticks > a.Ticks ||
                                                     GamePage.idle(t) || GamePage.waiting(t))), 20000);
    } catch (e) {
      await fail(`the game's clock stands still (${a.Ticks} ticks for 20 s)`, a);
    }
    if (b === null) {  // a step the last keys began ended the game
      await reloadEnded();
      continue;
    }
    const atRest = GamePage.idle(b) || GamePage.waiting(b);
    await game.press('Control');
    let c = await game.state();
    if (c === null) {
      if (attempt > 0) await fail('Ctrl ended the game a second time', b);
      await reloadEnded();
      continue;
    }
    try {
      if (GamePage.waiting(b)) {
        c = await game.until('Ctrl moves on', (t) => t === null || GamePage.mark(t) !== GamePage.mark(b), 20000);
      } else if (!atRest) {
        c = await game.until('the clock moves', (t) => t === null || t.Ticks !== b.Ticks || GamePage.idle(t),
                             20000);
      }
    } catch (e) {
      const page = await game.page.evaluate(() => ({
        focus: document.activeElement ? document.activeElement.id || document.activeElement.tagName : null,
        status: document.getElementById('status').textContent,
        overlay: !document.getElementById('overlay').hidden,
      }));
      await fail(`the game does not answer a key any more (ticks ${b.Ticks} -> ${c.Ticks}; ` +
                 `page ${JSON.stringify(page)})`, b);
    }
    if (c === null && attempt > 0) await fail('Ctrl ended the game a second time', b);
    if (c === null) {
      await reloadEnded();
      continue;
    }
    break;
  }
  console.log(`monkey: ${presses} keys, ${endings} times ended from the game's menu and loaded again, no error; ` +
              `at the end script ${b.AtualDNA}, area ${b.AreaNo}, ${b.Ticks} ticks`);
} finally {
  await browser.close();
  server.close();
}
