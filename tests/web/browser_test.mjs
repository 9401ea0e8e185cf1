// The browser build in Debian's Chromium, as a knitter uses it: the title
// and the editing screen, keys and a click that paint, Save and a reload
// that keeps the design, a printout downloaded, a picked picture imported,
// the recovery question after a closed tab, a second visit with the server
// gone, and a second tab refused.
// Usage: node browser_test.mjs WEB_FOLDER SCREEN_TEXT_PROGRAM
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const [webFolder, screenText] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vortan-web-'));
const downloads = path.join(work, 'downloads');
fs.mkdirSync(downloads);
let failures = 0;

function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}

const sleep = ms => new Promise(r => setTimeout(r, ms));

// The page served on a free port of this machine only.
function serve(port) {
  const server = spawn(path.join(here, '../../scripts/packaging/web/serve.sh'), [webFolder, String(port)],
    {stdio: 'ignore', detached: true});
  return server;
}
async function waitForServer(port) {
  for (let i = 0; i < 100; i++) {
    try {
      await fetch(`http://127.0.0.1:${port}/`);
      return;
    } catch (e) {
      await sleep(100);
    }
  }
  throw new Error('the server did not answer');
}

// The emulated screen as the user sees it: the canvas read back at 640 x 200
// and decoded through the font by the same reader the window tests use.
async function screenPixels(page) {
  const base64 = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const o = document.createElement('canvas');
    o.width = 640;
    o.height = 200;
    const g = o.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(c, 0, 0, 640, 200);
    const d = g.getImageData(0, 0, 640, 200).data;
    let s = '';
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return btoa(s);
  });
  return Buffer.from(base64, 'base64');
}
async function screen(page) {
  const rgb = await screenPixels(page);
  const ppm = path.join(work, 'screen.ppm');
  fs.writeFileSync(ppm, Buffer.concat([Buffer.from('P6\n640 200\n255\n'), rgb]));
  return execFileSync(screenText, [ppm]).toString();
}
async function waitForText(page, text, ms = 15000, quiet = false) {
  const end = Date.now() + ms;
  let shown = '';
  while (Date.now() < end) {
    shown = await screen(page);
    if (shown.includes(text)) return true;
    await sleep(150);
  }
  if (!quiet) console.log(shown);
  return false;
}
// Pixels of one colour in the design frame (6, 6)-(545, 185).
async function framePixels(page, rgb) {
  const p = await screenPixels(page);
  let n = 0;
  for (let y = 6; y <= 185; y++) {
    for (let x = 6; x <= 545; x++) {
      const i = (y * 640 + x) * 3;
      if (p[i] === rgb[0] && p[i + 1] === rgb[1] && p[i + 2] === rgb[2]) n++;
    }
  }
  return n;
}
const kGrey = [0xaa, 0xaa, 0xaa];
const kYellow = [0xff, 0xff, 0x55];

// Keys as the program reads them: "\n" is Enter, "\b" Backspace.
async function type(page, keys) {
  for (const k of keys) {
    if (k === '\n') await page.keyboard.press('Enter');
    else if (k === '\b') await page.keyboard.press('Backspace');
    else await page.keyboard.type(k);
    await sleep(40);
  }
  await sleep(300);
}
// A click on the screen pixel (x, y) of the 640 x 200 screen.
async function clickScreen(page, x, y, button = 'left') {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return {left: b.left, top: b.top, width: b.width, height: b.height};
  });
  const px = r.left + (x + 0.5) * r.width / 640;
  const py = r.top + (y + 0.5) * r.height / 200;
  await page.mouse.move(px, py);
  await sleep(100);
  await page.mouse.down({button});
  await sleep(120);
  await page.mouse.up({button});
  await sleep(300);
}

// A PNG of w x h pixels all of one colour, as a picked picture.
function solidPng(w, h, rgb) {
  const crcTable = Array.from({length: 256}, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = b => {
    let c = 0xffffffff;
    for (const x of b) c = crcTable[(c ^ x) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type), data]);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([len, body, sum]);
  };
  const head = Buffer.alloc(13);
  head.writeUInt32BE(w, 0);
  head.writeUInt32BE(h, 4);
  head[8] = 8;
  head[9] = 2;
  const rows = [];
  for (let y = 0; y < h; y++) {
    rows.push(Buffer.from([0]));
    for (let x = 0; x < w; x++) rows.push(Buffer.from(rgb));
  }
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', head),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0))]);
}

async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 820});
  page.on('pageerror', e => console.log('page error: ' + e.message));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await page.goto(url);
  return page;
}

