// Helpers for the playground's browser tests: the playground folder quor build --playground
// writes, served by quor run --playground, and pages in headless Chromium driven by puppeteer.
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const buildDir = process.env.QUOR_BUILD_DIR;
const sourceDir = process.env.QUOR_SOURCE_DIR;
const quor = path.join(buildDir, 'quor');

function temporaryFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'quor-playground-' + name + '-'));
}

// quor run --playground on a free port; resolves to { address, stop }.
function servePlayground() {
  return new Promise((resolve, reject) => {
    const server = spawn(quor, ['run', '--playground'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    server.stdout.on('data', (data) => {
      output += data;
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(output);
      if (found) resolve({ address: found[0], stop: () => server.kill('SIGTERM') });
    });
    server.on('exit', (code) => reject(new Error('quor run --playground ended with ' + code + ': ' + output)));
  });
}

// The window is wide enough for the playground's editor beside its game, unless told otherwise.
async function launchBrowser(viewport = { width: 1700, height: 800 }) {
  const args = ['--headless', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--autoplay-policy=no-user-gesture-required', `--window-size=${viewport.width},${viewport.height}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = temporaryFolder('profile');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args,
    userDataDir: profile, defaultViewport: viewport });
  return { browser, close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

// A page of the browser with its console kept.
async function openPage(browser, address) {
  const page = await browser.newPage();
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  await page.goto(address);
  await page.waitForFunction(() => window.quorPlayground && window.quorPlayground.source, { timeout: 30000, polling: 100 });
  return page;
}

function consoleValue(page, prefix) {
  const line = page.consoleLines.find((text) => text.startsWith(prefix));
  return line === undefined ? null : line.slice(prefix.length);
}

async function waitForConsole(page, prefix, timeout = 60000) {
  const start = Date.now();
  while (consoleValue(page, prefix) === null) {
    if (Date.now() - start > timeout) throw new Error('no console line "' + prefix + '..." in ' + JSON.stringify(page.consoleLines));
    await new Promise((done) => setTimeout(done, 100));
  }
  return consoleValue(page, prefix);
}

// RGB pixels of a PNG, decoded by the browser.
async function pixels(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height,
      data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
  }, Buffer.from(png).toString('base64'));
}

// The share of pixels whose channels all lie within 16 of the other picture's.
function agreeingShare(first, second) {
  if (first.width !== second.width || first.height !== second.height) return 0;
  let agreeing = 0;
  for (let at = 0; at < first.data.length; at += 4) {
    let close = true;
    for (let channel = 0; channel < 3; ++channel) close = close && Math.abs(first.data[at + channel] - second.data[at + channel]) <= 16;
    agreeing += close;
  }
  return agreeing / (first.data.length / 4);
}

function runQuor(args, options = {}) {
  return execFileSync(quor, args, Object.assign({ encoding: 'buffer', stdio: ['ignore', 'pipe', 'pipe'] }, options));
}

module.exports = { buildDir, sourceDir, quor, temporaryFolder, servePlayground, launchBrowser, openPage, consoleValue,
  waitForConsole, pixels, agreeingShare, runQuor };
