// Frames a second of a game's live page in headless Chromium, as a player sees it: quor run --web
// serves the game, the page runs its frames in animation frames, and the page counts those for a
// while after the game's window has opened. Run by scripts/web-bench --live, pinned to its cores.
// usage: node live_fps.js PROJECT SECONDS ROUNDS
const { spawn } = require('node:child_process');
const helpers = require('../../tests/playground/browser.js');

const [project, seconds, rounds] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4])];

// quor run --web on a free port; resolves to { address, stop }.
function serveGame() {
  return new Promise((resolve, reject) => {
    const server = spawn(helpers.quor, ['run', '--web', project], { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    server.stdout.on('data', (data) => {
      output += data;
      const found = /http:\/\/127\.0\.0\.1:\d+\/\S*/.exec(output);
      if (found) resolve({ address: found[0], stop: () => server.kill('SIGTERM') });
    });
    server.on('exit', (code) => reject(new Error('quor run --web ended with ' + code + ': ' + output)));
  });
}

// Animation frames a second over the given time, after a second for the start-up to settle.
async function pageFps(browser, address) {
  const page = await browser.newPage();
  await page.goto(address);
  await page.waitForFunction(() => document.getElementById('canvas').style.cursor === 'none', { timeout: 60000, polling: 100 });
  const fps = await page.evaluate((span) => new Promise((done) => {
    setTimeout(() => {
      let frames = 0;
      const start = performance.now();
      const count = (now) => {
        if (now - start < span * 1000) {
          ++frames;
          requestAnimationFrame(count);
        } else {
          done(frames / ((now - start) / 1000));
        }
      };
      requestAnimationFrame(count);
    }, 1000);
  }), seconds);
  await page.close();
  return fps;
}

(async () => {
  const server = await serveGame();
  const found = [];
  try {
    for (let round = 0; round < rounds; ++round) {
      const launched = await helpers.launchBrowser({ width: 800, height: 600 });
      try {
        found.push(await pageFps(launched.browser, server.address));
      } finally {
        await launched.close();
      }
    }
  } finally {
    server.stop();
  }
  const sorted = [...found].sort((a, b) => a - b);
  const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  console.log(project + ': ' + found.map((fps) => fps.toFixed(1)).join(' ') + ' frames a second; min ' +
    sorted[0].toFixed(1) + ', median ' + median.toFixed(1) + ', max ' + sorted[sorted.length - 1].toFixed(1));
})().catch((error) => {
  console.error('live_fps.js: ' + error.message);
  process.exit(1);
});
