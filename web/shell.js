// The page around the game: its command line from the address, its device class from the
// browser, sound from the first tap or key, the back button as the game's Backspace, a hint
// that holds the game while a phone is upright, and a note instead of a blank page when the
// game ends or fails.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const ended = document.getElementById('ended');

  // Address parameters mirror the command line's options of the same names:
  // ?screen=rm_easy2&seed=7&device=phone&os=ios&measure.
  const params = new URLSearchParams(location.search);
  const args = [];
  for (const name of ['screen', 'seed', 'os', 'device']) {
    const value = params.get(name);
    if (value) args.push('--' + name, value);
  }
  if (params.has('measure')) args.push('--measure');  // start-up timings on the console
  // ?scene=NAME sets up one of the scenes the page carries (tools/scenes/NAME.txt), as
  // --script does in the window; only plain names reach the file system.
  const scene = params.get('scene');
  if (scene && /^[a-z0-9_]+$/.test(scene)) args.push('--script', '/scenes/' + scene + '.txt');
  // Phone class: a finger as the main pointer on a small screen. Tablets and desktops are not.
  const kPhoneShortSide = 600;  // CSS pixels: phones stay below, tablets start above
  const phoneClass = matchMedia('(pointer: coarse)').matches &&
      Math.min(screen.width, screen.height) < kPhoneShortSide;
  if (!params.get('device') && phoneClass) args.push('--device', 'phone');

  // A phone held upright would show the game as a thin strip: the page asks for the phone to be
  // turned and holds the game (web/page.cpp waits on `holdGame`) until it is.
  const turn = document.getElementById('turn');
  const upright = matchMedia('(orientation: portrait)');
  function showTurnHint() {
    const wanted = phoneClass && upright.matches && !ended.style.display.includes('flex');
    turn.style.display = wanted ? 'flex' : 'none';
  }
  upright.addEventListener('change', showTurnHint);
  addEventListener('resize', showTurnHint);
  showTurnHint();
  // Where the browser allows it, the first tap takes the whole screen and locks it sideways, so
  // turning the phone back does not squeeze the game again. Refusals leave the hint to do it.
  let screenAsked = false;
  function askForLandscape() {
    if (screenAsked || !phoneClass) return;
    screenAsked = true;
    const root = document.documentElement;
    const full = root.requestFullscreen ? root.requestFullscreen({navigationUI: 'hide'})
                                        : Promise.reject(new Error('no fullscreen'));
    full.then(() => screen.orientation && screen.orientation.lock('landscape'))
        .catch(() => {})
        .finally(showTurnHint);
  }
  for (const type of ['touchend', 'pointerup']) {
    document.addEventListener(type, askForLandscape, {capture: true, passive: true});
  }

  const page = window.turretRoad = {
    args,
    firstFrameMs: null,  // since the page began loading
    ended: false,
    // The runner's dump of the running game, parsed; null when none is running.
    dump() {
      if (!Module.calledRun) return null;
      // The export itself, not ccall: while the game waits for the next frame, ccall would
      // wait with it.
      const text = Module.UTF8ToString(Module._turret_road_dump());
      return text ? JSON.parse(text) : null;
    },
  };

  function showEnded(text) {
    page.ended = true;
    loading.style.display = 'none';
    document.getElementById('ended-text').textContent = text;
    ended.style.display = 'flex';
    showTurnHint();
  }
  document.getElementById('again').addEventListener('click', () => location.reload());

  // The code is fetched and compiled while it arrives, from the start, instead of once the
  // browser has read the page's script that would fetch it. Without a streaming compile (or
  // from a server that does not call it application/wasm) it is compiled once it is all here.
  const wasmFile = 'turret-road.wasm';
  const compileWhole = () => fetch(wasmFile, {credentials: 'same-origin'})
      .then((response) => response.arrayBuffer())
      .then((bytes) => WebAssembly.compile(bytes));
  const code = (WebAssembly.compileStreaming ?
      WebAssembly.compileStreaming(fetch(wasmFile, {credentials: 'same-origin'}))
          .catch(compileWhole) : compileWhole());

  window.Module = {
    arguments: args,
    instantiateWasm(imports, receive) {
      code.then((module) => WebAssembly.instantiate(module, imports)
                               .then((instance) => receive(instance, module)))
          .catch((e) => Module.onAbort('cannot start the game\'s code: ' + e));
      return {};
    },
    holdGame: () => turn.style.display === 'flex',
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onFirstFrame() {
      page.firstFrameMs = performance.now();
      loading.style.display = 'none';
      registerOfflineCopy();
    },
    onGameEnded() {
      showEnded('Turret Road has closed.');
    },
    onAbort(what) {
      console.error('turret-road: ' + what);
      showEnded('Turret Road has stopped after an error.');
    },
  };
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  // A lost WebGL context cannot be drawn on again; starting afresh keeps the page alive.
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    showEnded('The browser took the game\'s drawing surface away.');
  });

  // Browsers start sound only in answer to the player: the game opens its sound device in the
  // first tap, click or key (or reads the flag, runtime/web/page.cpp, when that came before the
  // game started), and its audio is resumed at each one until it runs. Touch start does not
  // count as such an answer, touch end does.
  function resumeSound() {
    Module.soundAllowed = true;
    if (Module.calledRun && !page.ended && Module._turret_road_allow_sound) {
      try {
        Module._turret_road_allow_sound();
      } catch (e) {
        console.warn('turret-road: no sound: ' + e);
      }
    }
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume().catch(() => {});
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
    document.addEventListener(type, resumeSound, {capture: true, passive: true});
  }
  // A hidden page stops the game's frames; its sound stops with them.
  document.addEventListener('visibilitychange', () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (document.hidden) context.suspend().catch(() => {});
    else resumeSound();
  });

  // The back button: the game reads it as Backspace (back on the title screen quits). The page
  // keeps one history entry of its own to catch it; browsers honour only an entry made after
  // the player has touched the page, so it is made at the first tap or key.
  let backArmed = false;
  function armBack() {
    if (backArmed || page.ended) return;
    backArmed = true;
    history.pushState({turretRoad: true}, '');
  }
  for (const type of ['pointerup', 'keydown']) {
    document.addEventListener(type, armBack, {capture: true, passive: true});
  }
  function pressBackspace() {
    for (const type of ['keydown', 'keyup']) {
      const event = new KeyboardEvent(type, {key: 'Backspace', code: 'Backspace', bubbles: true});
      // SDL reads the legacy key code, which a constructed event leaves at 0.
      Object.defineProperty(event, 'keyCode', {get: () => 8});
      Object.defineProperty(event, 'which', {get: () => 8});
      window.dispatchEvent(event);
    }
  }
  // The entry is made again at the next tap or key, not here, for the same reason.
  addEventListener('popstate', () => {
    backArmed = false;
    if (!page.ended) pressBackspace();
  });

  // Installable, and playable offline after one visit, where the browser offers service
  // workers (https or this machine); on a plain http address the page simply plays online.
  // The worker is registered once the first frame is up: its install fetches every file again,
  // which would otherwise compete with the page's own loading.
  let registered = false;
  function registerOfflineCopy() {
    if (registered || !('serviceWorker' in navigator)) return;
    registered = true;
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn('turret-road: no offline copy: ' + e.message);
    });
  }
})();
