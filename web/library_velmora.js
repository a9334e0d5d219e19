// The browser's side of the game's platform layer (src/platform/web/page.h), linked into
// velmora.js. Quests live in IndexedDB through the file system's IDBFS mount; a rename into
// that directory (the last step of every save) returns only once the browser's storage holds
// the new file, and fails when it could not be stored, so the game reports a save as saved
// only when it is.
mergeInto(LibraryManager.library, {
  // Each function that sleeps does all its work in the function given to handleSleep: the
  // import is called again when the program resumes, and only handleSleep knows that.
  velmora_mount_quests__deps: ['$FS', '$IDBFS', '$Asyncify'],
  velmora_mount_quests: function(dirPtr) {
    return Asyncify.handleSleep(function(wakeUp) {
      var dir = UTF8ToString(dirPtr);
      Module.velmoraQuestDir = dir;
      Module.velmoraStorageOk = false;
      try { FS.mkdir(dir); } catch (e) {}
      if (typeof indexedDB === 'undefined') {
        wakeUp(1);
        return;
      }
      try {
        FS.mount(IDBFS, {}, dir);
      } catch (e) {
        wakeUp(1);
        return;
      }
      FS.syncfs(true, function(err) {
        Module.velmoraStorageOk = !err;
        wakeUp(err ? 1 : 0);
      });
    });
  },

  __syscall_rename__deps: ['$FS', '$SYSCALLS', '$Asyncify', '$PATH_FS'],
  __syscall_rename: function(oldpathPtr, newpathPtr) {
    return Asyncify.handleSleep(function(wakeUp) {
      var newpath;
      try {
        var oldpath = SYSCALLS.getStr(oldpathPtr);
        newpath = PATH_FS.resolve(SYSCALLS.getStr(newpathPtr));
        FS.rename(oldpath, newpath);
      } catch (e) {
        if (typeof FS === 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
        wakeUp(-e.errno);
        return;
      }
      var dir = Module.velmoraQuestDir;
      if (!dir || newpath.indexOf(dir + '/') !== 0) {
        wakeUp(0);
        return;
      }
      var hook = Module.velmoraBeforeStore;  // the tests' way to make the storage fail
      if (!Module.velmoraStorageOk || (hook && hook(newpath) === false)) {
        wakeUp(-{{{ cDefine('EIO') }}});
        return;
      }
      FS.syncfs(false, function(err) {
        if (Module.velmoraStored) Module.velmoraStored(newpath, !err);
        wakeUp(err ? -{{{ cDefine('EIO') }}} : 0);
      });
    });
  },

  // Sleeps until `ms` have passed or `arm`'s waker is called, whichever is first.
  $velmoraSleep__deps: ['$Asyncify'],
  $velmoraSleep: function(ms, arm) {
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var timer = 0;
      function go() {
        if (done) return;
        done = true;
        clearTimeout(timer);
        Module.velmoraWake = null;
        wakeUp();
      }
      timer = setTimeout(go, ms);
      arm(go);
    });
  },

  velmora_wait__deps: ['$velmoraSleep'],
  velmora_wait: function(ms) {
    // An input event wakes the loop once the event has been queued for it.
    return velmoraSleep(ms, function(go) {
      Module.velmoraWake = function() { setTimeout(go, 0); };
    });
  },

  velmora_next_frame__deps: ['$velmoraSleep'],
  velmora_next_frame: function() {
    // A hidden page has no refresh: then the game goes on ten frames a second.
    return velmoraSleep(100, function(go) { requestAnimationFrame(go); });
  },

  velmora_took_events: function() {
    // Every key the page has counted so far is in the game (web/page.js counts them as they
    // come): the tests know by this when a key they pressed has reached it.
    Module.velmoraKeysTaken = Module.velmoraKeysGiven || 0;
  },

  velmora_fit_factor: function() {
    var stage = document.getElementById('stage');
    var ratio = window.devicePixelRatio || 1;
    var w = stage ? stage.clientWidth : window.innerWidth;
    var h = stage ? stage.clientHeight : window.innerHeight;
    var f = Math.floor(Math.min(w * ratio / 640, h * ratio / 480));
    return Math.max(1, Math.min(16, f || 1));
  },

  velmora_fit_canvas: function(factor) {
    var canvas = Module.canvas;
    var ratio = window.devicePixelRatio || 1;
    canvas.style.width = (640 * factor / ratio) + 'px';
    canvas.style.height = (480 * factor / ratio) + 'px';
    Module.velmoraFactor = factor;
  },

  velmora_set_favicon: function(rgba, size) {
    var c = document.createElement('canvas');
    c.width = size;
    c.height = size;
    var ctx = c.getContext('2d');
    var image = ctx.createImageData(size, size);
    image.data.set(HEAPU8.subarray(rgba, rgba + size * size * 4));
    ctx.putImageData(image, 0, 0);
    var link = document.querySelector('link[rel="icon"]') || document.createElement('link');
    link.rel = 'icon';
    link.type = 'image/png';
    link.href = c.toDataURL('image/png');
    document.head.appendChild(link);
  },

  velmora_first_frame: function() {
    if (Module.velmoraFirstFrame) Module.velmoraFirstFrame();
  },

  velmora_toggle_fullscreen: function() {
    if (Module.velmoraToggleFullscreen) Module.velmoraToggleFullscreen();
  },

  velmora_ended: function() {
    if (Module.velmoraEnded) Module.velmoraEnded();
  },
});
