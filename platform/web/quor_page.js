// The page side of the web player, compiled into its .js: the settings in the page's address,
// the project data the page loads, the message over the canvas and the Web Audio node.
var QuorPage = (function () {
  var query = new URLSearchParams(location.search);
  var testMode = query.has('frames');
  var sound = null;

  // index.html?frames=N&dt=D&audio=1&key=SPEC&mouse=SPEC, as the player's arguments.
  function testArguments() {
    var settings = [];
    query.forEach(function (value, name) {
      if (name === 'audio') {
        if (value === '1') settings.push('--audio');
      } else {
        settings.push('--' + name, value);
      }
    });
    return settings;
  }

  function canvas() { return document.getElementById('canvas'); }

  function showMessage(caption, text) {
    console.error(caption + ': ' + text);
    var box = document.getElementById('quor-message');
    if (!box) {
      box = document.createElement('div');
      box.id = 'quor-message';
      box.setAttribute('role', 'alert');
      document.body.appendChild(box);
    }
    box.textContent = '';
    var heading = document.createElement('h1');
    heading.textContent = caption;
    var body = document.createElement('pre');
    body.textContent = text;
    box.appendChild(heading);
    box.appendChild(body);
    box.hidden = false;
  }

  // The page's title is the game's caption already (index.html).
  function windowOpened() {
    canvas().style.cursor = 'none';
    canvas().focus();
  }

  // The test mode's results: on the console and in the document (a hidden element), where a
  // browser's dump of the page shows them.
  function report(line) {
    console.log(line);
    var results = document.getElementById('quor-results');
    if (!results) {
      results = document.createElement('pre');
      results.id = 'quor-results';
      results.hidden = true;
      document.body.appendChild(results);
    }
    results.textContent += line + '\n';
  }

  function ended() {
    canvas().style.cursor = '';
  }

  // Pulls 16-bit stereo from the player on the main thread whenever the node needs more.
  function startSound(rate, frames) {
    var AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return 0;
    var context = new AudioContextClass({ sampleRate: rate });
    var node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = function (event) {
      var left = event.outputBuffer.getChannelData(0);
      var right = event.outputBuffer.getChannelData(1);
      var count = left.length;
      var first = Module._QuorPullSound(count) >> 1;
      for (var i = 0; i < count; ++i) {
        left[i] = HEAP16[first + 2 * i] / 32768;
        right[i] = HEAP16[first + 2 * i + 1] / 32768;
      }
    };
    node.connect(context.destination);
    // Browsers start sound only after a key press or a click on the page.
    var resume = function () { if (context.state === 'suspended') context.resume(); };
    document.addEventListener('keydown', resume);
    document.addEventListener('mousedown', resume);
    sound = { context: context, node: node, resume: resume };
    resume();
    return 1;
  }

  function stopSound() {
    if (!sound) return;
    sound.node.disconnect();
    sound.context.close();
    document.removeEventListener('keydown', sound.resume);
    document.removeEventListener('mousedown', sound.resume);
    sound = null;
  }

  if (testMode) document.documentElement.className = 'quor-test';
  return {
    testMode: testMode, testArguments: testArguments, showMessage: showMessage, windowOpened: windowOpened,
    report: report, ended: ended, startSound: startSound, stopSound: stopSound
  };
})();

if (QuorPage.testMode) Module['arguments'] = QuorPage.testArguments();
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  addRunDependency('quor-project');
  fetch('game.quor').then(function (response) {
    if (!response.ok) throw new Error('the page cannot load its game data (game.quor): ' + response.status);
    return response.arrayBuffer();
  }).then(function (data) {
    FS.writeFile('/game.quor', new Uint8Array(data));
    removeRunDependency('quor-project');
  }).catch(function (error) {
    QuorPage.showMessage('QUOR Error', String(error.message || error));
  });
}]);
