// Runs inside the program's module before it starts: the page's side of the game (the data
// folder in IndexedDB, options from the address, the page's visibility and audio) and the
// headless runs under node.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var inNode = typeof process === 'object' && process.versions && process.versions.node;
  if (inNode) {
    // This toolchain would fetch() the wasm by path, which node's fetch refuses.
    var here = function (name) { return require('path').join(__dirname, name); };
    if (!Module.wasmBinary) Module.wasmBinary = require('fs').readFileSync(here('memeroad.wasm'));
    return;
  }

  // ?seed=7&online -> --seed 7 --online: the game's own options, for testing in a browser.
  if (!Module.arguments && typeof location !== 'undefined') {
    var args = [];
    new URLSearchParams(location.search).forEach(function (value, key) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    });
    Module.arguments = args;
  }

  Module.preRun = [].concat(Module.preRun || [], function () {
    // The saves live in IndexedDB; the game only starts once they are read back.
    ENV.MEMEROAD_DATA_DIR = '/data';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    // Asks the browser not to evict the saves when space runs short; it may say no.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    addRunDependency('memeroad-saves');
    FS.syncfs(true, function (err) {
      if (err) console.error('memeroad: the saves could not be read from IndexedDB: ' + err);
      Module.memeroadSavesMounted = !err;
      removeRunDependency('memeroad-saves');
    });
  });

  // Read by the browser check; see src/app/page_probe.hpp.
  Module.memeroadProbe = function () {
    if (typeof runtimeInitialized === 'undefined' || !runtimeInitialized) return null;
    return JSON.parse(UTF8ToString(Module._memeroad_probe()));
  };

  function audio() { return Module.SDL2 && Module.SDL2.audioContext; }
  function flushSaves() { if (Module._memeroad_flush_saves) Module._memeroad_flush_saves(); }

  // Browsers start sound only after a gesture; the first touch or key unlocks it.
  function unlock() {
    var a = audio();
    if (a && a.state === 'suspended' && !document.hidden) a.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, {capture: true, passive: true});
  });

  // A hidden page gets no animation frames, so the game stands still; the sound stops with it
  // and the saves go to storage in case the page is never shown again.
  document.addEventListener('visibilitychange', function () {
    var a = audio();
    if (document.hidden) {
      flushSaves();
      if (a && a.state === 'running') a.suspend();
    } else if (a && a.state === 'suspended') {
      a.resume();
    }
  });
  window.addEventListener('pagehide', flushSaves);
})();
