// The page's sound, compiled into the web player's .js: an AudioWorklet node plays 16-bit stereo
// that the player renders on the main thread. The node keeps a little sound queued and asks for
// the next piece by message as it plays; the samples come back by message, so the page needs no
// shared memory and no special server headers.
var QuorSound = (function () {
  var sound = null;

  // The worklet's side, run in the audio thread's scope: its source is the worklet's module.
  function processorModule() {
    // zlib's CRC-32 (reflected, polynomial 0xEDB88320), of the samples' little-endian bytes.
    var crcTable = [];
    for (var n = 0; n < 256; ++n) {
      var value = n;
      for (var bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320 ^ (value >>> 1) : value >>> 1;
      crcTable.push(value >>> 0);
    }
    function crcOfBytes(crc, samples) {
      for (var i = 0; i < samples.length; ++i) {
        crc = crcTable[(crc ^ samples[i]) & 0xFF] ^ (crc >>> 8);
        crc = crcTable[(crc ^ (samples[i] >> 8)) & 0xFF] ^ (crc >>> 8);
      }
      return crc;
    }

    class QuorSoundProcessor extends AudioWorkletProcessor {
      constructor(options) {
        super();
        this.piece = options.processorOptions.piece;  // frames asked for at a time
        this.ahead = options.processorOptions.ahead;  // frames kept queued or on their way
        this.live = options.processorOptions.live;    // asks the player for sound as it plays
        this.queue = [];
        this.offset = 0;  // into the first queued piece, in samples
        this.queued = 0;  // frames
        this.asked = 0;   // frames asked for and not yet come
        this.frames = 0;  // frames received in all, and their CRC
        this.crc = 0xFFFFFFFF;
        this.port.onmessage = (event) => {
          if (event.data === 'report') {
            this.port.postMessage({ frames: this.frames, crc: (this.crc ^ 0xFFFFFFFF) >>> 0 });
            return;
          }
          const samples = event.data;
          this.queue.push(samples);
          this.queued += samples.length / 2;
          this.asked = Math.max(0, this.asked - samples.length / 2);
          this.frames += samples.length / 2;
          this.crc = crcOfBytes(this.crc, samples);
        };
        this.askForMore();
      }

      askForMore() {
        while (this.live && this.queued + this.asked < this.ahead) {
          this.port.postMessage(this.piece);
          this.asked += this.piece;
        }
      }

      // Plays what is queued; silence while nothing is.
      process(inputs, outputs) {
        const left = outputs[0][0];
        const right = outputs[0][1];
        for (let i = 0; i < left.length; ++i) {
          const samples = this.queue[0];
          if (!samples) {
            left[i] = right[i] = 0;
            continue;
          }
          left[i] = samples[this.offset] / 32768;
          right[i] = samples[this.offset + 1] / 32768;
          this.offset += 2;
          --this.queued;
          if (this.offset === samples.length) {
            this.queue.shift();
            this.offset = 0;
          }
        }
        this.askForMore();
        return true;
      }
    }
    registerProcessor('quor-sound', QuorSoundProcessor);
  }

  function markPlaying(playing) { document.documentElement.dataset.sound = playing ? 'playing' : 'stopped'; }

  // The context and its node; messages sent before the worklet's module is loaded wait for it.
  function open(rate, options, pull) {
    if (!window.AudioContext || !window.AudioWorkletNode) return null;
    var context = new AudioContext({ sampleRate: rate });
    var source = '(' + processorModule.toString() + ')();';
    var module = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    var opened = { context: context, node: null, waiting: [], onReport: null };
    opened.post = function (message, transfer) {
      if (opened.node) opened.node.port.postMessage(message, transfer || []);
      else opened.waiting.push([message, transfer]);
    };
    context.audioWorklet.addModule(module).then(function () {
      if (sound !== opened) return;  // stopped meanwhile
      var node = new AudioWorkletNode(context, 'quor-sound',
        { numberOfInputs: 0, outputChannelCount: [2], processorOptions: options });
      node.port.onmessage = function (event) {
        if (typeof event.data === 'number') pull(event.data);
        else if (opened.onReport) opened.onReport(event.data);
      };
      node.connect(context.destination);
      opened.node = node;
      opened.waiting.forEach(function (message) { node.port.postMessage(message[0], message[1] || []); });
      opened.waiting = [];
    });
    // Browsers start sound only after a key press or a click on the page.
    opened.resume = function () { if (context.state === 'suspended') context.resume(); };
    document.addEventListener('keydown', opened.resume);
    document.addEventListener('mousedown', opened.resume);
    document.addEventListener('touchstart', opened.resume);
    opened.resume();
    markPlaying(true);
    return opened;
  }

  // The player's samples at First (16-bit stereo, Frames frames) in the heap, handed on.
  function hand(first, frames) {
    var samples = HEAP16.slice(first >> 1, (first >> 1) + 2 * frames);
    sound.post(samples, [samples.buffer]);
  }

  // Live play: the node asks for Piece frames at a time, keeping Ahead frames queued.
  function start(rate, piece, ahead) {
    sound = open(rate, { piece: piece, ahead: ahead, live: true }, function (frames) {
      hand(Module._QuorPullSound(frames), frames);
    });
    return sound ? 1 : 0;
  }

  function stop() {
    if (!sound) return;
    if (sound.node) sound.node.disconnect();
    sound.context.close();
    document.removeEventListener('keydown', sound.resume);
    document.removeEventListener('mousedown', sound.resume);
    document.removeEventListener('touchstart', sound.resume);
    sound = null;
    markPlaying(false);
  }

  // The test mode: the node is handed the captured sound as it is rendered and reports how much
  // it received and its CRC-32 to Done(frames, crc).
  function startCheck(rate) {
    sound = open(rate, { piece: 0, ahead: 0, live: false }, function () {});
    return sound ? 1 : 0;
  }

  function reportCheck(done) {
    sound.onReport = function (result) { done(result.frames, result.crc); };
    sound.post('report');
  }

  return { start: start, stop: stop, hand: hand, startCheck: startCheck, reportCheck: reportCheck };
})();
