// The game's data folder (the store's purchase journal, the analytics log, the notification schedule,
// the remote configuration) is kept in the browser's IndexedDB: the folder is read in before the game
// starts, and written back each time the game pauses or quits (Module.fwStoreDataFolder, called by the
// game right after it saved). The saved game itself is in localStorage, written at once.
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
  });
  Module.fwStoreDataFolder = function () {
    FS.syncfs(false, function (error) {
      if (error) console.warn("Fletchwold: the data folder could not be kept: " + error);
    });
  };
});
