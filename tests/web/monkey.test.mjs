// Random keys for a minute (VELMORA_MONKEY_SECONDS) on the browser version: the page never
// throws, the game never stops on an error, and it still answers at the end (its clock moves
// on, a key is taken). A game the keys end from its own menu is loaded again.
//   node monkey.test.mjs BUILD_WEB_DIR [SEED]
import path from 'node:path';
import { GamePage, fail, launch, serve, sleep } from './lib.mjs';

const [site, seedText] = process.argv.slice(2);
if (!site) fail('usage: node monkey.test.mjs BUILD_WEB_DIR [SEED]');
const seconds = Number(process.env.VELMORA_MONKEY_SECONDS || 60);
let seed = Number(seedText || Date.now() % 100000);
console.log(`monkey: seed ${seed}, ${seconds} s`);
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

// The game is gone: it must be because it ended from its own menu, as the page says.
async function expectEnded(game, presses) {
  const said = await game.page.evaluate(() => document.getElementById('status').textContent);
  if (!/has ended/.test(said)) fail(`after ${presses} keys the game is gone and the page says "${said}"`);
}

const server = await serve(path.resolve(site));
const browser = await launch();
try {
  const game = await GamePage.open(browser, server.url);
  const end = Date.now() + seconds * 1000;
  let presses = 0, endings = 0;
  while (Date.now() < end) {
    const pool = random(4) === 0 ? kOtherKeys : kGameKeys;
    const key = pool[random(pool.length)];
    try {
      if (key.length === 1 && !/[a-z0-9 ]/.test(key)) await game.page.keyboard.sendCharacter(key);
      else await game.press(key);
    } catch (e) {
      fail(`key ${key}: ${e.message}`);
    }
    ++presses;
    await sleep(random(3) === 0 ? random(200) : random(20));
    if (game.errors.length) break;
    // A game ended from its own menu: the page says so; it is loaded again and the keys go on.
    if (presses % 50 === 0 && (await game.state()) === null) {
      await expectEnded(game, presses);
      ++endings;
      await game.load();
    }
  }
  if (game.errors.length) fail(`after ${presses} keys the page reported:\n${game.errors.join('\n')}`);
  const errors = await game.page.evaluate(() => window.velmoraErrors);
  if (errors.length) fail(`after ${presses} keys the page stopped: ${errors.join('; ')}`);
  // Its clock still moves and it still answers a key: Ctrl on a wait moves the script on, on
  // the map it is taken. Ctrl is the key that takes YES in the exit menu, so a game it ends is
  // loaded again and asked once more.
  let b, c;
  for (let attempt = 0; ; ++attempt) {
    await sleep(300);  // the last keys' ticks
    let a = await game.state();
    if (a === null) {  // ended by the last keys
      await expectEnded(game, presses);
      ++endings;
      await game.load();
      a = await game.state();
    }
    await sleep(500);
    b = await game.state();
    if (b.Ticks <= a.Ticks && !GamePage.idle(b) && !GamePage.waiting(b))
      fail(`after ${presses} keys the game's clock stands still (${a.Ticks} ticks)`);
    await game.press('Control');
    await sleep(300);
    c = await game.state();
    if (c === null && attempt === 0) {
      await expectEnded(game, presses);
      ++endings;
      await game.load();
      continue;
    }
    if (c === null || (c.Ticks === b.Ticks && !GamePage.idle(c))) {
      const page = await game.page.evaluate(() => ({
        focus: document.activeElement ? document.activeElement.id || document.activeElement.tagName : null,
        status: document.getElementById('status').textContent,
        overlay: !document.getElementById('overlay').hidden,
      }));
      fail(`the game does not answer a key any more (ticks ${b.Ticks} -> ${c ? c.Ticks : 'gone'}; script ` +
           `${b.AtualDNA} at ${b.AtualBase}, moving ${b.Movendo}, area ${b.AreaNo}; page ${JSON.stringify(page)})`);
    }
    break;
  }
  console.log(`monkey: ${presses} keys, ${endings} times ended from the game's menu and loaded again, no error; ` +
              `at the end script ${b.AtualDNA}, area ${b.AreaNo}, ${b.Ticks} ticks`);
} finally {
  await browser.close();
  server.close();
}
