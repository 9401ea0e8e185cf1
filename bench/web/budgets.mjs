// The browser build's budgets, measured in Debian's Chromium on localhost:
// the first frame after the page is asked for, the time from a key to the
// frame that shows it (median), and what a first visit transfers gzipped.
// Usage: node bench/web/budgets.mjs WEB_FOLDER   (prints the figures)
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const here = path.dirname(fileURLToPath(import.meta.url));
const webFolder = path.resolve(process.argv[2]);
const sleep = ms => new Promise(r => setTimeout(r, ms));
const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Every file the page fetches on a first visit, as gzip -9 sends it.
function transferBytes() {
  let total = 0;
  const rows = [];
  for (const name of fs.readdirSync(webFolder)) {
    if (/\.txt$/.test(name)) continue;  // the notices and the manual load only when opened
    const bytes = zlib.gzipSync(fs.readFileSync(path.join(webFolder, name)), {level: 9}).length;
    rows.push([name, bytes]);
    total += bytes;
  }
  return {total, rows};
}

const port = 21000 + (process.pid % 20000);
const server = spawn(path.join(here, '../../scripts/packaging/web/serve.sh'), [webFolder, String(port)],
  {stdio: 'ignore', detached: true});
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vortan-bench-'));
const browser = await puppeteer.launch({executablePath: process.env.VORTAN_CHROMIUM || '/usr/bin/chromium',
  headless: true, userDataDir: profile, args: ['--no-sandbox', '--disable-gpu']});
try {
  for (let i = 0; i < 100; i++) {
    try {
      await fetch(`http://127.0.0.1:${port}/`);
      break;
    } catch (e) {
      await sleep(100);
    }
  }
  const firstFrames = [];
  const keyFrames = [];
  for (let run = 0; run < 5; run++) {
    const page = await browser.newPage();
    await page.setViewport({width: 1024, height: 820});
    // Each picture SDL puts on the canvas, timed; and each key as it arrives.
    await page.evaluateOnNewDocument(() => {
      window.vortanFrames = [];
      window.vortanKeys = [];
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        put.apply(this, args);
        window.vortanFrames.push(performance.now());
      };
      window.addEventListener('keydown', () => window.vortanKeys.push(performance.now()), true);
    });
    await page.goto(`http://127.0.0.1:${port}/`);
    for (let i = 0; i < 100; i++) {
      if (await page.evaluate(() => window.vortanFrames.length > 0)) break;
      await sleep(50);
    }
    firstFrames.push(await page.evaluate(() => window.vortanFrames[0]));
    await sleep(500);
    await page.keyboard.press('Space');
    await sleep(1500);
    for (let k = 0; k < 20; k++) {
      await page.keyboard.press(k % 2 ? 'ArrowLeft' : 'ArrowRight');
      await sleep(120);
    }
    keyFrames.push(...await page.evaluate(() => window.vortanKeys.slice(1).map(
      t => (window.vortanFrames.find(f => f >= t) ?? NaN) - t).filter(d => d >= 0)));
    await page.close();
    // Later runs start from the browser's cache, as a second visit does.
  }
  const {total, rows} = transferBytes();
  console.log(`first frame: ${firstFrames.map(t => t.toFixed(0)).join(', ')} ms (first visit, then cached); ` +
    `median ${median(firstFrames).toFixed(0)} ms (budget 150)`);
  console.log(`key to frame: median ${median(keyFrames).toFixed(1)} ms over ${keyFrames.length} keys ` +
    `(budget 5), slowest ${Math.max(...keyFrames).toFixed(1)} ms`);
  console.log(`transfer gzipped: ${(total / 1e6).toFixed(2)} MB (budget 1.5): ` +
    rows.sort((a, b) => b[1] - a[1]).slice(0, 4).map(([n, b]) => `${n} ${(b / 1e3).toFixed(0)} kB`).join(', '));
} finally {
  await browser.close();
  process.kill(-server.pid, 'SIGTERM');
  fs.rmSync(profile, {recursive: true, force: true});
}
