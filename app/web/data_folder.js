// The game's data folder (the store's purchase journal, the analytics log, the notification schedule,
// the remote configuration) is kept in the browser's IndexedDB: the folder is read in before the game
// starts and written back every two seconds and whenever the page hides or closes
// (Module.fwStoreDataFolder, which the game calls right after it saved; its callback, if any, runs once
// what is there now is written). Writing back is asynchronous, so a page that closes may not finish its
// last one: the timer keeps that loss to the last moments. The saved game itself is in the store
// (engine/storage/web/browser_store.js), written at once. A tab that hands the game over to another
// writes the folder back one last time (Module.fwCloseDataFolder; not at all when the other tab had to
// take the game from it) and never again, so its stale files never overwrite the other tab's.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var root = "/data";
  ENV.XDG_DATA_HOME = root;  // the game's data folder is $XDG_DATA_HOME/fletchwold
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  addRunDependency("fw-data-folder");
  FS.syncfs(true, function (error) {
    if (error) console.warn("Fletchwold: the data folder could not be read back: " + error);
    removeRunDependency("fw-data-folder");
    setInterval(function () { Module.fwStoreDataFolder(null); }, 2000);
  });

  // One write-back at a time; a request during one runs once it is done, with the callbacks that
  // waited for it.
  var writing = false, again = false, waiting = [], closed = false;
  function writeBack() {
    writing = true;
    var callbacks = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      if (error) console.warn("Fletchwold: the data folder could not be kept: " + error);
      writing = false;
      callbacks.forEach(function (callback) { callback(); });
      if (again) {
        again = false;
        writeBack();
      }
    });
  }
  Module.fwStoreDataFolder = function (done) {
    if (closed) {
      if (done) done();
      return;
    }
    if (done) waiting.push(done);
    if (writing) again = true;
    else writeBack();
  };
  // The last write-back, when `writeLast`, then none ever again.
  Module.fwCloseDataFolder = function (done, writeLast) {
    if (writeLast) Module.fwStoreDataFolder(done);
    else if (done) done();
    closed = true;
  };
});
