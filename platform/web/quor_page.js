// The page side of the web player, compiled into its .js: the settings in the page's address,
// the project data the page loads, the message over the canvas, the test mode's results and the
// end of the game.
var QuorPage = (function () {
  var query = new URLSearchParams(location.search);
  var testMode = query.has('frames');
  var halted = false;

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

  // The player's messages are on the console already (its standard error).
  function showMessage(caption, text) {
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

  // A fatal error (the player ends with status 1) or an error the player did not catch (a trap,
  // the browser's stack exhausted) ends the game as it ends the desktop player: no further frame
  // runs, the sound stops and the message stays over the canvas.
  function halt(thrown) {
    if (halted) return;
    halted = true;
    Module.pauseMainLoop();
    QuorSound.stop();
    ended();
    if (document.getElementById('quor-message')) return;
    var text = String(thrown && thrown.message || thrown);
    console.error('QUOR Error: ' + text);
    showMessage('QUOR Error', text);
  }

  if (testMode) document.documentElement.className = 'quor-test';
  return {
    testMode: testMode, testArguments: testArguments, showMessage: showMessage, windowOpened: windowOpened,
    report: report, ended: ended, halt: halt
  };
})();

if (QuorPage.testMode) Module['arguments'] = QuorPage.testArguments();
// Every end of the player passes here; main returning (status 0) leaves the frames running.
Module['quit'] = function (status, thrown) {
  if (status !== 0) QuorPage.halt(thrown);
  throw thrown;
};
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  addRunDependency('quor-project');
  fetch('game.quor').then(function (response) {
    if (!response.ok) throw new Error('the page cannot load its game data (game.quor): ' + response.status);
    return response.arrayBuffer();
  }).then(function (data) {
    FS.writeFile('/game.quor', new Uint8Array(data));
    removeRunDependency('quor-project');
  }).catch(function (error) {
    QuorPage.halt(error);
  });
}]);
