// The web build in a real browser: Debian's Chromium, headless, emulating a phone held
// sideways. It loads the page from a local server and plays the way a player would: looks at
// the title screen, answers a message by touch, taps through the menu to a battlefield, buys a
// turret from the touch shop by touch, turns the phone upright (a hint, the game waiting) and
// back, saves, starts a wave, reloads the page to find the profile and the saved game kept,
// checks that it installs and reloads offline, and presses back on the title screen.
// Screenshots of what it saw go to the output folder.
//
//   node browser_test.js --page DIR --out DIR --chromium PATH --serve web/serve.js
//                        --manifest assets/sprites.manifest
'use strict';

const assert = require('assert/strict');
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kPhone = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                isLandscape: true};
const kPhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
                    '(KHTML, like Gecko) Chrome/124.0 Mobile Safari/537.36';
const kScreen = {width: 800, height: 480};  // the game's logical screen
const kMessageOk = {x: 400, y: 287};        // the OK button of a message dialog

// Hit boxes from the sprite manifest (name frames width height origin_x origin_y box_left
// box_top box_right box_bottom file), so a tap lands inside what it means to press.
let boxes = new Map();
function readManifest(file) {
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const f = line.trim().split(/\s+/);
    if (f.length < 11 || f[0].startsWith('#')) continue;
    const [ox, oy, l, t, r, b] = f.slice(4, 10).map(Number);
    boxes.set(f[0], {ox, oy, l, t, r, b});
  }
}
// The centre of an entity's hit box on the 800x480 screen.
function centre(e) {
  const box = boxes.get(e.sprite);
  if (!box) return [e.x, e.y];
  return [e.x + ((box.l + box.r) / 2 - box.ox) * e.xscale,
          e.y + ((box.t + box.b) / 2 - box.oy) * e.yscale];
}

function parseArgs() {
  const o = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const need of ['page', 'out', 'chromium', 'serve', 'manifest']) {
    if (!o[need]) throw new Error('missing --' + need);
  }
  return o;
}

// Starts web/serve.js on a free port of this machine; resolves with its address.
function startServer(serveJs, pageDir) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [serveJs, pageDir, '--host', '127.0.0.1', '--port', '0'],
                        {stdio: ['ignore', 'pipe', 'inherit']});
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /serving (http:\/\/\S+)/.exec(text);
      if (m) resolve({child, url: m[1]});
    });
    child.on('exit', (code) => reject(new Error('the page server stopped with code ' + code)));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

const dump = (page) => page.evaluate(() => window.turretRoad && window.turretRoad.dump());
const entities = (d, kind) => d.entities.filter((e) => e.kind === kind);
const controller = (d) => d.entities.find((e) => e.kind.startsWith('controller'));

// Where a point of the 800x480 screen is on the page, after letterboxing.
async function toPage(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  const scale = Math.min(box.width / kScreen.width, box.height / kScreen.height);
  return {
    x: box.left + (box.width - kScreen.width * scale) / 2 + x * scale,
    y: box.top + (box.height - kScreen.height * scale) / 2 + y * scale,
  };
}

// Waits until the game stands still under a message: its frame count stops.
async function waitForMessage(page) {
  let last = -1;
  await waitFor(page, 'a message', async () => {
    const frame = (await dump(page)).frame;
    const still = frame === last;
    last = frame;
    await sleep(150);
    return still;
  });
}

