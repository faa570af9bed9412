// Touch controls, compiled into the web player's .js. On a touch screen, while no keyboard is in
// use, buttons under the canvas stand for the keys the game reads (the arrows as a pad): holding
// one holds its key. A touch on the canvas moves the mouse there and holds its left button, as a
// click does. A desktop browser never sees a touch, and nothing of this shows there.
var QuorTouch = (function () {
  var arrows = { 37: ['left', '\u25C0'], 38: ['up', '\u25B2'], 39: ['right', '\u25B6'], 40: ['down', '\u25BC'] };
  var names = {
    8: 'Backspace', 9: 'Tab', 13: 'Enter', 16: 'Shift', 17: 'Ctrl', 19: 'Pause', 20: 'Caps Lock',
    27: 'Esc', 32: 'Space', 33: 'Page Up', 34: 'Page Down', 35: 'End', 36: 'Home', 44: 'Print',
    45: 'Insert', 46: 'Delete', 106: 'Num *', 107: 'Num +', 109: 'Num -', 110: 'Num .', 111: 'Num /',
    144: 'Num Lock', 145: 'Scroll Lock'
  };
  var controls = null;

  function keyName(code) {
    if (names[code]) return names[code];
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90)) return String.fromCharCode(code);
    if (code >= 96 && code <= 105) return 'Num ' + (code - 96);
    if (code >= 112 && code <= 135) return 'F' + (code - 111);
    return 'Key ' + code;
  }

  // Holds the key while any touch that began on the button lasts.
  function keyButton(code) {
    var button = document.createElement('button');
    var arrow = arrows[code];
    button.type = 'button';
    button.className = arrow ? 'quor-key quor-' + arrow[0] : 'quor-key';
    button.dataset.key = code;
    button.textContent = arrow ? arrow[1] : keyName(code);
    button.setAttribute('aria-label', arrow ? arrow[0] : keyName(code));
    var touches = 0;
    button.addEventListener('touchstart', function (event) {
      event.preventDefault();
      if (touches === 0) Module._QuorTouchKey(code, 1);
      touches += event.changedTouches.length;
      button.classList.add('quor-held');
    }, { passive: false });
    var lift = function (event) {
      event.preventDefault();
      touches = Math.max(0, touches - event.changedTouches.length);
      if (touches > 0) return;
      Module._QuorTouchKey(code, 0);
      button.classList.remove('quor-held');
    };
    button.addEventListener('touchend', lift, { passive: false });
    button.addEventListener('touchcancel', lift, { passive: false });
    return button;
  }

  // The canvas's pixel under a touch, however the page scales the canvas.
  function canvasPoint(canvas, touch) {
    var box = canvas.getBoundingClientRect();
    return [Math.round((touch.clientX - box.left) * canvas.width / box.width),
            Math.round((touch.clientY - box.top) * canvas.height / box.height)];
  }

  function touchCanvas(canvas) {
    var held = null;  // the touch that holds the button
    var follow = function (event, down) {
      event.preventDefault();
      for (var i = 0; i < event.changedTouches.length; ++i) {
        var touch = event.changedTouches[i];
        if (down && held === null) held = touch.identifier;
        if (touch.identifier !== held) continue;
        var point = canvasPoint(canvas, touch);
        Module._QuorTouchPointer(point[0], point[1], down ? 1 : 0);
        if (!down) held = null;
      }
    };
    canvas.addEventListener('touchstart', function (event) { follow(event, true); }, { passive: false });
    canvas.addEventListener('touchmove', function (event) { follow(event, true); }, { passive: false });
    canvas.addEventListener('touchend', function (event) { follow(event, false); }, { passive: false });
    canvas.addEventListener('touchcancel', function (event) { follow(event, false); }, { passive: false });
  }

  function show(visible) { document.documentElement.classList.toggle('quor-touch', visible); }

  // Keys: the virtual-key codes the game reads.
  function start(keys) {
    var canvas = document.getElementById('canvas');
    touchCanvas(canvas);
    controls = document.createElement('div');
    controls.id = 'quor-touch';
    var pad = document.createElement('div');
    pad.className = 'quor-pad';
    var others = document.createElement('div');
    others.className = 'quor-keys';
    for (var i = 0; i < keys.length; ++i) {
      var code = keys[i];
      (arrows[code] ? pad : others).appendChild(keyButton(code));
    }
    if (pad.childNodes.length) controls.appendChild(pad);
    if (others.childNodes.length) controls.appendChild(others);
    document.getElementById('frame').after(controls);
    // A touch screen that is the main pointer shows them at once; any touch shows them; a key
    // pressed on a keyboard hides them until the next touch.
    show(window.matchMedia('(pointer: coarse)').matches);
    document.addEventListener('touchstart', function () { show(true); }, { capture: true, passive: true });
    document.addEventListener('keydown', function () { show(false); }, { capture: true });
  }

  return { start: start };
})();