const port = 20000 + (process.pid % 20000);
const url = `http://127.0.0.1:${port}/`;
let server = serve(port);
const browser = await puppeteer.launch({
  executablePath: process.env.VORTAN_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: path.join(work, 'profile'),
  args: ['--no-sandbox', '--no-first-run', '--disable-gpu']
});
try {
  await waitForServer(port);
  let page = await openPage(browser, url);
  check(await waitForText(page, 'Vortan Knit Colour Pattern Design Tool'), 'the title screen shows');
  await type(page, ' ');
  check(await waitForText(page, 'OPTIONS'), 'the title gives way to the editing screen');
  check((await page.title()).includes('VORTAN'), 'the tab is titled VORTAN');

  // "5" paints the needle's cell in the fore colour; a click paints another.
  const grey0 = await framePixels(page, kGrey);
  await type(page, '5');
  const grey1 = await framePixels(page, kGrey);
  check(grey1 > grey0, `the key 5 paints (${grey0} -> ${grey1} fore colour pixels)`);
  await clickScreen(page, 6 + 3 * 18 + 9, 6 + 4 * 6 + 3);
  const grey2 = await framePixels(page, kGrey);
  check(grey2 > grey1, `a click paints (${grey1} -> ${grey2} fore colour pixels)`);

  // Saved, then kept across a reload: Load finds it.
  await type(page, 'S\bROSE\n');
  check(await waitForText(page, 'OPTIONS'), 'Save ends on the editing screen');
  await page.reload();
  await waitForText(page, 'Vortan Knit');
  await type(page, ' ');
  await waitForText(page, 'OPTIONS');
  check(await framePixels(page, kGrey) < grey2, 'a new visit starts with an empty design');
  await type(page, 'LD\bROSE\n');
  await sleep(500);
  check(await framePixels(page, kGrey) === grey2, 'after a reload Load finds the saved design');

  // A printout arrives as a download that pdfinfo opens.
  await type(page, 'PP1N');
  let pdf = '';
  for (let i = 0; i < 100 && !pdf; i++) {
    await sleep(200);
    pdf = fs.readdirSync(downloads).find(n => n.endsWith('.pdf') && !n.includes('card')) || '';
  }
  if (check(pdf !== '', `a printout is downloaded (${pdf})`)) {
    let info = '';
    try {
      info = execFileSync('pdfinfo', [path.join(downloads, pdf)]).toString();
    } catch (e) {
      info = '';
    }
    check(/Pages:\s+[1-9]/.test(info), 'pdfinfo opens the printout');
    const listed = await page.$$eval('#printouts a', links => links.map(a => a.textContent));
    check(listed.includes(pdf), 'the printout is listed under the canvas');
  }
  await waitForText(page, 'OPTIONS');

  // A picked PNG goes into the folder and Load's picture method imports it.
  const picture = path.join(work, 'PIC.PNG');
  fs.writeFileSync(picture, solidPng(30, 30, kYellow));
  const input = await page.$('#open');
  await input.uploadFile(picture);
  await sleep(500);
  await page.focus('#canvas');
  await type(page, 'LP\bPIC\n');
  await sleep(1500);
  check(await framePixels(page, kYellow) > 1000, 'a picked PNG is imported');

  // Unsaved work in a tab that closes: the next visit asks to recover it.
  // The copy is kept once the work has rested a moment.
  await sleep(3500);
  await page.close({runBeforeUnload: false});
  page = await openPage(browser, url);
  check(await waitForText(page, 'Recover it?'), 'after a closed tab the recovery question shows');
  await type(page, 'Y');
  await waitForText(page, 'Vortan Knit', 5000);
  await type(page, ' ');
  await waitForText(page, 'OPTIONS');
  check(await framePixels(page, kYellow) > 1000, 'the recovered design is the unsaved one');

  // A second tab while this one works on the files.
  const second = await openPage(browser, url);
  await sleep(1500);
  const refused = await second.$eval('#notice-text', e => e.textContent).catch(() => '');
  check(refused === 'VORTAN is open in another tab', `a second tab is refused ("${refused}")`);
  await second.close();

  // A tablet: no keyboard, so the key pad shows; a tap moves the needle, in
  // paint mode it paints, and the pad's keys reach the program.
  await page.close({runBeforeUnload: false});
  const tablet = await browser.newPage();
  await tablet.emulate({viewport: {width: 1024, height: 768, hasTouch: true, isMobile: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 13; Tablet) Chrome/120 Safari/537.36'});
  const tabletCdp = await tablet.createCDPSession();
  await tabletCdp.send('Emulation.setEmulatedMedia',
    {features: [{name: 'pointer', value: 'coarse'}, {name: 'any-pointer', value: 'coarse'}]});
  await tablet.goto(url);
  check(await tablet.$eval('#pad', e => !e.hidden), 'without a keyboard the key pad shows');
  await waitForText(tablet, 'Recover it?');
  const padKey = async label => {
    const buttons = await tablet.$$('#pad button');
    for (const b of buttons) {
      if (await b.evaluate(e => e.textContent) === label) {
        await b.tap();
        await sleep(150);
        return;
      }
    }
    throw new Error('no pad key ' + label);
  };
  // Esc says no to the copy; Enter passes the notes and the title.
  await padKey('Esc');
  let editing = false;
  for (let i = 0; i < 4 && !editing; i++) {
    await padKey('Enter');
    editing = await waitForText(tablet, 'OPTIONS', 1500, true);
  }
  check(editing, 'the pad\'s keys reach the program');
  const tapScreen = async (x, y) => {
    const r = await tablet.$eval('#canvas', e => {
      const b = e.getBoundingClientRect();
      return {left: b.left, top: b.top, width: b.width, height: b.height};
    });
    await tablet.touchscreen.tap(r.left + (x + 0.5) * r.width / 640, r.top + (y + 0.5) * r.height / 200);
    await sleep(400);
  };
  // A tap puts the needle where the pointer would: a tap further right and
  // lower moves it on to later stitches and lower rows.
  const status = async () => (await screen(tablet)).split('\n')[24];
  const place = text => (m => m && [Number(m[1]), Number(m[2])])(/Row: +(\d+) +Col: +(\d+)/.exec(text));
  const start = place(await status());
  await tapScreen(6 + 2 * 18 + 9, 6 + 2 * 6 + 3);
  const first = place(await status());
  await tapScreen(6 + 7 * 18 + 9, 6 + 4 * 6 + 3);
  const next = place(await status());
  check(start && first && next && (first[0] !== start[0] || first[1] !== start[1]) &&
    next[0] < first[0] && next[1] > first[1],
    `taps move the needle (${start} -> ${first} -> ${next})`);
  const fore0 = await framePixels(tablet, kGrey);
  await padKey('Move');
  await tapScreen(6 + 5 * 18 + 9, 6 + 6 * 6 + 3);
  check(await framePixels(tablet, kGrey) > fore0, 'in paint mode a tap paints');
  await tablet.screenshot({path: path.join(process.env.VORTAN_WEB_SHOTS || work, 'tablet.png')});
  await tablet.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
  await sleep(500);
  await tablet.screenshot({path: path.join(process.env.VORTAN_WEB_SHOTS || work, 'phone-390x844.png')});
  page = tablet;

  // With the server stopped the kept copy still starts, with the files
  // of IndexedDB: the recovered work is still unsaved.
  process.kill(-server.pid, 'SIGTERM');
  server = null;
  await sleep(300);
  await page.reload();
  check(await waitForText(page, 'Recover it?'), 'a visit with the server stopped still loads (service worker)');

  // F5 is the program's (an auto key), not the browser's reload; after Quit
  // the page says so and starts again.
  await page.keyboard.press('Escape');
  editing = false;
  for (let i = 0; i < 4 && !editing; i++) {
    await page.keyboard.press('Enter');
    editing = await waitForText(page, 'OPTIONS', 1500, true);
  }
  const loads = await page.evaluate(() => performance.timeOrigin);
  await page.keyboard.press('F5');
  await sleep(800);
  check(await page.evaluate(() => performance.timeOrigin) === loads && await waitForText(page, 'OPTIONS', 3000),
    'F5 does not reload the page');
  await type(page, 'QY');
  await sleep(1000);
  const ended = await page.$eval('#notice-text', e => e.textContent);
  check(ended === 'VORTAN has ended.' && await page.$eval('#again', e => !e.hidden), `after Quit: "${ended}"`);
  await Promise.all([page.waitForNavigation({timeout: 10000}).catch(() => null), page.click('#again')]);
  check(await page.evaluate(() => performance.timeOrigin) !== loads && await waitForText(page, 'Vortan Knit'),
    '"Start again" starts the program again');

  // The motif library comes with the page, as drive L:.
  await type(page, ' ');
  await waitForText(page, 'OPTIONS');
  await type(page, 'LD\bL:DIAMOND\n');
  await sleep(500);
  const title = await page.title();
  check(title.startsWith('L:DIAMOND'), `the motif library's DIAMOND loads from L: ("${title}")`);
} finally {
  await browser.close();
  if (server) process.kill(-server.pid, 'SIGTERM');
  fs.rmSync(work, {recursive: true, force: true});
}
console.log(failures === 0 ? 'browser test: all passed' : `browser test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