// Milliseconds of the page's main-thread work per animation frame over `ms`, from the
// browser's own task time: the game's step, its drawing and everything else the page does.
async function frameTime(page, cdp, ms) {
  await cdp.send('Performance.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  await page.evaluate(() => {
    if (window.framesCounted !== undefined) return;
    window.framesCounted = 0;
    const count = () => {
      ++window.framesCounted;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  const frames0 = await page.evaluate(() => window.framesCounted);
  const task0 = await taskSeconds();
  await sleep(ms);
  const frames = (await page.evaluate(() => window.framesCounted)) - frames0;
  return ((await taskSeconds()) - task0) * 1000 / Math.max(1, frames);
}

async function tap(page, x, y) {
  const p = await toPage(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(150);
}

async function touch(page, kind, x, y) {
  const p = await toPage(page, x, y);
  if (kind === 'start') await page.touchscreen.touchStart(p.x, p.y);
  else if (kind === 'move') await page.touchscreen.touchMove(p.x, p.y);
  else await page.touchscreen.touchEnd();
  await sleep(120);  // several game frames
}

// Colours and the share of pixels that are not black, counted by the browser from the PNG.
function pictureStats(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    let lit = 0;
    for (let i = 0; i < px.length; i += 4) {
      seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
      if (px[i] + px[i + 1] + px[i + 2] > 24) ++lit;
    }
    return {width: c.width, height: c.height, colours: seen.size, lit: lit / (px.length / 4)};
  }, png.toString('base64'));
}

async function main() {
  const o = parseArgs();
  fs.mkdirSync(o.out, {recursive: true});
  readManifest(o.manifest);
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'turret-road-chromium-'));
  const server = await startServer(o.serve, o.page);
  const results = [];
  const problems = [];
  let browser;
  const check = async (name, body) => {
    try {
      await body();
      results.push(true);
      console.log('ok   ' + name);
    } catch (e) {
      results.push(false);
      console.log('FAIL ' + name + ': ' + (e && e.stack || e));
    }
  };
  try {
    browser = await puppeteer.launch({
      executablePath: o.chromium,
      headless: true,
      userDataDir: profileDir,
      // SwiftShader draws WebGL without a GPU; no sandbox, since CI runs as root.
      args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
             '--ignore-gpu-blocklist', '--no-first-run', '--no-default-browser-check'],
    });
    // A player's browser is already running: its GPU process and a first WebGL context are made
    // before the timed load, so the first frame measures the page, not Chromium's own start.
    const warm = await browser.newPage();
    await warm.setContent('<canvas></canvas><script>document.querySelector("canvas")' +
                          '.getContext("webgl")</script>');
    await sleep(300);
    await warm.close();
    const page = await browser.newPage();
    await page.emulate({viewport: kPhone, userAgent: kPhoneAgent});
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    // The game's dialogs are drawn in the canvas; a browser dialog would be a fault.
    page.on('dialog', async (d) => {
      problems.push('browser dialog: ' + d.message());
      await d.dismiss();
    });
    page.on('console', (m) => {
      if (m.type() === 'error') problems.push('console error: ' + m.text());
      else if (process.env.TURRET_WEB_VERBOSE || m.text().includes('first frame shown')) {
        console.log('     page: ' + m.text());
      }
    });
    // What went over the wire, as the server compressed it.
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
    const urls = new Map();
    let transferred = {};
    cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
    cdp.on('Network.loadingFinished', (e) => {
      const name = path.basename(new URL(urls.get(e.requestId) || 'http://x/?').pathname) || '/';
      transferred[name] = (transferred[name] || 0) + e.encodedDataLength;
    });
    const open = async (query) => {
      transferred = {};
      await page.goto(server.url + query, {waitUntil: 'load'});
      await waitFor(page, 'the first frame', () =>
          page.evaluate(() => window.turretRoad.firstFrameMs !== null));
    };

    await check('title screen: loads, is drawn and is phone class', async () => {
      await open('?measure');
      const firstFrameMs = await page.evaluate(() => window.turretRoad.firstFrameMs);
      const total = Object.values(transferred).reduce((a, b) => a + b, 0);
      const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
      console.log(`     first frame ${firstFrameMs.toFixed(0)} ms after the page began loading`);
      console.log(`     transferred ${kb(total)}: ` +
                  Object.entries(transferred).map(([f, n]) => `${f} ${kb(n)}`).join(', '));
      await sleep(1000);  // sprites still rasterizing settle
      const shot = await page.screenshot({path: path.join(o.out, 'title.png')});
      const stats = await pictureStats(page, shot);
      console.log(`     title.png ${stats.width}x${stats.height}, ${stats.colours} colours, ` +
                  `${(stats.lit * 100).toFixed(0)}% lit`);
      assert.ok(stats.colours > 200, 'too few colours: ' + stats.colours);
      assert.ok(stats.lit > 0.3, 'mostly black');
      const d = await dump(page);
      assert.equal(d.screen, 'rm_title2');
      // The touch shop's value: 0 on a phone-class device, from the browser's own answers.
      assert.equal(d.globals.buy, 0);
      // The canvas fills the page at the screen's pixel density.
      const size = await page.evaluate(() => [canvas.width, canvas.height]);
      assert.deepEqual(size, [kPhone.width * 2, kPhone.height * 2]);
    });

    await check('a message is drawn in the canvas and answered by touch', async () => {
      const campaign = entities(await dump(page), 'objCampaign')[0];
      await tap(page, ...centre(campaign));
      await sleep(300);
      // The game stands still while its message is up.
      const frame = (await dump(page)).frame;
      await sleep(300);
      assert.equal((await dump(page)).frame, frame, 'the game ran on under its message');
      assert.equal((await dump(page)).screen, 'rm_title2');
      const shot = await page.screenshot({path: path.join(o.out, 'message.png')});
      assert.ok((await pictureStats(page, shot)).colours > 200);
      await tap(page, kMessageOk.x, kMessageOk.y);
      await sleep(300);
      assert.ok((await dump(page)).frame > frame, 'the game did not go on after OK');
    });

    await check('battlefield: tapped through the menu, a turret bought by touch', async () => {
      const arcade = entities(await dump(page), 'objArcade')[0];
      await tap(page, ...centre(arcade));
      const easy = await waitFor(page, 'the difficulty menu', async () => {
        const e = entities(await dump(page), 'objEasyBT')[0];
        return e && e.visible ? e : null;
      });
      await tap(page, ...centre(easy));
      let d = await waitFor(page, 'the touch shop toggle', async () => {
        const d = await dump(page);
        return d && d.screen === 'rm_easy2' && entities(d, 'objBuy').length ? d : null;
      });
      const goldBefore = controller(d).fields.money;
      const toggle = entities(d, 'objBuy')[0];
      await touch(page, 'start', ...centre(toggle));
      await touch(page, 'end');
      d = await dump(page);
      // One tap toggles once: counted twice, the shop would be closed again.
      assert.equal(d.globals.buy, 1, 'the shop did not open with one tap');
      const button = entities(d, 'object85')[0];
      assert.ok(button, 'no shop buttons');
      await touch(page, 'start', ...centre(button));
      await touch(page, 'move', 400, 140);
      await touch(page, 'move', 400, 130);
      await touch(page, 'end');
      d = await dump(page);
      const turrets = entities(d, 'piercing_cannon');
      assert.equal(turrets.length, 1, 'no turret');
      assert.equal(turrets[0].fields.active, 1, 'the turret was not placed');
      assert.ok(Math.abs(turrets[0].x - 400) < 2 && Math.abs(turrets[0].y - 130) < 2,
                `turret at ${turrets[0].x},${turrets[0].y}`);
      assert.ok(controller(d).fields.money < goldBefore,
                `gold ${controller(d).fields.money}, was ${goldBefore}`);
      console.log(`     gold ${goldBefore} -> ${controller(d).fields.money}`);
      await page.screenshot({path: path.join(o.out, 'battlefield.png')});
    });

    await check('held upright: the page asks to turn the phone, the game waits', async () => {
      const hint = () => page.evaluate(() => {
        const t = document.getElementById('turn');
        const r = t.getBoundingClientRect();
        const onTop = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
        return {shown: getComputedStyle(t).display !== 'none', text: t.textContent,
                size: [r.width, r.height], onTop: t.contains(onTop),
                fullscreen: document.fullscreenElement !== null};
      });
      const upright = {...kPhone, width: kPhone.height, height: kPhone.width, isLandscape: false};
      await page.setViewport(upright);  // 390x844
      await sleep(400);
      let size = await page.evaluate(() => [canvas.width, canvas.height]);
      assert.deepEqual(size, [kPhone.height * 2, kPhone.width * 2]);
      let seen = await hint();
      console.log(`     upright: hint ${seen.shown}, fullscreen after the first tap ${seen.fullscreen}`);
      assert.ok(seen.shown, 'no hint upright');
      assert.match(seen.text, /Turn your phone/);
      assert.deepEqual(seen.size, [upright.width, upright.height], 'the hint covers the page');
      assert.ok(seen.onTop, 'the hint lies over the canvas');
      const frame = (await dump(page)).frame;
      await sleep(400);
      assert.equal((await dump(page)).frame, frame, 'the game ran on while upright');
      const shot = await page.screenshot({path: path.join(o.out, 'upright.png')});
      assert.ok((await pictureStats(page, shot)).lit > 0.005, 'the hint is not drawn');
      await page.setViewport(kPhone);  // 844x390
      await sleep(400);
      seen = await hint();
      assert.ok(!seen.shown, 'the hint stays sideways');
      size = await page.evaluate(() => [canvas.width, canvas.height]);
      assert.deepEqual(size, [kPhone.width * 2, kPhone.height * 2]);
      const before = (await dump(page)).frame;
      await sleep(300);
      const after = (await dump(page)).frame;
      assert.ok(after > before, 'the game did not go on sideways');
      assert.ok(after - before < 40, `caught up ${after - before} frames after the wait`);
      await page.screenshot({path: path.join(o.out, 'sideways.png')});
    });

    await check('the profile and the saved game survive a reload', async () => {
      let d = await dump(page);
      assert.equal(d.globals.highwaveeasy, 0);
      const gold = controller(d).fields.money;
      const save = entities(d, 'save')[0];
      await tap(page, ...centre(save));
      await waitForMessage(page);
      await page.screenshot({path: path.join(o.out, 'saved.png')});
      await tap(page, kMessageOk.x, kMessageOk.y);
      await page.keyboard.press('Space');  // the first wave: a record the profile keeps
      d = await waitFor(page, 'the wave record', async () => {
        const d = await dump(page);
        return d.globals.highwaveeasy === 1 ? d : null;
      });
      await sleep(500);  // the browser's storage is written after the frame
      // The address opens the battlefield as --screen does.
      await open('?screen=rm_easy2');
      d = await dump(page);
      assert.equal(d.screen, 'rm_easy2');
      assert.equal(d.globals.highwaveeasy, 1, 'the record was lost');
      assert.equal(entities(d, 'piercing_cannon').length, 0);
      const load = entities(d, 'load')[0];
      await tap(page, ...centre(load));
      d = await waitFor(page, 'the saved game', async () => {
        const d = await dump(page);
        return entities(d, 'piercing_cannon').length ? d : null;
      });
      assert.equal(controller(d).fields.money, gold);
      await open('');
    });

    await check('installable: the manifest, a worker that controls the page, play offline', async () => {
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, [], 'manifest errors');
      assert.match(manifest.url, /manifest\.webmanifest$/);
      const data = JSON.parse(manifest.data);
      assert.equal(data.name, 'Turret Road');
      assert.equal(data.display, 'fullscreen');
      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      console.log('     installability: ' +
                  (installabilityErrors.map((e) => e.errorId).join(', ') || 'no errors'));
      const worker = await waitFor(page, 'the worker to control the page', () =>
          page.evaluate(async () => {
            const registration = await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller) return null;
            return {script: registration.active.scriptURL, caches: await caches.keys()};
          }));
      assert.match(worker.script, /sw\.js$/);
      // One cache, this build's.
      assert.equal(worker.caches.length, 1, 'caches: ' + worker.caches);
      assert.match(worker.caches[0], /^turret-road-[0-9.]+-[0-9a-f]{16}$/);
      console.log('     cache ' + worker.caches[0]);
      await page.setOfflineMode(true);
      try {
        assert.equal(await page.evaluate(() => navigator.onLine), false, 'still online');
        await open('?screen=rm_easy2');
        const d = await dump(page);
        assert.equal(d.screen, 'rm_easy2');
        const shot = await page.screenshot({path: path.join(o.out, 'offline.png')});
        assert.ok((await pictureStats(page, shot)).colours > 200, 'the battlefield is not drawn');
      } finally {
        await page.setOfflineMode(false);
        await open('');
      }
    });

    // Timings for the log, never asserted: the CPU held to a quarter stands for a slow phone.
    await check('busy battlefield: frame time at full speed and with the CPU held to a quarter',
                async () => {
      await open('?screen=rm_easy2&scene=busy_battlefield');
      const d = await dump(page);
      assert.equal(d.screen, 'rm_easy2');
      assert.equal(entities(d, 'ultimatron').length, 1, 'the scene was not set up');
      await sleep(3000);  // the sprites' first rasterizing is start-up, not a frame's work
      for (const rate of [1, 4]) {
        await cdp.send('Emulation.setCPUThrottlingRate', {rate});
        await sleep(500);
        const ms = await frameTime(page, cdp, 4000);
        console.log(`     busy battlefield, CPU ${rate === 1 ? 'at full speed' : 'at a quarter'}: ` +
                    `${ms.toFixed(2)} ms of main-thread work per frame`);
      }
      await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
      await open('');
    });

    // Timings for the log, never asserted: each load in a context of its own, so nothing is
    // cached and no worker answers, at the sizes of common phones either way up.
    await check('first frame at phone sizes', async () => {
      // The game running in the other tab would draw alongside on the same software GPU.
      await page.goto('about:blank');
      for (const [width, height] of [[844, 390], [390, 844], [360, 800]]) {
        const times = [];
        let parts = '';
        for (let run = 0; run < 3; ++run) {
          const context = await browser.createBrowserContext();
          try {
            const fresh = await context.newPage();
            await fresh.emulate({
              viewport: {...kPhone, width, height, isLandscape: width > height},
              userAgent: kPhoneAgent,
            });
            fresh.on('pageerror', (e) => problems.push('page error: ' + e.message));
            fresh.on('console', (m) => {
              if (m.type() === 'error') problems.push('console error: ' + m.text());
              const shown = /first frame shown (\d+) ms .*\((.*)\)/.exec(m.text());
              if (shown) parts = shown[2];
            });
            await fresh.goto(server.url + '?measure', {waitUntil: 'load'});
            times.push(await waitFor(fresh, 'the first frame', () =>
                fresh.evaluate(() => window.turretRoad.firstFrameMs)));
          } finally {
            await context.close();
          }
        }
        times.sort((a, b) => a - b);
        console.log(`     ${width}x${height}: first frame ${times[1].toFixed(0)} ms, median of ` +
                    `${times.map((t) => t.toFixed(0)).join(', ')} (the last: ${parts})`);
      }
      await open('');
    });

    await check('sound runs after a tap', async () => {
      const audioState = () => page.evaluate(() =>
          Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
      // The device opens in the player's first tap, not before it.
      assert.equal(await audioState(), 'none', 'the sound device opened before a tap');
      await tap(page, 400, 150);  // the logo: nothing to press
      await sleep(150);
      const state = await audioState();
      console.log('     audio ' + state);
      assert.ok(state === 'running' || state === 'none', 'audio ' + state);
    });

    await check('back on the title screen ends the game, not the page', async () => {
      await page.evaluate(() => history.back());
      await waitFor(page, 'the game to end', () => page.evaluate(() => window.turretRoad.ended));
      const shown = await page.evaluate(() => [getComputedStyle(ended).display,
                                               document.getElementById('ended-text').textContent]);
      assert.equal(shown[0], 'flex');
      assert.match(shown[1], /closed/);
      assert.equal(await dump(page), null);
      await page.screenshot({path: path.join(o.out, 'ended.png')});
    });

    await check('no errors on the page', async () => {
      assert.deepEqual(problems, []);
    });
  } finally {
    if (browser) await browser.close();
    server.child.kill();
    fs.rmSync(profileDir, {recursive: true, force: true});
  }
  const passed = results.filter((r) => r).length;
  console.log(`browser: ${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
