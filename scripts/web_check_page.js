// Drives the browser build in headless Chromium with a phone's screen and touch, through
// playwright-core: WebGL2 canvas with a real picture, a joystick drag that moves the player, a
// tap on SHOP that opens the shop, a turn to landscape that the game follows, and the balance
// and a preference still there after a reload. Prints one JSON line of results; exits non-zero
// on the first failure.
// Usage: node web_check_page.js <page address> <folder for the screenshot>
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const path = require('path');

const [url, outDir] = process.argv.slice(2);
const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

function fail(what) {
  console.error('web_check: ' + what);
  process.exit(1);
}

async function waitFor(page, test, what, timeoutMs) {
  try {
    await page.waitForFunction(test, null, { timeout: timeoutMs, polling: 250 });
  } catch (e) {
    fail(what + ' (waited ' + timeoutMs / 1000 + ' s)');
  }
}

const probe = (page) => page.evaluate(() => window.Module.memeroadProbe());

// Loads the page and waits until the main level runs; the load time ends at the first frame.
async function open(page) {
  await page.goto(url);
  await waitFor(page, () => window.memeroadPage && (window.memeroadPage.loadedMs !== null ||
    document.getElementById('cover').className === 'failed'), 'the page did not start', 120000);
  const failed = await page.evaluate(() => document.getElementById('cover').className === 'failed' &&
    document.getElementById('status').textContent);
  if (failed) fail('the page says: ' + failed);
  const loadMs = await page.evaluate(() => window.memeroadPage.loadedMs);
  await waitFor(page, () => {
    const p = window.Module.memeroadProbe();
    return p && p.player && p.shopButton && p.money !== undefined;
  }, 'the main level did not come up', 180000);
  return loadMs;
}

// CSS pixels of a point given in the game's screen pixels from the bottom left.
async function toPage(page, x, y) {
  return page.evaluate(([x, y]) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { x: r.left + x * r.width / c.width, y: r.top + (c.height - y) * r.height / c.height };
  }, [x, y]);
}

(async () => {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--autoplay-policy=no-user-gesture-required'];
  const browser = await chromium.launch({ executablePath: process.env.MEMEROAD_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    headless: false, args });
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  const loadMs = await open(page);

  const gl = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const ctx = c.getContext('webgl2');
    return { webgl2: !!ctx && ctx instanceof WebGL2RenderingContext, width: c.width, height: c.height };
  });
  if (!gl.webgl2) fail('the canvas has no WebGL2 context');
  if (gl.width !== Math.round(412 * 2.625) && gl.width !== Math.floor(412 * 2.625))
    fail('the canvas is ' + gl.width + ' pixels wide, not the phone\'s 412 x 2.625');
  const shot = path.join(outDir, 'page.png');
  await page.screenshot({ path: shot });
  try {
    execFileSync('python3', [path.join(__dirname, 'png_check.py'), shot], { stdio: 'pipe' });
  } catch (e) {
    fail('the page shows no real picture: ' + String(e.stdout || e.message).trim());
  }

  // Frames per second of the page as it plays.
  const frames0 = await page.evaluate(() => window.memeroadPage.frames);
  await page.waitForTimeout(4000);
  const fps = (await page.evaluate(() => window.memeroadPage.frames) - frames0) / 4;

  // A finger down in the lower left and dragged up walks the player, who stands still without.
  const cdp = await context.newCDPSession(page);
  const idle = (await probe(page)).player;
  await page.waitForTimeout(2000);
  const before = (await probe(page)).player;
  const drift = Math.hypot(before[0] - idle[0], before[2] - idle[2]);
  const start = { x: 412 * 0.2, y: 915 * 0.82 };
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  await touch('touchStart', start);
  for (let i = 1; i <= 10; i++) {
    await touch('touchMove', { x: start.x, y: start.y - 6 * i });
    await page.waitForTimeout(50);
  }
  await page.waitForTimeout(1500);
  const after = (await probe(page)).player;
  await touch('touchEnd');
  const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
  if (!(moved > drift + 0.5))
    fail('a joystick drag moved the player ' + moved.toFixed(2) + ' m, ' + drift.toFixed(2) + ' m without it');

  // A tap on SHOP opens the shop.
  const b = (await probe(page)).shopButton;
  const at = await toPage(page, b[0] + b[2] / 2, b[1] + b[3] / 2);
  await page.touchscreen.tap(at.x, at.y);
  await waitFor(page, () => window.Module.memeroadProbe().shopOpen, 'a tap on SHOP did not open the shop', 10000);

  // Turned to landscape, the canvas and the game follow at the same pixel ratio.
  await page.setViewportSize({ width: 915, height: 412 });
  await waitFor(page, () => {
    const c = document.getElementById('canvas');
    const p = window.Module.memeroadProbe();
    return c.width > c.height && p.screen[0] === c.width && p.screen[1] === c.height;
  }, 'the game did not follow the turn to landscape', 15000);
  const turned = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  if (Math.abs(turned[0] - 915 * 2.625) > 2) fail('the landscape canvas is ' + turned[0] + ' pixels wide');
  await page.setViewportSize(phone.viewport);

  // Money and a preference written now are there after a reload.
  await page.evaluate(() => { window.Module._memeroad_probe_earn(37); window.Module._memeroad_probe_music_off(1); });
  await waitFor(page, () => !window.Module.memeroadProbe().savesBusy,
    'the saves did not reach IndexedDB', 20000);
  const saved = await probe(page);
  await page.reload();
  await open(page);
  const restored = await probe(page);
  if (restored.money !== saved.money) fail('the balance was ' + saved.money + ' before the reload, ' + restored.money + ' after');
  if (restored.music !== 1) fail('the music preference did not survive the reload');
  if (errors.length) fail('the page raised: ' + errors.join('; '));

  await browser.close();
  console.log(JSON.stringify({ loadMs: Math.round(loadMs), fps, moved: Number(moved.toFixed(2)),
    drift: Number(drift.toFixed(2)),
    money: restored.money, canvas: [gl.width, gl.height] }));
})().catch((e) => fail(e.message));
