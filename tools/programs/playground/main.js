// The playground page: the editor, the compiler in a worker, the game in a frame of its own, share
// links, local storage and the downloads, with window.quorPlayground for scripts and tests.
import { zipSync } from 'fflate';
import { Compiler } from './compiler.js';
import { createEditor, offsetOf, showDiagnostics } from './editor.js';
import { decodeProject, encodeProject } from './share.js';

const StorageKey = 'quor-playground-project';
const PauseBeforeRun = 800;  // milliseconds after the last keystroke
const query = new URLSearchParams(location.search);
const testMode = query.has('frames');
if (testMode) document.documentElement.className = 'quor-test';

const compiler = new Compiler();
let editor = null;
let projectName = 'game';
let gameData = null;       // the project data the game frame plays: the last that compiled
let status = { state: 'running', diagnostics: [] };
let pendingRun = null;
let storing = true;        // off while the editor holds nothing of the user's (a refused link)

// The game frame asks for the data it plays.
window.quorPlaygroundGameData = () => gameData;

const element = (id) => document.getElementById(id);

function notice(text) {
  element('notice').textContent = text;
  element('notice').hidden = !text;
}

function fileBytes(path) {
  return fetch(path).then((response) => {
    if (!response.ok) throw new Error('cannot load ' + path + ' (' + response.status + ')');
    return response.arrayBuffer();
  }).then((data) => new Uint8Array(data));
}

// "quor build: game.xml:3:5: message" and "game.xml:3:5: warning: message", as quor check prints them.
function parseDiagnostics(lines) {
  const diagnostics = [];
  for (const line of lines) {
    const text = line.replace(/^quor build: /, '');
    const located = /^\/[^:]*:(\d+):(\d+): (warning: )?(.*)$/.exec(text);
    if (located) {
      diagnostics.push({ line: Number(located[1]), column: Number(located[2]),
        severity: located[3] ? 'warning' : 'error', message: located[4], text: text.slice(1) });
    } else if (text !== line) {
      diagnostics.push({ line: 1, column: 1, severity: 'error', message: text, text });
    }
  }
  return diagnostics;
}

function listDiagnostics(diagnostics) {
  const list = element('diagnostics');
  list.textContent = '';
  for (const diagnostic of diagnostics) {
    const item = document.createElement('li');
    item.className = diagnostic.severity;
    item.textContent = diagnostic.text;
    item.onclick = () => {
      const at = offsetOf(editor.state.doc, diagnostic.line, diagnostic.column);
      editor.dispatch({ selection: { anchor: at }, scrollIntoView: true });
      editor.focus();
    };
    list.appendChild(item);
  }
  showDiagnostics(editor, diagnostics);
  const errors = diagnostics.filter((diagnostic) => diagnostic.severity === 'error').length;
  element('status').textContent = errors ? 'error: the last good game plays on' : 'running';
  element('status').className = errors ? 'error' : '';
}

function startGame() {
  // A new frame each time: the page never waits on the last game, whatever state it ended in.
  const frame = document.createElement('iframe');
  frame.id = 'game-frame';
  frame.title = 'The game';
  frame.src = 'game.html' + location.search;
  // The editor keeps the keys: a run starts while the user types, and the game has them once clicked.
  element('game-frame').replaceWith(frame);
}

async function compile() {
  const source = editor.state.doc.toString();
  const result = await compiler.run(['build', '/' + projectName + '.xml', '--data-only', '-o', '/game.quor'],
    { ['/' + projectName + '.xml']: source }, ['/game.quor']);
  const diagnostics = parseDiagnostics(result.errors);
  if (result.status === 0) {
    gameData = result.files['/game.quor'];
    startGame();
  }
  status = {
    state: result.status === 0 ? 'running' : 'error',
    diagnostics: diagnostics.map(({ line, column, severity, message }) => ({ line, column, severity, message })),
  };
  listDiagnostics(diagnostics);
  return status;
}

function run() {
  clearTimeout(pendingRun);
  return compile();
}

function setSource(text, name) {
  projectName = name || 'game';
  editor.dispatch({ changes: { from: 0, to: editor.state.doc.length, insert: text } });
}

// A player the page offers for download, from the folder quor build --playground wrote.
async function playerFiles(kind) {
  if (kind === 'web')
    return { '/web/quor-web-player.js': await fileBytes('quor-web-player.js'),
      '/web/quor-web-player.wasm': await fileBytes('quor-web-player.wasm') };
  const name = kind === 'windows' ? 'quor-player.exe' : 'quor-player-stripped';
  try {
    return { ['/players/' + name]: await fileBytes('players/' + name) };
  } catch (error) {
    throw new Error('this playground offers no ' + (kind === 'windows' ? 'Windows' : 'Linux') + ' player (' + error.message + ')');
  }
}

