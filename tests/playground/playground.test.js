// The playground in headless Chromium: typing changes the game, a broken edit shows quor check's
// diagnostic at its line while the last good game plays on, a share link gives the same text and
// picture, the downloads are what quor build writes, the test mode draws and sounds as quor render
// does, and damaged links, run-time failures and endless loops leave the page usable.
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { unzipSync, deflateSync } = require('fflate');
const helpers = require('./browser.js');

const Step = '0.016666666666666666';
let server = null;
let launched = null;
let browser = null;

before(async () => {
  server = await helpers.servePlayground();
  launched = await helpers.launchBrowser();
  browser = launched.browser;
});

after(async () => {
  if (launched) await launched.close();
  if (server) server.stop();
});

const example = (name) => fs.readFileSync(path.join(helpers.sourceDir, 'examples', name + '.xml'), 'utf8');

async function status(page) {
  return page.evaluate(() => window.quorPlayground.status());
}

// Marks the game frame, then waits until the page has made a new one and it has played a while.
async function markFrame(page) {
  await page.evaluate(() => { document.getElementById('game-frame').dataset.seen = '1'; });
}
async function waitForNewGame(page) {
  await page.waitForFunction(() => !document.getElementById('game-frame').dataset.seen, { timeout: 30000, polling: 100 });
  await new Promise((done) => setTimeout(done, 1500));
}

async function framePixels(page) {
  const shot = await (await page.$('#game-frame')).screenshot();
  return helpers.pixels(page, shot);
}

function share(picture, test) {
  let count = 0;
  for (let at = 0; at < picture.data.length; at += 4) count += test(picture.data[at], picture.data[at + 1], picture.data[at + 2]);
  return count / (picture.data.length / 4);
}
const blue = (r, g, b) => b > 150 && r < 100;
const red = (r, g, b) => r > 150 && b < 100 && g < 100;

