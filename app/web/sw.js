// The game offline: every file of this build is kept in one cache when the service worker installs, and
// served from there first, so a second visit starts at once, with or without a connection. The build's
// files have content-hashed names (scripts/build-web fills in the list and the version), so a new build
// is a new worker with its own cache; the old cache goes when the new worker takes over.
var VERSION = "@VERSION@";
var FILES = @PRECACHE@;
var CACHE = "fletchwold-" + VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf("fletchwold-") == 0 && name != CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method != "GET") return;
  var url = new URL(event.request.url);
  if (url.origin != self.location.origin) return;
  // The page itself is asked for as "./" or "./index.html"; both are the cached index.html.
  var key = event.request.mode == "navigate" ? new URL("./", self.location).href : event.request.url;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key, { ignoreSearch: event.request.mode == "navigate" }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
