// The page's side of fw::BrowserKeyValueStore: every entry in memory (Module.fwStore.items, read before
// the game starts) and each change written through to IndexedDB, one transaction per turn of the event
// loop with strict durability, so a save is on disk (not in a write-back buffer) moments after it is made.
// A browser without a usable IndexedDB keeps the entries in localStorage instead; one that refuses both
// keeps nothing ("none"), and the page tells the player. A game saved in localStorage by an earlier build is
// carried over into IndexedDB once (the marker in the "meta" store), then removed from localStorage.
// Module.fwStore.writable is cleared when another tab takes the game over: from then on this page writes
// nothing, so a stale game never overwrites a newer one.
//
// The page opens the store under its own name with Module.fwOpenStore(name) before the game starts (the
// sooner the better: opening runs beside the download of the game's code): the name is the IndexedDB
// database's and, followed by "/", the prefix of the entries in localStorage. Without it the store stays
// closed.
Module.fwOpenStore = function (name) {
  var prefix = name + "/";
  var store = {
    items: new Map(),
    kind: "none",
    writable: true,
    pendingWrites: 0,
    idleCallbacks: []
  };
  var db = null;
  var batch = null;

  function localStorageItems() {
    var found = new Map();
    var storage = window.localStorage;
    for (var i = 0; i < storage.length; ++i) {
      var key = storage.key(i);
      if (key != null && key.startsWith(prefix)) found.set(key.substring(prefix.length), storage.getItem(key));
    }
    return found;
  }

  function useLocalStorage() {
    try {
      var probe = prefix + ".probe";
      window.localStorage.setItem(probe, "1");
      window.localStorage.removeItem(probe);
      store.items = localStorageItems();
      store.kind = "localStorage";
    } catch (e) {
      store.kind = "none";
    }
  }

  function settled() {
    if (--store.pendingWrites > 0) return;
    var callbacks = store.idleCallbacks;
    store.idleCallbacks = [];
    callbacks.forEach(function (callback) { callback(); });
  }

  // One transaction gathers every change of the current turn: the keys of one save land together.
  function write(key, value) {
    if (!batch) {
      batch = db.transaction("items", "readwrite", { durability: "strict" });
      ++store.pendingWrites;
      var done = batch;
      done.oncomplete = settled;
      done.onerror = done.onabort = function () {
        console.warn(name + ": a save could not be written: " + (done.error || "aborted"));
        settled();
      };
      Promise.resolve().then(function () { if (batch == done) batch = null; });
    }
    var items = batch.objectStore("items");
    if (value == null) items.delete(key);
    else items.put(value, key);
  }

  // Carries a localStorage save over once, unless IndexedDB holds the game already.
  function carryOver(found, onDone) {
    var old;
    try {
      old = localStorageItems();
    } catch (e) {
      old = new Map();
    }
    var tx = db.transaction(["items", "meta"], "readwrite", { durability: "strict" });
    var moved = [];
    old.forEach(function (value, key) {
      if (found.has(key)) return;
      tx.objectStore("items").put(value, key);
      found.set(key, value);
      moved.push(key);
    });
    tx.objectStore("meta").put(true, "carriedOverLocalStorage");
    tx.oncomplete = function () {
      try {
        old.forEach(function (value, key) { window.localStorage.removeItem(prefix + key); });
      } catch (e) {}
      if (moved.length) console.log(name + ": carried " + moved.length + " saved entries over from localStorage");
      onDone();
    };
    tx.onerror = tx.onabort = function () { onDone(); };
  }

  function readAll(onDone) {
    var tx = db.transaction(["items", "meta"], "readonly");
    var found = new Map();
    var carried = false;
    tx.objectStore("items").openCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (!cursor) return;
      found.set(String(cursor.key), String(cursor.value));
      cursor.continue();
    };
    tx.objectStore("meta").get("carriedOverLocalStorage").onsuccess = function (event) {
      carried = !!event.target.result;
    };
    tx.oncomplete = function () {
      var finish = function () {
        store.items = found;
        store.kind = "indexedDB";
        onDone();
      };
      if (carried) finish();
      else carryOver(found, finish);
    };
    tx.onerror = tx.onabort = function () {
      useLocalStorage();
      onDone();
    };
  }

  store.ready = new Promise(function (resolve) {
    var request;
    try {
      request = indexedDB.open(name, 1);
    } catch (e) {
      useLocalStorage();
      resolve();
      return;
    }
    request.onupgradeneeded = function () {
      request.result.createObjectStore("items");
      request.result.createObjectStore("meta");
    };
    request.onsuccess = function () {
      db = request.result;
      // A newer page of the game wants another version: let it, and keep nothing more here.
      db.onversionchange = function () {
        store.writable = false;
        db.close();
      };
      readAll(resolve);
    };
    request.onerror = function (event) {
      event.preventDefault();
      useLocalStorage();
      resolve();
    };
    request.onblocked = function () {
      console.warn(name + ": the store waits for another page of the game to close");
    };
  });

  store.set = function (key, value) {
    if (!store.writable || store.kind == "none") return false;
    try {
      if (store.kind == "indexedDB") write(key, value);
      else if (value == null) window.localStorage.removeItem(prefix + key);
      else window.localStorage.setItem(prefix + key, value);
    } catch (e) {
      console.warn(name + ": a save could not be written: " + e);
      return false;
    }
    if (value == null) store.items.delete(key);
    else store.items.set(key, value);
    return true;
  };

  // Calls back once every write made so far is on disk (at once when none is under way).
  store.whenWritten = function (callback) {
    if (store.pendingWrites == 0) callback();
    else store.idleCallbacks.push(callback);
  };

  Module.fwStore = store;
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (!Module.fwStore) return;
  addRunDependency("fw-store");
  Module.fwStore.ready.then(function () { removeRunDependency("fw-store"); });
});
