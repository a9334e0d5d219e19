// The browser version played as a player plays it, in headless chromium: the opening and the
// title (each compared with the native game's headless screenshot of the same moment), English
// chosen, a new quest, the trunk's gold, out of the hall to the library, the quest saved,
// the page reloaded, the quest opened: the party stands where it was with the same gold. Then
// the browser's storage made to fail: that save is reported as not saved and is not there
// after a reload, and a damaged quest file uploaded from the page is refused by the game's
// loader with its notice. Then a new quest out into the open world to a battle, and a game
// controller (a standard gamepad as the browser reports one) that acts and walks.
//   node play.test.mjs BUILD_WEB_DIR NATIVE_VELMORA OUT_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { GamePage, comparePictures, fail, launch, readPng, serve, sleep, writePng } from './lib.mjs';

const [site, native, out] = process.argv.slice(2);
if (!site || !native || !out) fail('usage: node play.test.mjs BUILD_WEB_DIR NATIVE_VELMORA OUT_DIR');
fs.mkdirSync(out, { recursive: true });

const kSaved = 'YOUR QUEST HAS BEEN SAVED.';
const kNotSaved = 'YOUR QUEST HAS NOT BEEN SAVED.';
const kNotOpened = 'THE QUEST COULD NOT BE OPENED.';
const kTrunk = [106, 46];
const kLibrary = [88, 75];  // the library's counter before the librarian: script 18, saving
const kStart = [100, 50];   // the hall, where a new quest starts
const kKeys = ['ArrowDown', 'ArrowRight', 'ArrowLeft', 'ArrowUp'];  // facings 0..3
const kSteps = [[0, 1], [1, 0], [-1, 0], [0, -1]];

function check(ok, what) {
  if (!ok) fail(what);
  console.log(`ok: ${what}`);
}

// The native game's headless screenshots of the opening and the title, 640 x 480.
function nativeShots() {
  const opening = path.join(out, 'native-opening.png'), title = path.join(out, 'native-title.png');
  const commands = `until wait 5000\nscreenshot ${opening}\nkey ctrl\nuntil wait 5000\nscreenshot ${title}\nquit\n`;
  const answers = execFileSync(native, ['--headless', '--screen', '640x480'], { input: commands, cwd: out }).toString();
  if (answers.includes('"ok":false')) fail(`the native game's screenshots failed: ${answers}`);
  const title2x = path.join(out, 'native-title-2x.png');
  const at2x = execFileSync(native, ['--headless', '--screen', '1280x960'], {
    input: `until wait 5000\nkey ctrl\nuntil wait 5000\nscreenshot ${title2x}\nquit\n`, cwd: out }).toString();
  if (at2x.includes('"ok":false')) fail(`the native game's 2x screenshot failed: ${at2x}`);
  return { opening: readPng(opening), title: readPng(title), title2x: readPng(title2x) };
}

// The page's play area against the native picture. The pictures are equal pixel for pixel,
// and so is where every glyph stands (both place them with SDL2_ttf over HarfBuzz and FreeType
// of the same versions); WebGL only blends a glyph's antialiased edge with its background a
// level apart from SDL's software blending now and then. So no pixel may differ by more than
// 2 levels, and at most 2 % of the play area may differ at all.
// The page draws the state it has reached at its next frame: the picture is looked at until it
// shows it (for 20 s at most), and the last one is kept.
async function comparePlayArea(game, reference, name) {
  const area = reference.width * reference.height;
  const same = (d) => !d.sizes && d.pixels <= area * 0.02 && d.beyond2 === 0;
  const end = Date.now() + 20000;
  let shot, d;
  for (;;) {
    shot = await game.canvasPixels();
    d = comparePictures(shot, reference);
    if (same(d) || Date.now() > end) break;
    await sleep(100);
  }
  writePng(path.join(out, `web-${name}.png`), shot);
  check(same(d),
        `${name}: the page's play area is the native screenshot (${d.sizes || `${d.pixels} pixels differ, ` +
        `${d.beyond2} of them by more than 2 levels, by up to ${d.largest}`})`);
}

const leader = (s) => [s.Party[0][1], s.Party[0][2]];