// Puts the cursor at the end of the line with Text, as a user would with the keys.
async function cursorAfter(page, text) {
  const lines = (await page.evaluate(() => window.quorPlayground.source())).split('\n');
  const line = lines.findIndex((candidate) => candidate.includes(text));
  await page.click('.cm-content');
  await page.keyboard.down('Control');
  await page.keyboard.press('Home');
  await page.keyboard.up('Control');
  for (let i = 0; i < line; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
  return line + 1;
}

// quor check's messages for Text saved as Name.xml, without the command's prefix.
function checkMessages(name, text) {
  const folder = helpers.temporaryFolder('check');
  fs.writeFileSync(path.join(folder, name + '.xml'), text);
  try {
    execFileSync(helpers.quor, ['check', name + '.xml'], { cwd: folder, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    return [];
  } catch (failure) {
    return failure.stderr.trim().split('\n').map((line) => line.replace(/^quor check: /, ''));
  }
}

describe('editing', () => {
  test('typing changes the game, and a broken edit shows its diagnostic while the last good game plays on', async () => {
    const page = await helpers.openPage(browser, server.address + '#example=tutorial/01_model');
    await page.waitForFunction(() => document.getElementById('game-frame').contentDocument.querySelector('canvas'), { polling: 100 });
    await new Promise((done) => setTimeout(done, 1500));
    const before = await framePixels(page);
    assert.ok(share(before, blue) > 0.001, 'the blue paddle is there');
    assert.strictEqual(share(before, red), 0);

    await markFrame(page);
    await cursorAfter(page, 'Color="#3080E0"');
    for (let i = 0; i < '3080E0"/>'.length; ++i) await page.keyboard.press('ArrowLeft');
    for (let i = 0; i < 6; ++i) await page.keyboard.press('Delete');
    await page.keyboard.type('E03030');
    await waitForNewGame(page);
    const changed = await framePixels(page);
    assert.strictEqual((await status(page)).state, 'running');
    assert.ok(share(changed, red) > 0.001, 'the paddle turned red');
    assert.ok(share(changed, blue) < share(before, blue) / 10);

    await markFrame(page);
    const line = await cursorAfter(page, 'Name="PaddlePaint"');
    await page.keyboard.type('<Modle/>');
    await page.waitForFunction(() => window.quorPlayground.status().state === 'error', { timeout: 30000, polling: 100 });
    const { diagnostics } = await status(page);
    const source = await page.evaluate(() => window.quorPlayground.source());
    assert.deepStrictEqual(await page.$$eval('#diagnostics li', (items) => items.map((item) => item.textContent)),
      checkMessages('01_model', source));
    assert.strictEqual(diagnostics[0].line, line);
    assert.match(diagnostics[0].message, /did you mean Model\?/);
    // Underlined where the message points, and marked in the gutter beside that line.
    assert.strictEqual(await page.$eval('.cm-lintRange-error', (mark) => mark.textContent), 'Modle');
    const [markTop, lineTop] = await page.evaluate((number) => [
      document.querySelector('.cm-lint-marker-error').getBoundingClientRect().top,
      [...document.querySelectorAll('.cm-gutter.cm-lineNumbers .cm-gutterElement')]
        .find((element) => element.textContent === String(number)).getBoundingClientRect().top], line);
    assert.ok(Math.abs(markTop - lineTop) < 4, 'the gutter mark stands at line ' + line);
    // The last good game plays on: the same frame, still red.
    assert.strictEqual(await page.evaluate(() => document.getElementById('game-frame').dataset.seen), '1');
    assert.ok(share(await framePixels(page), red) > 0.001);
    await page.close();
  });

  test('completion offers what fits where the cursor stands, and hover shows the class reference', async () => {
    const reference = JSON.parse(fs.readFileSync(path.join(helpers.buildDir, 'playground', 'reference.json'), 'utf8'));
    const material = reference.classes.find((entry) => entry.element === 'Material');
    const page = await helpers.openPage(browser, server.address + '#example=tutorial/01_model');
    await page.waitForFunction(() => window.quorPlayground.status().state === 'running', { polling: 100 });
    // What the completion offers once it offers Expected, after typing Typed.
    const offered = async (typed, expected) => {
      await page.keyboard.type(typed);
      const labels = await page.waitForFunction((label) => {
        const shown = [...document.querySelectorAll('.cm-tooltip-autocomplete .cm-completionLabel')].map((item) => item.textContent);
        return shown.includes(label) && shown;
      }, { timeout: 10000, polling: 100 }, expected);
      await page.keyboard.press('Escape');
      return labels.jsonValue();
    };
    // An element where a component may stand; attributes of its class; the names a value takes.
    await cursorAfter(page, 'Name="PaddlePaint"');
    await page.keyboard.press('Enter');
    await offered('<Materia', 'Material');
    const names = material.properties.map((property) => property.name);
    await page.keyboard.type('l');
    await page.keyboard.press('Escape');
    const attributes = await offered(' Sh', 'Shading');
    assert.ok(attributes.every((name) => names.includes(name)), JSON.stringify(attributes));
    await page.keyboard.type('ading="');
    // Values are offered in their quotes.
    const shading = material.properties.find((property) => property.name === 'Shading');
    const values = await offered('w', '"wireframe"');
    assert.deepStrictEqual(values.filter((name) => shading.values.includes(name.replace(/"/g, ''))), ['"wireframe"']);
    // Hover over the Color attribute of the paint.
    const spot = await page.evaluate(() => {
      for (const line of document.querySelectorAll('.cm-line')) {
        const at = line.textContent.indexOf('Color="#3080E0"');
        if (at < 0) continue;
        const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(), seen = 0; node; seen += node.length, node = walker.nextNode()) {
          if (seen + node.length <= at + 2) continue;
          const range = document.createRange();
          range.setStart(node, at + 2 - seen);
          range.setEnd(node, at + 3 - seen);
          const box = range.getBoundingClientRect();
          return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
        }
      }
      return null;
    });
    await page.mouse.move(spot.x, spot.y);
    await page.waitForSelector('.cm-quor-help', { timeout: 10000 });
    const color = material.properties.find((property) => property.name === 'Color');
    assert.strictEqual(await page.$eval('.cm-quor-help', (help) => help.textContent), 'Color (Material, PropColor): ' + color.doc);
    await page.close();
  });

  test('a share link opened in a new page gives the same text and the same picture', async () => {
    const address = server.address + '?frames=30&dt=' + Step;
    const first = await helpers.openPage(browser, address + '#example=tutorial/07_text');
    await helpers.waitForConsole(first, 'quor: done ');
    const firstShot = await first.screenshot({ clip: { x: 0, y: 0, width: 800, height: 600 } });
    const link = await first.evaluate(() => window.quorPlayground.shareLink());
    assert.match(link, /#p=[A-Za-z0-9_-]+$/);
    const second = await helpers.openPage(browser, link);
    await helpers.waitForConsole(second, 'quor: done ');
    assert.strictEqual(await second.evaluate(() => window.quorPlayground.source()), example('tutorial/07_text'));
    const secondShot = await second.screenshot({ clip: { x: 0, y: 0, width: 800, height: 600 } });
    assert.ok(helpers.agreeingShare(await helpers.pixels(first, firstShot), await helpers.pixels(first, secondShot)) > 0.999);
    await first.close();
    await second.close();
  });
});

describe('downloads', () => {
  // What quor build writes for the same text under the same name, with the players it takes by default.
  const builds = {
    xml: () => null,
    linux: (input, folder) => [['build', input, '-o', path.join(folder, 'game')], 'game'],
    windows: (input, folder) => [['build', '--windows', input, '-o', path.join(folder, 'game.exe')], 'game.exe'],
    web: (input, folder) => [['build', '--web', input, '-o', path.join(folder, 'web')], 'web'],
  };
  for (const kind of Object.keys(builds)) {
    test('the ' + kind + ' download is byte for byte what quor build writes', async (context) => {
      if (kind === 'windows' && !fs.existsSync(path.join(helpers.buildDir, 'windows', 'quor-player.exe')))
        return context.skip('this build has no Windows player');
      const page = await helpers.openPage(browser, server.address + '#example=lander');
      await page.waitForFunction(() => window.quorPlayground.status().state === 'running', { polling: 100 });
      const bytes = Buffer.from(await page.evaluate(async (which) => {
        const data = await window.quorPlayground.download(which);
        let binary = '';
        for (const byte of data) binary += String.fromCharCode(byte);
        return btoa(binary);
      }, kind), 'base64');
      const folder = helpers.temporaryFolder('download');
      const input = path.join(folder, 'lander.xml');
      fs.writeFileSync(input, example('lander'));
      const build = builds[kind](input, folder);
      if (!build) {
        assert.ok(bytes.equals(fs.readFileSync(input)));
      } else if (kind === 'web') {
        helpers.runQuor(build[0]);
        const files = unzipSync(new Uint8Array(bytes));
        const written = fs.readdirSync(path.join(folder, 'web')).sort();
        assert.deepStrictEqual(Object.keys(files).sort(), written);
        for (const name of written) assert.ok(Buffer.from(files[name]).equals(fs.readFileSync(path.join(folder, 'web', name))), name);
      } else {
        helpers.runQuor(build[0]);
        assert.ok(bytes.equals(fs.readFileSync(path.join(folder, build[1]))));
      }
      await page.close();
    });
  }
});

describe('test mode', () => {
  test('draws as quor render does and sounds the same sample for sample', async () => {
    const frames = 300;
    const page = await helpers.openPage(browser, server.address + '?frames=' + frames + '&dt=' + Step + '&audio=1#example=bounce');
    assert.strictEqual(await helpers.waitForConsole(page, 'quor: done '), String(frames));
    const audio = helpers.consoleValue(page, 'quor: audio ');
    const shot = await page.screenshot({ clip: { x: 0, y: 0, width: 800, height: 600 } });
    const folder = helpers.temporaryFolder('render');
    helpers.runQuor(['render', path.join(helpers.sourceDir, 'examples', 'bounce.xml'), '--frames', String(frames), '--dt', Step,
      '--out', path.join(folder, 'native.png'), '--audio', path.join(folder, 'native.wav')]);
    const native = await helpers.pixels(page, fs.readFileSync(path.join(folder, 'native.png')));
    assert.ok(helpers.agreeingShare(await helpers.pixels(page, shot), native) >= 0.97);
    const samples = fs.readFileSync(path.join(folder, 'native.wav')).subarray(44);
    const crc = execFileSync('python3', ['-c', 'import sys, zlib; print("%08x" % zlib.crc32(sys.stdin.buffer.read()))'],
      { input: samples, encoding: 'utf8' }).trim();
    assert.strictEqual(audio, samples.length / 4 + ' ' + crc);
    await page.close();
  });
});

describe('bad input', () => {
  const base64Url = (bytes) => Buffer.from(bytes).toString('base64url');
  const links = [
    ['not base64url', '#p=%%%', /base64url/],
    ['not deflate', '#p=' + base64Url(Buffer.from('plain words, not deflate')), /does not decompress/],
    ['past 1 MiB unpacked', '#p=' + base64Url(deflateSync(new Uint8Array(1024 * 1024 + 1).fill(32))), /more than 1 MiB/],
    ['not text', '#p=' + base64Url(deflateSync(new Uint8Array([0x3c, 0xff, 0xfe, 0x00]))), /not text/],
    ['an unknown example', '#example=' + encodeURIComponent('<b>none</b>'), /no example called "<b>none<\/b>"/],
  ];
  for (const [what, fragment, message] of links) {
    test('a link whose project is ' + what + ' gives a message and an empty editor, and keeps the stored work', async () => {
      const page = await helpers.openPage(browser, server.address + '#example=tutorial/01_model');
      await page.evaluate(() => localStorage.setItem('quor-playground-project', '<Project/>'));
      await page.goto(server.address + 'index.html?again' + fragment);
      await page.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 30000, polling: 100 });
      assert.match(await page.$eval('#notice', (notice) => notice.textContent), message);
      // The link's text is shown as text, never made into elements.
      assert.strictEqual(await page.$$eval('#notice *', (elements) => elements.length), 0);
      assert.strictEqual(await page.evaluate(() => window.quorPlayground.source()), '');
      assert.strictEqual(await page.evaluate(() => localStorage.getItem('quor-playground-project')), '<Project/>');
      await page.close();
    });
  }

  const failures = [
    ['loops without end', '<Expression Expression="while (1) N += 1;"/>', /looped for more than/],
    ['spawns without end', '<Repeat RepeatCount="100001"><OnIteration><SpawnModel Model="Dot"/></OnIteration></Repeat>',
      /A model is spawned while 100000 are live/],
  ];
  for (const [what, code, message] of failures) {
    test('a game that ' + what + ' shows the fatal message over the canvas, and the next run plays', async () => {
      const page = await helpers.openPage(browser, server.address + '#example=tutorial/01_model');
      await page.waitForFunction(() => window.quorPlayground.status().state === 'running', { polling: 100 });
      const project = '<Project>\n  <DefineVariable Name="N"/>\n  <Model Name="Dot"/>\n  <Application Name="App">\n' +
        '    <OnUpdate>' + code + '</OnUpdate>\n  </Application>\n</Project>\n';
      await page.evaluate((text) => window.quorPlayground.setSource(text), project);
      assert.strictEqual((await page.evaluate(() => window.quorPlayground.run())).state, 'running');
      const shown = await page.waitForFunction(() => {
        const box = document.getElementById('game-frame').contentDocument.getElementById('quor-message');
        return box && !box.hidden && box.textContent;
      }, { timeout: 30000, polling: 100 });
      const text = await shown.jsonValue();
      assert.match(text, /^QUOR Error/);
      assert.match(text, message);
      // The editor answers, and the next run starts a game that plays.
      await markFrame(page);
      await page.evaluate((text) => window.quorPlayground.setSource(text), example('tutorial/01_model'));
      assert.strictEqual((await page.evaluate(() => window.quorPlayground.run())).state, 'running');
      await waitForNewGame(page);
      assert.strictEqual(await page.evaluate(() => document.getElementById('game-frame').contentDocument.getElementById('quor-message')), null);
      assert.ok(share(await framePixels(page), blue) > 0.001);
      await page.close();
    });
  }
});
