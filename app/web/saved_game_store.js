// The saved game's store (engine/storage/web/browser_store.js) opens under the game's name, at once, beside
// the download of the game's code. Every build so far kept the player's game in the IndexedDB database of
// that name (and in localStorage under "fletchwold/"), so the name stays, or the saves would be lost.
Module.fwOpenStore("fletchwold");
