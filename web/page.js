// The page around the game's canvas: loading and errors, keyboard focus, full screen, the
// quest files' download and upload. The game itself is velmora.js (src/platform/web/).
'use strict';

(function() {
  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var statusBox = document.getElementById('status');
  var overlay = document.getElementById('overlay');
  var message = document.getElementById('message');
  var slot = document.getElementById('slot');
  var uploadFile = document.getElementById('upload-file');
  var started = false;
  var failed = false;

  function say(text, bad) {
    message.textContent = text;
    message.className = bad ? 'bad' : '';
  }
  function fail(text) {
    failed = true;
    statusBox.textContent = text;
    window.velmoraErrors.push(text);
  }
  window.velmoraErrors = [];

  // --- the game's module ----------------------------------------------------------------------
  var Module = window.Module = {
    canvas: canvas,
    print: function(text) { console.log(text); },
    printErr: function(text) {
      console.warn(text);
      // The platform layer says what is wrong on its error stream before it gives up.
      if (/^velmora: /.test(text) && !started) statusBox.textContent = text.replace(/^velmora: /, '');
    },
    onAbort: function(what) { fail('VELMORA stopped: ' + what + ' (reload the page to start again)'); },
    velmoraFirstFrame: function() {
      started = true;
      window.velmoraFirstFrameMs = performance.now();
      statusBox.textContent = '';
      focusGame();
    },
    velmoraEnded: function() {
      Module.velmoraGameEnded = true;
      statusBox.textContent = 'The game has ended. Reload the page to play again.';
    },
    velmoraToggleFullscreen: toggleFullscreen,
  };
  window.addEventListener('error', function(e) { fail('VELMORA stopped: ' + e.message); });

  // --- keyboard focus and the click to play -------------------------------------------------------
  function focusGame() {
    window.focus();
    canvas.focus({preventScroll: true});
    overlay.hidden = document.hasFocus();
  }
  overlay.addEventListener('click', function() {
    overlay.hidden = true;
    focusGame();
  });
  stage.addEventListener('mousedown', function() { focusGame(); });
  window.addEventListener('blur', function() { if (started && !failed) overlay.hidden = false; });
  window.addEventListener('focus', function() { overlay.hidden = true; });

  // --- full screen ------------------------------------------------------------------------------
  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(function(e) { say('full screen refused: ' + e.message, true); });
    }
  }
  document.getElementById('fullscreen').addEventListener('click', function() {
    toggleFullscreen();
    this.blur();
    focusGame();
  });

  // Keys the page keeps from the game: F11 and Alt+Enter (full screen, done here because the
  // browser grants it only while the key is being handled), F12 and F5 for the browser, and
  // every key typed into the page's own controls. Every other key wakes the game's loop, and
  // is counted: once the loop has taken its events, velmoraKeysTaken reaches the count.
  function wake() { if (Module.velmoraWake) Module.velmoraWake(); }
  function giveKey() {
    Module.velmoraKeysGiven = (Module.velmoraKeysGiven || 0) + 1;
    wake();
  }
  window.addEventListener('keydown', function(e) {
    if (e.key === 'F11' || (e.key === 'Enter' && e.altKey)) {
      e.preventDefault();
      e.stopImmediatePropagation();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (e.key === 'F12' || e.key === 'F5' || (e.ctrlKey && (e.key === 'r' || e.key === 'R'))) {
      e.stopImmediatePropagation();
      return;
    }
    if (e.target && e.target.tagName === 'SELECT') {
      e.stopImmediatePropagation();
      return;
    }
    giveKey();
  }, true);
  window.addEventListener('keyup', giveKey, true);
  ['gamepadconnected', 'gamepaddisconnected', 'resize', 'focus', 'blur'].forEach(function(type) {
    window.addEventListener(type, wake);
  });
  document.addEventListener('fullscreenchange', wake);
  document.addEventListener('visibilitychange', wake);

  // --- the quest files --------------------------------------------------------------------------
  function questPath() { return (Module.velmoraQuestDir || '/quests') + '/' + slot.value; }
  function questExists() {
    try {
      return Module.FS.analyzePath(questPath()).exists;
    } catch (e) {
      return false;
    }
  }
  document.getElementById('download').addEventListener('click', function() {
    this.blur();
    if (!started || !questExists()) {
      say(slot.value + ' has not been saved in this browser', true);
      return;
    }
    var bytes = Module.FS.readFile(questPath());
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    var a = document.createElement('a');
    a.href = url;
    a.download = slot.value;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
    say(slot.value + ' downloaded');
    focusGame();
  });
  document.getElementById('upload').addEventListener('click', function() {
    this.blur();
    if (!started) return;
    uploadFile.value = '';
    uploadFile.click();
  });
  // The file is stored under the chosen name as it is; the game's own loader reads it when the
  // quest is opened from its menu and refuses a damaged one there.
  uploadFile.addEventListener('change', function() {
    var file = uploadFile.files[0];
    if (!file) return;
    if (file.size > 65536) {
      say(file.name + ' is not a quest file (too large)', true);
      return;
    }
    var name = slot.value;
    if (questExists() && !window.confirm('Replace ' + name + ' in this browser with ' + file.name + '?')) return;
    file.arrayBuffer().then(function(buffer) {
      var path = questPath();
      var temp = path + '.upload';
      Module.FS.writeFile(temp, new Uint8Array(buffer));
      Module.FS.rename(temp, path);
      if (!Module.velmoraStorageOk) {
        say(name + ' is here until the page closes: this browser keeps no storage for the page', true);
        return;
      }
      Module.FS.syncfs(false, function(err) {
        if (err) say(name + ' could not be stored in this browser', true);
        else say(name + ' stored: open it from the game\'s menu');
        focusGame();
      });
    }, function() { say(file.name + ' could not be read', true); });
  });
})();
