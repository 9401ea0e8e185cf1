// The page around the program: one tab at a time, the canvas sized to the
// window, the browser's own keys kept off, printouts as downloads, picked
// files into the designs folder, the settings, and the offline copy.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var notice = document.getElementById('notice');
  var noticeText = document.getElementById('notice-text');
  var again = document.getElementById('again');
  var pad = document.getElementById('pad');
  var padSwitch = document.getElementById('pad-switch');
  var softKeys = document.getElementById('soft-keys');
  var printouts = document.getElementById('printouts');
  var form = document.getElementById('settings-form');

  function say(text, offerAgain) {
    noticeText.textContent = text;
    again.hidden = !offerAgain;
    notice.hidden = false;
  }

  // The largest 4:3 picture the stage holds: no scroll bars.
  function fit() {
    var stage = canvas.parentElement;
    var w = stage.clientWidth;
    var h = stage.clientHeight;
    var width = Math.min(w, Math.floor(h * 4 / 3));
    canvas.style.width = width + 'px';
    canvas.style.height = Math.floor(width * 3 / 4) + 'px';
  }
  window.addEventListener('resize', fit);

  // Settings: kept in the browser, handed to the program as its environment.
  var kSettings = 'vortan-settings';
  function readSettings() {
    try {
      return JSON.parse(localStorage.getItem(kSettings)) || {};
    } catch (e) {
      return {};
    }
  }
  var settings = readSettings();
  Array.prototype.forEach.call(form.elements, function (field) {
    if (settings[field.name] !== undefined) field.value = settings[field.name];
    field.addEventListener('change', function () {
      settings[field.name] = field.value;
      localStorage.setItem(kSettings, JSON.stringify(settings));
    });
  });
  function environment() {
    var env = {
      // The canvas takes the keys, so the page's own fields keep theirs.
      SDL_EMSCRIPTEN_KEYBOARD_ELEMENT: '#canvas',
      // Taps are the page's: a tap moves, paints or clicks as the pad says.
      SDL_TOUCH_MOUSE_EVENTS: '0',
      VORTAN_PAPER: settings.VORTAN_PAPER || 'letter',
      VORTAN_PRINTER: '/printouts/VORTAN.' + (settings.printout === 'png' ? 'png' : 'pdf')
    };
    if (settings.VORTAN_MOUSE) env.VORTAN_MOUSE = settings.VORTAN_MOUSE;
    return env;
  }

  // The browser's own meaning of these keys would reload the page, open its
  // help or leave the canvas.
  var kept = /^(F([1-9]|1[0-2])|Tab|Backspace|Escape)$/;
  window.addEventListener('keydown', function (e) {
    if (e.target === canvas && kept.test(e.key)) e.preventDefault();
  }, true);
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  // A finished printout: downloaded at once, and listed to download again.
  function printout(path) {
    var name = path.slice(path.lastIndexOf('/') + 1);
    var type = /\.pdf$/i.test(name) ? 'application/pdf' : /\.png$/i.test(name) ? 'image/png' :
      /\.svg$/i.test(name) ? 'image/svg+xml' : 'application/octet-stream';
    var url = URL.createObjectURL(new Blob([Module.vortanReadFile(path)], {type: type}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.textContent = name;
    var item = document.createElement('li');
    item.appendChild(link);
    item.appendChild(document.createTextNode(' ' + new Date().toLocaleTimeString()));
    printouts.insertBefore(item, printouts.firstChild);
    link.click();
  }

  // Picked designs, pictures and autos go into the designs folder as they are named.
  document.getElementById('open').addEventListener('change', function (e) {
    var files = Array.prototype.slice.call(e.target.files);
    e.target.value = '';
    Promise.all(files.map(function (file) {
      return file.arrayBuffer().then(function (buffer) {
        Module.vortanWriteFile(file.name, new Uint8Array(buffer));
      });
    })).then(function () {
      Module.vortanKeep();
      canvas.focus();
    });
  });

  // Touch: a tap moves the needle there, in paint mode it also paints, and a
  // long press is the right button.
  var press = null;
  var kLongPress = 500;
  function share(e) {
    var r = canvas.getBoundingClientRect();
    return [Math.round((e.clientX - r.left) * 10000 / r.width), Math.round((e.clientY - r.top) * 10000 / r.height)];
  }
  function tap(at, button) {
    if (!Module.calledRun) return;
    Module.ccall('vortan_page_tap', null, ['number', 'number', 'number'], [at[0], at[1], button]);
    if (Module.vortanWake) Module.vortanWake();
  }
  canvas.addEventListener('touchstart', function (e) { e.preventDefault(); }, {passive: false});
  canvas.addEventListener('pointerdown', function (e) {
    if (e.pointerType !== 'touch') return;
    var at = share(e);
    press = {at: at, timer: setTimeout(function () {
      tap(at, 3);
      press = null;
    }, kLongPress)};
  });
  canvas.addEventListener('pointerup', function (e) {
    if (e.pointerType !== 'touch' || !press) return;
    clearTimeout(press.timer);
    tap(press.at, VortanPad.mode() === 'paint' ? 1 : 0);
    press = null;
  });
  canvas.addEventListener('pointercancel', function () {
    if (press) clearTimeout(press.timer);
    press = null;
  });

  VortanPad.build(pad, softKeys);
  function showPad(on) {
    pad.hidden = !on;
    padSwitch.setAttribute('aria-pressed', on ? 'true' : 'false');
    fit();
  }
  padSwitch.addEventListener('click', function () { showPad(pad.hidden); });
  // A device without a keyboard: the pad from the start.
  showPad(window.matchMedia('(pointer: coarse)').matches);

  function start() {
    window.Module = {
      canvas: canvas,
      vortanSettings: environment(),
      vortanPrintout: printout,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onRuntimeInitialized: function () {
        canvas.focus();
      },
      vortanEnded: function () {
        Module.vortanKeep();
        say('VORTAN has ended.', true);
      },
      onAbort: function (what) {
        say('VORTAN stopped: ' + what, true);
      }
    };
    var script = document.createElement('script');
    script.src = 'vortan.js';
    document.body.appendChild(script);
    // What the program wrote last reaches IndexedDB before the tab goes.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && Module.calledRun) Module.vortanKeep();
    });
  }

  again.addEventListener('click', function () { location.reload(); });
  fit();

  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('no offline copy: ' + e); });
  }
  // One tab at a time works on the files; the lock is held while the tab lives.
  if (navigator.locks) {
    navigator.locks.request('vortan-files', {ifAvailable: true}, function (lock) {
      if (!lock) {
        say('VORTAN is open in another tab', false);
        return undefined;
      }
      start();
      return new Promise(function () {});
    });
  } else {
    start();
  }
})();
