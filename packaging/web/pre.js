// Runs inside the program's module before main: the home folder comes from
// IndexedDB, the designs folder is the working folder, and the page's
// settings become the program's environment.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var home = '/home/web_user';
  FS.mkdirTree(home);
  FS.mount(IDBFS, {}, home);
  FS.mkdirTree('/printouts');
  var settings = Module.vortanSettings || {};
  for (var name in settings) ENV[name] = settings[name];
  ENV.HOME = home;
  addRunDependency('vortan-home');
  FS.syncfs(true, function (err) {
    if (err) console.error('VORTAN: the kept files could not be read: ' + err);
    // Designs and autos in ~/VORTAN; the state folder stays beside it
    // under ~/.local/state, never among the designs.
    FS.mkdirTree(home + '/VORTAN');
    FS.chdir(home + '/VORTAN');
    removeRunDependency('vortan-home');
  });
});

// Writes made by the page itself (picked files) reach IndexedDB too.
Module.vortanKeep = function (done) {
  FS.syncfs(false, function (err) {
    if (done) done(err);
  });
};
Module.vortanWriteFile = function (name, bytes) {
  FS.writeFile(FS.cwd() + '/' + name, bytes);
};
Module.vortanReadFile = function (path) {
  return FS.readFile(path);
};
Module.vortanFiles = function () {
  return FS.readdir(FS.cwd()).filter(function (n) { return n !== '.' && n !== '..'; });
};

// The program's end. main first gives way to a wait, and emscripten takes
// that for its return (quit is called, which is no end); the real return
// comes from a resumed wait, where Asyncify tells it and nothing else does.
Module.quit = function (status, toThrow) {
  var ended = function () {
    if (Module.vortanEnded) Module.vortanEnded();
  };
  if (!Asyncify.currData) {
    ended();
  } else if (!Module.vortanWatching) {
    Module.vortanWatching = true;
    Asyncify.whenDone().then(ended, ended);
  }
  throw toThrow;
};
