// The README's picture of the page (docs/screenshots/web.png): the browser version in
// headless chromium at 1400 x 1050, the play area at 2x, on the village's map of a new quest,
// the whole page with the controls and credits beneath.
//   node screenshot.mjs BUILD_WEB_DIR OUT.png
import path from 'node:path';
import { GamePage, fail, launch, serve, sleep } from './lib.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) fail('usage: node screenshot.mjs BUILD_WEB_DIR OUT.png');
const server = await serve(path.resolve(site));
const browser = await launch();
try {
  const game = await GamePage.open(browser, server.url, { width: 1400, height: 1050 });
  await game.untilWait('the opening');
  await game.press('Control');
  await game.untilWait('the title');
  await game.choose(0);
  await game.acknowledge('the opening speech');
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown']) {
    await game.press(key);
    await game.untilIdle('a step');
  }
  await sleep(500);
  const factor = await game.page.evaluate(() => Module.velmoraFactor);
  if (factor !== 2) fail(`the play area is drawn at ${factor}x, not 2x`);
  await game.page.screenshot({ path: out, fullPage: true });  // the controls and credits beneath too
  if (game.errors.length) fail(game.errors.join('\n'));
  console.log(`${out}: the page at 1400 x 1050, the play area at ${factor}x`);
} finally {
  await browser.close();
  server.close();
}