// Walks the leader next to `target` (a cell that blocks) along free ground without step
// scripts, and turns to face it. The way is planned again when a villager stands in it.
async function walkTo(game, target, what) {
  const key = (c, r) => `${c},${r}`;
  for (let plan = 0; plan < 12; ++plan) {
    const w = await game.world();
    const free = (c, r) => r >= 0 && r <= w.MaximoY && c >= 0 && c <= w.MaximoX &&
                           w.layers.Blocking[r][c] === 0 && w.layers.StepScript[r][c] === 0;
    let s = await game.untilIdle(`${what}: the party stands still`);
    const [c0, r0] = leader(s);
    const from = new Map([[key(c0, r0), null]]);
    const queue = [[c0, r0]];
    let goal = null;
    while (queue.length && !goal) {
      const [c, r] = queue.shift();
      for (let f = 0; f < 4 && !goal; ++f)
        if (c + kSteps[f][0] === target[0] && r + kSteps[f][1] === target[1]) goal = [c, r, f];
      for (let f = 0; f < 4 && !goal; ++f) {
        const nc = c + kSteps[f][0], nr = r + kSteps[f][1];
        if (!free(nc, nr) || from.has(key(nc, nr))) continue;
        from.set(key(nc, nr), [c, r, f]);
        queue.push([nc, nr]);
      }
    }
    if (!goal) fail(`${what}: no way from (${c0}, ${r0}) to (${target})`);
    const steps = [];
    for (let at = from.get(key(goal[0], goal[1])); at; at = from.get(key(at[0], at[1]))) steps.unshift(at[2]);
    let stuck = false;
    for (const f of steps) {
      const before = leader(s);
      await game.press(kKeys[f]);
      s = await game.untilIdle(`${what}: a step`);
      if (leader(s).join() === before.join()) {  // turned only: a second press walks
        await game.press(kKeys[f]);
        s = await game.untilIdle(`${what}: a step`);
      }
      if (leader(s).join() === before.join()) {
        stuck = true;
        break;
      }
    }
    if (stuck) continue;
    await game.press(kKeys[goal[2]]);  // a blocking cell: the leader turns to it
    s = await game.untilIdle(`${what}: facing`);
    if (s.Party[0][4] === goal[2] && leader(s).join() === [goal[0], goal[1]].join()) return s;
  }
  fail(`${what}: the way to (${target}) stays blocked`);
}

// At the library: slot n of the save menu; the text of the page that reports it.
async function saveAt(game, slot) {
  await walkTo(game, kLibrary, 'to the library');
  await game.act('the library');
  await game.untilWait('the library');
  let s = await game.state();
  for (let i = 0; i < 5 && s.MaximaOpcao < 4; ++i) {  // pages before the slot menu
    await game.pass('Control', 'a page before the save menu');
    s = await game.untilWait('the save menu');
  }
  await game.choose(slot);
  s = await game.untilWait('the save reported');
  const said = s.Screen.Texto0.text;
  await game.acknowledge('after the save');
  return said;
}

// From the opening: English, then the title menu's option.
async function toTitle(game) {
  await game.pass('Control', 'the opening');
  return game.untilWait('the title');
}

async function openQuest(game, slot) {
  await toTitle(game);
  await game.choose(1);  // OPEN QUEST
  await game.untilWait('the quest menu');
  await game.choose(slot);
  return game.until('the quest opened or refused', (s) => GamePage.waiting(s) || GamePage.idle(s));
}

