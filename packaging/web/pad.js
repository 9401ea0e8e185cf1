// The on-screen key pad for tablets: the frame's keys, the cursor keys, the
// function keys, undo and redo, and the soft keyboard for letters and names.
'use strict';

var VortanPad = (function () {
  var S = 0x40000000; // SDL's key codes of keys without a character
  // label, then what the key sends: text, or an SDL key code with modifiers
  var keys = [
    ['7', {text: '7'}], ['8', {text: '8'}], ['9', {text: '9'}],
    ['4', {text: '4'}], ['5', {text: '5'}], ['6', {text: '6'}],
    ['1', {text: '1'}], ['2', {text: '2'}], ['3', {text: '3'}],
    ['0', {text: '0'}], ['+', {text: '+'}], ['/', {text: '/'}],
    ['\u2190', {code: S | 0x50}], ['\u2191', {code: S | 0x52}], ['\u2193', {code: S | 0x51}],
    ['\u2192', {code: S | 0x4f}],
    ['PgUp', {code: S | 0x4b}], ['PgDn', {code: S | 0x4e}], ['Home', {code: S | 0x4a}],
    ['End', {code: S | 0x4d}],
    ['Esc', {code: 27}], ['Enter', {code: 13}], ['\u232b', {code: 8}], ['Tab', {code: 9}],
    ['F', {text: 'F'}], ['B', {text: 'B'}], ['T', {text: 'T'}], ['E', {text: 'E'}],
    ['G', {text: 'G'}], ['Undo', {code: 122, mod: 0x40}], ['Redo', {code: 121, mod: 0x40}]
  ];
  for (var f = 1; f <= 10; f++) keys.push(['F' + f, {code: S | (0x39 + f)}]);

  var mode = 'move';

  function send(what) {
    if (!window.Module || !Module.calledRun) return;
    if (what.text !== undefined) {
      Module.ccall('vortan_page_text', null, ['string'], [what.text]);
    } else {
      Module.ccall('vortan_page_key', null, ['number', 'number'], [what.code, what.mod || 0]);
    }
    // The program may be waiting for input: it is there.
    if (Module.vortanWake) Module.vortanWake();
  }

  function button(label, onPress) {
    var b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    // The pad never takes the focus from the canvas or the soft keyboard.
    b.addEventListener('pointerdown', function (e) { e.preventDefault(); });
    b.addEventListener('click', onPress);
    return b;
  }

  function build(pad, softKeys) {
    keys.forEach(function (k) {
      pad.appendChild(button(k[0], function () { send(k[1]); }));
    });
    var paint = button('Move', function () {
      mode = mode === 'move' ? 'paint' : 'move';
      paint.textContent = mode === 'move' ? 'Move' : 'Paint';
      paint.classList.toggle('on', mode === 'paint');
    });
    paint.title = 'Whether a tap on the frame also paints';
    paint.id = 'pad-mode';
    pad.appendChild(paint);
    pad.appendChild(button('abc', function () { softKeys.focus(); }));
    // Letters typed on the soft keyboard go to the program one by one.
    softKeys.addEventListener('input', function () {
      var text = softKeys.value;
      softKeys.value = '';
      for (var i = 0; i < text.length; i++) send({text: text[i]});
    });
    softKeys.addEventListener('keydown', function (e) {
      var codes = {Enter: 13, Backspace: 8, Escape: 27, Tab: 9};
      if (codes[e.key] !== undefined) {
        e.preventDefault();
        send({code: codes[e.key]});
      }
    });
  }

  return {build: build, send: send, mode: function () { return mode; }};
})();