// What quor build writes for the editor's text, as bytes: kind "xml", "web" (a zip of the
// folder), "linux" or "windows".
async function download(kind) {
  const source = editor.state.doc.toString();
  if (kind === 'xml') return new TextEncoder().encode(source);
  const input = '/' + projectName + '.xml';
  const outputs = { web: '/web-folder', linux: '/' + projectName, windows: '/' + projectName + '.exe' };
  const options = {
    web: ['--web', '--player', '/web'],
    linux: ['--player', '/players/quor-player-stripped'],
    windows: ['--windows', '--player', '/players/quor-player.exe'],
  };
  if (!options[kind]) throw new Error('no download of kind ' + kind + ': xml, web, linux or windows');
  const files = Object.assign({ [input]: source }, await playerFiles(kind));
  const result = await compiler.run(['build', input, '-o', outputs[kind]].concat(options[kind]), files, [outputs[kind]]);
  if (result.status !== 0) throw new Error(result.errors.join('\n'));
  if (kind !== 'web') return result.files[outputs[kind]];
  const zipped = {};
  for (const path of Object.keys(result.files)) zipped[path.slice(outputs.web.length + 1)] = result.files[path];
  return zipSync(zipped);
}

function save(kind) {
  download(kind).then((bytes) => {
    const names = { xml: projectName + '.xml', web: projectName + '-web.zip', linux: projectName, windows: projectName + '.exe' };
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = names[kind];
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }, (error) => notice('Download failed: ' + error.message));
}

function shareLink() {
  return location.origin + location.pathname + location.search + encodeProject(editor.state.doc.toString());
}

async function loadExamples() {
  const examples = await (await fetch('examples/examples.json')).json();
  const menu = element('examples');
  for (const group of ['examples', 'tutorial']) {
    const options = document.createElement('optgroup');
    options.label = group === 'examples' ? 'Examples' : 'Tutorial steps';
    for (const name of examples.filter((example) => example.startsWith('tutorial/') === (group === 'tutorial'))) {
      const option = document.createElement('option');
      option.value = name;
      option.textContent = name.replace(/^tutorial\//, '');
      options.appendChild(option);
    }
    menu.appendChild(options);
  }
  menu.onchange = () => {
    if (!menu.value) return;
    location.hash = 'example=' + encodeURIComponent(menu.value);
  };
  return examples;
}

async function openExample(examples, name) {
  if (!examples.includes(name)) throw new Error('there is no example called "' + name + '"');
  const text = new TextDecoder().decode(await fileBytes('examples/' + name + '.xml'));
  setSource(text, name.replace(/^.*\//, ''));
  element('examples').value = name;
}

// The fragment decides what the editor holds: a #p= project, an #example=, or else the work kept
// in local storage (a link wins over it), or else the first example.
async function openFromAddress(examples) {
  const fragment = new URLSearchParams(location.hash.slice(1));
  notice('');
  storing = true;
  try {
    if (fragment.has('p')) setSource(decodeProject(fragment.get('p')));
    else if (fragment.has('example')) await openExample(examples, fragment.get('example'));
    else if (localStorage.getItem(StorageKey) !== null) setSource(localStorage.getItem(StorageKey), localStorage.getItem(StorageKey + '-name'));
    else await openExample(examples, examples[0]);
  } catch (error) {
    storing = false;
    setSource('');
    notice('This link cannot be opened: ' + error.message + '.');
    return;
  }
  await run();
}

async function start() {
  const reference = await (await fetch('reference.json')).json();
  editor = createEditor(element('editor'), reference, {
    onRun: () => { run(); },
    onChange: () => {
      if (storing) {
        localStorage.setItem(StorageKey, editor.state.doc.toString());
        localStorage.setItem(StorageKey + '-name', projectName);
      }
      clearTimeout(pendingRun);
      pendingRun = setTimeout(run, PauseBeforeRun);
    },
  });
  const examples = await loadExamples();
  element('run').onclick = () => { run(); };
  element('share').onclick = () => {
    const link = shareLink();
    navigator.clipboard.writeText(link).then(() => notice(''), () => notice('Copy this link: ' + link));
    history.replaceState(null, '', link);
  };
  for (const button of document.querySelectorAll('[data-download]')) button.onclick = () => save(button.dataset.download);
  window.addEventListener('hashchange', () => openFromAddress(examples));
  await openFromAddress(examples);
  // There once the page holds its first project (or the message why it holds none).
  window.quorPlayground = {
    setSource: (text) => { storing = true; notice(''); setSource(text, projectName); },
    source: () => editor.state.doc.toString(),
    run,
    status: () => status,
    shareLink,
    download,
  };
}

start().catch((error) => notice('The playground cannot start: ' + error.message));