// A game controller through the browser's gamepad support: a standard gamepad stands in for
// one (navigator.getGamepads, which the page reads), its A button takes the language, NEW QUEST
// and the pages of the opening speech, its D-pad walks the leader out of his place.
// A tap is one look of the game's at the pad with the button down and the next with it up, so
// it is seen however slowly the page runs, and never held long enough to repeat.
async function controller(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                  axes: [0, 0, 0, 0], buttons };
    const set = (i, down) => {
      buttons[i].pressed = down;
      buttons[i].value = down ? 1 : 0;
      pad.timestamp++;
    };
    let tapped = -1, looks = 0;
    window.velmoraTestTap = (i) => {
      set(i, true);
      tapped = i;
      looks = 0;
    };
    window.velmoraTestTapDone = () => tapped < 0;
    navigator.getGamepads = () => {
      if (tapped >= 0 && ++looks === 2) {
        set(tapped, false);
        tapped = -1;
      }
      return [pad, null, null, null];
    };
  });
  await page.setViewport({ width: 800, height: 600 });
  const pad = new GamePage(page);
  await pad.load(url);
  // The button down and up again, as the game has seen it.
  const tap = async (button) => {
    await page.evaluate((b) => window.velmoraTestTap(b), button);
    await page.waitForFunction(() => window.velmoraTestTapDone(), { timeout: 30000, polling: 10 });
  };
  // A on the wait the script stands on, and the state once the game has moved past it.
  const tapA = async (what) => {
    const at = GamePage.mark(await pad.untilWait(what));
    await tap(kA);
    return pad.until(`${what}: A moves on`, (t) => GamePage.mark(t) !== at);
  };
  const kA = 0, kDown = 13;
  await tapA('the opening, with a controller');
  await tapA('the title, with a controller');
  let s = await pad.state();
  for (let i = 0; i < 40 && !(s.StatusPanelOn === 1 && GamePage.idle(s)); ++i) {
    s = await pad.until('a page of the opening speech, with a controller', (t) => GamePage.waiting(t) || GamePage.idle(t));
    if (GamePage.waiting(s)) s = await tapA('a page of the opening speech, with a controller');
  }
  check(s.StatusPanelOn === 1 && GamePage.idle(s), 'a controller\'s A button starts a new quest');
  const [c, r] = leader(s);
  await tap(kDown);
  s = await pad.untilIdle('a step with the D-pad');
  check(leader(s)[0] === c && leader(s)[1] === r + 1, `its D-pad walks (to ${leader(s)})`);
  if (pad.errors.length) fail(`the page reported errors:\n${pad.errors.join('\n')}`);
  await page.close();
}

