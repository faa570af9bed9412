// The playground's figures, side by side in one run: compile time in the page against quor build
// of the same project natively, the time from opening a share link to the game's first frame, and
// the page's size without the players it offers for download. Run by scripts/playground-bench.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const helpers = require('../../tests/playground/browser.js');

const Runs = 5;
const examples = ['lander', 'rock_rain'];  // rock_rain, the largest, last: its link is timed

function fastest(times) { return Math.min(...times); }

function nativeBuildMs(input, output) {
  const times = [];
  for (let run = 0; run < Runs; ++run) {
    const start = process.hrtime.bigint();
    execFileSync(helpers.quor, ['build', input, '--data-only', '-o', output]);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return fastest(times);
}

async function pageCompileMs(page, text) {
  await page.evaluate((source) => window.quorPlayground.setSource(source), text);
  const times = [];
  for (let run = 0; run < Runs; ++run)
    times.push(await page.evaluate(async () => {
      const start = performance.now();
      await window.quorPlayground.run();
      return performance.now() - start;
    }));
  return fastest(times);
}

// From the start of the page's navigation to the game's first frame: the web player opens its
// window (the canvas's cursor goes) in the start-up, and draws the first frame in the animation
// frame after it.
async function linkToFirstFrameMs(browser, link) {
  const times = [];
  for (let run = 0; run < Runs; ++run) {
    const page = await browser.newPage();
    await page.goto(link);
    times.push(await page.evaluate(() => new Promise((done) => {
      const poll = () => {
        const frame = document.getElementById('game-frame');
        const canvas = frame && frame.contentDocument && frame.contentDocument.getElementById('canvas');
        if (canvas && canvas.style.cursor === 'none') frame.contentWindow.requestAnimationFrame(() => done(performance.now()));
        else requestAnimationFrame(poll);
      };
      poll();
    })));
    await page.close();
  }
  return fastest(times);
}

function folderBytes(folder, skip) {
  let raw = 0;
  let gzipped = 0;
  for (const entry of fs.readdirSync(folder, { withFileTypes: true, recursive: true })) {
    const file = path.join(entry.parentPath || entry.path, entry.name);
    if (!entry.isFile() || skip(path.relative(folder, file))) continue;
    const bytes = fs.readFileSync(file);
    raw += bytes.length;
    gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzipped };
}

(async () => {
  const server = await helpers.servePlayground();
  const launched = await helpers.launchBrowser();
  const page = await helpers.openPage(launched.browser, server.address + '#example=tutorial/01_model');
  const work = helpers.temporaryFolder('bench');
  console.log('compile time (fastest of ' + Runs + '): the page (quorPlayground.run) against quor build --data-only');
  for (const name of examples) {
    const input = path.join(helpers.sourceDir, 'examples', name + '.xml');
    const native = nativeBuildMs(input, path.join(work, name + '.quor'));
    const inPage = await pageCompileMs(page, fs.readFileSync(input, 'utf8'));
    console.log(`  ${name.padEnd(10)} page ${inPage.toFixed(1)} ms   native ${native.toFixed(1)} ms   ratio ${(inPage / native).toFixed(2)}`);
  }
  const link = server.address + (await page.evaluate(() => new URL(window.quorPlayground.shareLink()).hash));
  await page.close();
  console.log('share link (rock_rain) to first frame, fastest of ' + Runs + ': ' + (await linkToFirstFrameMs(launched.browser, link)).toFixed(0) + ' ms');
  const folder = path.join(work, 'site');
  execFileSync(helpers.quor, ['build', '--playground', '-o', folder]);
  const kib = (bytes) => (bytes / 1024).toFixed(0) + ' KiB';
  const sizes = folderBytes(folder, (file) => file.startsWith('players/'));
  const alone = folderBytes(folder, (file) => file.startsWith('players/') || file.startsWith('quor-web-player.'));
  console.log(`page without the download players: ${kib(sizes.raw)}, ${kib(sizes.gzipped)} gzip -9 file by file`);
  console.log(`  of which without the web player too: ${kib(alone.raw)}, ${kib(alone.gzipped)} gzip`);
  await launched.close();
  server.stop();
  fs.rmSync(work, { recursive: true, force: true });
})();
