// The game's assets arrive as two packs (scripts/build-web makes them): the first holds what the first
// frame needs (sprites, fonts, the art catalogue) and is written into the file system before the game
// starts; the later one (the sounds) is fetched once the first frame is on screen, so it never delays
// it, and the game is told when its files are in place. A pack is a little-endian 32-bit length, a JSON
// list of [path, size] in that many bytes, then the files' bytes one after the other. The page starts
// the first pack's download (Module.fwFirstPack, a promise of its bytes) before this script even loads.
Module.fwUnpack = function (bytes) {
  var view = new DataView(bytes);
  var indexSize = view.getUint32(0, true);
  var index = JSON.parse(new TextDecoder().decode(new Uint8Array(bytes, 4, indexSize)));
  var at = 4 + indexSize;
  index.forEach(function (entry) {
    var path = entry[0], size = entry[1];
    FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
    FS.writeFile(path, new Uint8Array(bytes, at, size));
    at += size;
  });
  if (at != bytes.byteLength) throw new Error("the asset pack is damaged");
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency("fw-first-pack");
  Module.fwFirstPack.then(function (bytes) {
    Module.fwUnpack(bytes);
    // A tab that handed the game over while it loaded never starts it.
    if (!Module.fwHandedOver) removeRunDependency("fw-first-pack");
  }).catch(function (error) {
    abort("the game's files could not be loaded (" + error + ")");
  });
});

Module.fwLoadLaterPack = function (url) {
  return fetch(url).then(function (response) {
    if (!response.ok) throw new Error("HTTP " + response.status);
    return response.arrayBuffer();
  }).then(function (bytes) {
    Module.fwUnpack(bytes);
    Module.ccall("fw_late_assets_arrived", null, [], []);
  }).catch(function (error) {
    console.warn("Fletchwold: the sounds could not be loaded: " + error);
  });
};