const shots = nativeShots();
const server = await serve(path.resolve(site));
const browser = await launch();
try {
  const game = await GamePage.open(browser, server.url);
  console.log(`first frame ${game.firstFrameMs.toFixed(0)} ms after the start of the load`);
  const icon = await game.page.evaluate(() => document.querySelector('link[rel="icon"]')?.href || '');
  check(icon.startsWith('data:image/png'), 'the window icon is the page\'s icon');
  // Full screen comes and goes when the browser gets to it: waited for, 20 s at most.
  const fullscreen = (on) => game.page.waitForFunction((want) => !!document.fullscreenElement === want,
                                                       { timeout: 20000 }, on).then(() => true, () => false);
  await game.page.click('#fullscreen');
  const on = await fullscreen(true);
  await game.page.keyboard.press('F11');  // the page's own key: the game never sees it
  check(on && (await fullscreen(false)), 'the button makes the page full screen, F11 ends it');
  check(await game.page.evaluate(() => document.activeElement.id === 'canvas'), 'the keys go to the game again');

  await game.untilWait('the opening');
  await comparePlayArea(game, shots.opening, 'opening');
  await game.pass('Control', 'the opening');  // ENGLISH
  let s = await game.untilWait('the title');
  await comparePlayArea(game, shots.title, 'title');
  check(s.Texts[5] === kSaved, 'English is chosen');
  {  // the title at 2x in a larger window: text rasterised at the factor, as the desktop does
    const big = await GamePage.open(browser, server.url, { width: 1400, height: 1050 });
    await big.pass('Control', 'the opening at 2x');
    await big.untilWait('the title at 2x');
    await comparePlayArea(big, shots.title2x, 'title-2x');
    await big.page.close();
    await game.page.bringToFront();
  }

  await game.choose(0);  // NEW QUEST
  s = await game.acknowledge('the opening speech');
  check(s.StatusPanelOn === 1 && s.AreaNo === 0 && leader(s).join() === kStart.join(), 'a new quest in the hall');
  await walkTo(game, kTrunk, 'to the trunk');
  await game.act('the trunk');
  s = await game.acknowledge('the trunk');
  check(s.Gold === 100, 'the trunk gave 100 gold');

  const said = await saveAt(game, 1);
  s = await game.state();
  const where = leader(s);
  check(said === kSaved, `saved at the library, out of the hall at (${where}): ${said}`);
  check(Math.abs(where[1] - kStart[1]) > 10, 'the party has walked out of the hall');
  const stored = await game.page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/quests');
    open.onsuccess = () => {
      const db = open.result;
      const req = db.transaction(db.objectStoreNames[0]).objectStore(db.objectStoreNames[0]).getAllKeys();
      req.onsuccess = () => resolve(req.result.map(String));
    };
    open.onerror = () => resolve([]);
  }));
  check(stored.includes('/quests/QUEST1'), `QUEST1 is in IndexedDB (${stored.join(', ')})`);

  await game.load();
  s = await openQuest(game, 1);
  check(s.Screen.Texto0.text !== kNotOpened, 'QUEST1 is taken by the loader after the reload');
  s = await game.acknowledge('the opened quest');
  check(s.StatusPanelOn === 1 && s.AreaNo === 0, 'QUEST1 opened after the reload');
  check(leader(s).join() === where.join(), `the party stands where it was saved (${leader(s)})`);
  check(s.Gold === 100, 'with the same gold');

  // The storage refuses: the save must not be reported as saved, nor be there after a reload.
  await game.page.evaluate(() => { Module.velmoraBeforeStore = () => false; });
  const refused = await saveAt(game, 2);
  check(refused === kNotSaved, `a save the browser could not store is reported as not saved (${refused})`);
  await game.load();
  s = await openQuest(game, 2);
  check(s.Screen.Texto0.text === kNotOpened, 'and after a reload QUEST2 is not there');

  // A damaged quest file uploaded into QUEST3 is refused by the game's loader.
  const good = await game.page.evaluate(() => Array.from(Module.FS.readFile('/quests/QUEST1')));
  const damaged = Buffer.from(good);
  damaged[5] = 'X'.charCodeAt(0);
  const file = path.join(out, 'QUEST3-damaged');
  fs.writeFileSync(file, damaged);
  await game.page.select('#slot', 'QUEST3');
  const [chooser] = await Promise.all([game.page.waitForFileChooser(), game.page.click('#upload')]);
  await chooser.accept([file]);
  await game.page.waitForFunction(() => /QUEST3 stored/.test(document.getElementById('message').textContent),
                                  { timeout: 30000 });
  await game.load();
  s = await openQuest(game, 3);
  check(s.Screen.Texto0.text === kNotOpened, 'an uploaded damaged quest file is refused with the notice');
  await game.pass('Control', 'the notice');
  s = await game.until('the title again', (t) => GamePage.waiting(t) && t.Screen.Opcao.text === 'NEW QUEST');
  check(s.StatusPanelOn === 0 && s.Gold === 0, 'and the title comes back, no quest taken from the file');

  // A new quest again, straight down out of the hall and through the village's gate to the
  // open world, then about until a battle starts; the first turn is played.
  await game.pass('Control', 'the title');
  await game.choose(0);
  s = await game.acknowledge('the opening speech');
  for (let i = 0; i < 120 && s.AreaNo === 0; ++i) {
    await game.press('ArrowDown');
    s = await game.until('a step', (t) => t.Movendo === 0);
    if (!GamePage.idle(s)) s = await game.acknowledge('a script on the way');
  }
  check(s.AreaNo === 1, `out of the village's gate into the open world at (${leader(s)})`);
  for (let i = 0; i < 600 && s.Combatendo !== 1; ++i) {
    await game.press(kKeys[[2, 1, 3, 0][Math.floor(i / 3) % 4]]);
    s = await game.until('a step in the open world', (t) => t.Movendo === 0 || t.Combatendo === 1);
  }
  check(s.Combatendo === 1, `a battle in the open world at (${leader(s)})`);
  const menu = await game.untilWait('the action menu');
  await sleep(300);  // only for the picture of the battle, which nothing compares
  writePng(path.join(out, 'web-battle.png'), await game.canvasPixels());
  // ATTACK and the target, round after round until a blow strikes: a round in which every blow
  // misses (a hit roll of 0 always misses) changes nothing and comes back to the action menu.
  const before = JSON.stringify([menu.Foes, menu.Party]);
  const struck = (t) => t === null || t.Combatendo !== 1 || JSON.stringify([t.Foes, t.Party]) !== before;
  const backAtTheMenu = (t) => GamePage.waiting(t) && t.AtualDNA === menu.AtualDNA && t.AtualBase === menu.AtualBase;
  let rounds = 0;
  for (s = menu; !struck(s) && rounds < 10; ++rounds) {
    await game.choose(0);  // ATTACK, then the target
    await game.pass('Control', 'the target');
    s = await game.until('a blow, or the action menu again', (t) => struck(t) || backAtTheMenu(t));
  }
  check(struck(s), `a turn is played: a blow struck (in round ${rounds})`);

  if (game.errors.length) fail(`the page reported errors:\n${game.errors.join('\n')}`);
  await controller(browser, server.url);
  console.log('play: passed');
} finally {
  await browser.close();
  server.close();
}
