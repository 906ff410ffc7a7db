// The game's data folder (the store's purchase journal, the analytics log, the notification schedule,
// the remote configuration) is kept in the browser's IndexedDB: the folder is read in before the game
// starts and written back every two seconds and whenever the page hides or closes
// (Module.fwStoreDataFolder, which the game calls right after it saved). Writing back is asynchronous,
// so a page that closes may not finish its last one: the timer keeps that loss to the last moments.
// The saved game itself is in localStorage, written at once.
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
    setInterval(function () { Module.fwStoreDataFolder(); }, 2000);
  });

  // One write-back at a time; a request during one runs once it is done.
  var writing = false, again = false;
  Module.fwStoreDataFolder = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn("Fletchwold: the data folder could not be kept: " + error);
      writing = false;
      if (again) {
        again = false;
        Module.fwStoreDataFolder();
      }
    });
  };
});
