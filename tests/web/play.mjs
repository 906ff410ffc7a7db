// Plays the browser build (build-web/, served by scripts/serve-web) in Debian's headless Chromium as
// players use it: a phone held sideways wins the tutorial with real touch drags, the spin and the result
// show, and a reload continues from the saved game; the first load over a throttled network; a browser
// killed a second after a save; a first load held upright for a minute; two tabs; a second visit offline;
// blocked storage and a browser without the WebAssembly the game needs; letterboxed tablets and desktops;
// the frame's work during the arrow rain. Screenshots go to tests/web/screenshots/. Exits non-zero when a
// check fails.
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { attach, launch, launchKillable, openPage, serve, temporaryProfile } from "./browser.mjs";
import { aimAndShoot, livingEnemy } from "./game.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");
const site = path.resolve(process.env.FW_WEB_DIR || path.join(root, "build-web"));
const shots = path.join(here, "screenshots");

// A phone held sideways: 780 x 360 CSS pixels at 3 device pixels each, a 2340 x 1080 screen.
const phone = { width: 780, height: 360, scale: 3 };
const upright = { width: phone.height, height: phone.width, scale: phone.scale };
// The network of the first load: 20 Mbit/s down, 40 ms round trip.
const throttled = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 };
const limits = { firstFrameMs: 1500, firstFrameBytes: 1.5e6, medianFrameMs: 8, minimumTextPx: 11 };

const results = [];
function check(name, ok, detail) {
  results.push({ name, ok, detail });
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ` (${detail})` : ""}`);
}

async function started(game, seconds = 20) {
  await game.until("the first frame", () => game.eval(() => !!(window.Module && Module.fwFirstFrameAt > 0)), seconds);
}
async function inBattle(game, seconds = 15) {
  await game.until("the battle", async () => (await game.scene()) === "Play" && (await game.status()) === "PLAY", seconds);
}
async function stored(game) {
  return (await game.query("stored Fletchwold")).value || "";
}
// Two stored games are the same game when they differ at most in the moment every start stamps (the
// daily reward's check), which a game saves within a second of starting.
const dailyStamp = /<DailyRewardLastTime>[^<]*<\/DailyRewardLastTime>/;
const sameGame = (a, b) => !!a && !!b && a.replace(dailyStamp, "") === b.replace(dailyStamp, "");
// Counts the writes the page's store is asked for and takes from now on (window.fwWrites).
const countWrites = (game) => game.eval(() => {
  const set = Module.fwStore.set;
  window.fwWrites = { tried: 0, taken: 0 };
  Module.fwStore.set = (key, value) => {
    const taken = set(key, value);
    window.fwWrites.tried += 1;
    if (taken) window.fwWrites.taken += 1;
    return taken;
  };
});
const canvasSize = (game) => game.eval(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
const shown = (game, id) => game.eval((i) => getComputedStyle(document.getElementById(i)).display !== "none" && !document.getElementById(i).hidden, id);

// Hides or shows the page as the phone's home button or another tab would.
function setHidden(game, hidden) {
  return game.eval((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// --- the first load over a throttled network: bytes and time to the first frame -------------------------
async function firstLoad(browser, url) {
  const { context, page, cdp, game } = await openPage(browser, phone);
  const undecoded = [];
  page.on("console", (message) => {
    if (/cannot decode/.test(message.text())) undecoded.push(message.text());
  });
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", throttled);
  const encodings = new Map();
  cdp.on("Network.responseReceived", (e) => {
    const h = e.response.headers;
    encodings.set(e.requestId, [e.response.url, h["content-encoding"] || h["Content-Encoding"], h["cache-control"] || h["Cache-Control"]]);
  });
  await page.goto(url);
  await started(game);
  const firstFrameMs = await game.eval(() => Module.fwFirstFrameAt);
  // What crossed the network (headers and compressed bodies) for everything finished before the first frame.
  const before = await game.eval(() => performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
    .filter((e) => e.responseEnd <= Module.fwFirstFrameAt).reduce((sum, e) => sum + e.transferSize, 0));
  check("the first load sends at most 1.5 MB before the first frame", before <= limits.firstFrameBytes,
    `${(before / 1e6).toFixed(2)} MB over the network before the first frame`);
  check("the first frame comes within 1.5 s at 20 Mbit/s and 40 ms", firstFrameMs <= limits.firstFrameMs,
    `first frame ${firstFrameMs.toFixed(0)} ms after navigation`);
  const sent = [...encodings.values()];
  const big = sent.filter(([u]) => /\.(wasm|js|pack)$/.test(u));
  check("the server sends the big files gzipped, the hashed ones to be kept for good",
    big.length >= 3 && big.every(([u, enc, cache]) => enc === "gzip" && /immutable/.test(cache || "") === /\.[0-9a-f]{10}\./.test(u)),
    big.map(([u, enc, cache]) => `${path.basename(u)} ${enc} ${cache}`).join("; "));
  // The sounds come after the first frame, then the music the menu or battle asked for plays.
  const arrived = await game.until("the sounds", () => game.eval(() => {
    try { return FS.readdir("/assets/Audios").includes("fight.ogg"); } catch (e) { return false; }
  }), 20).catch(() => false);
  const music = await game.until("the music", async () => {
    const source = (await game.query("inspect AudioController")).components.AudioSource;
    return source && source.isPlaying && source.clip ? source.clip : null;
  }, 10).catch(() => null);
  check("the sounds arrive after the first frame, and the music asked for before then plays", arrived && !!music && !undecoded.length,
    `music ${music}${undecoded.length ? `; ${undecoded[0]}` : ""}`);
  await context.close();
  return { firstFrameMs, before };
}

// --- the tutorial, won with the finger; the reload continues from the save ------------------------------
async function tutorial(browser, url) {
  const { context, page, game, errors } = await openPage(browser, phone);
  await page.goto(url);
  await started(game);
  const canvas = await canvasSize(game);
  check("the canvas fills the landscape phone", !(await shown(game, "turn")) && canvas[0] === 2340 && canvas[1] === 1080, canvas.join("x"));
  const blocked = await game.eval(() => getComputedStyle(document.getElementById("canvas")).touchAction);
  check("the browser's own gestures are off on the canvas", blocked === "none", `touch-action ${blocked}`);

  await inBattle(game);
  const hand = await game.until("the tutorial hand", () => game.visible("TutGroup"), 5);
  check("the tutorial battle starts with its hand", !!hand);
  // Headless Chromium lets any page sound; a phone keeps the sound suspended until the first touch.
  const audioBefore = await game.eval(async () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return "none";
    await audio.suspend();
    return audio.state;
  });
  await game.screenshot(shots, "02-tutorial");

  const o = await game.query("world2screen -1 -1");
  const pressAt = { x: o.x, y: o.y };
  let shotsFired = 0;
  for (let round = 0; round < 12 && (await game.status()) === "PLAY"; ++round) {
    const enemy = await game.until("a standing enemy", async () => ((await game.status()) !== "PLAY" ? "done" : livingEnemy(game)), 20);
    if (enemy === "done") break;
    const { aimed } = await aimAndShoot(game, enemy, pressAt, shotsFired === 0, check);
    if (shotsFired === 0) {
      check("the first press hides the tutorial hand", !(await game.visible("TutGroup")));
      const dots = await game.visible("Dots[5]");
      check("the drag shows the flight's dots", !!dots && aimed.IsDown, `strength ${aimed.Strength.toFixed(1)}`);
      await game.screenshot(shots, "03-aiming");
      const audioAfter = await game.eval(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
      check("sound resumes at the first touch", audioBefore === "suspended" && audioAfter === "running", `audio ${audioBefore} before the touch, ${audioAfter} after`);
    }
    await game.touch("touchEnd", []);
    ++shotsFired;
    if (shotsFired === 1) await game.screenshot(shots, "04-shot");
    await page.waitForTimeout(1500);
  }
  const match = (await game.query("inspect PlayController")).components.PlayController;
  check("the tutorial battle is won by the drags", match.GameStatus === "GAMEOVER" && match.IsWin === true,
    `${shotsFired} shots, ${match.EnemyDestroy} enemies down, head shots ${match.HeadShots}, IsWin ${match.IsWin}`);
  await game.screenshot(shots, "05-victory");

  const spin = await game.until("the lucky spin", () => game.visible("DialogSpin"), 10).catch(() => null);
  check("the lucky spin shows after the victory", !!spin);
  if (spin) {
    await game.screenshot(shots, "06-spin");
    await game.tap("DialogSpin/ButtonSpin");
    const close = await game.until("the spin to stop", () => game.visible("DialogSpin/ButtonClose"), 15).catch(() => null);
    check("the wheel spins and stops", !!close);
    await game.screenshot(shots, "07-spin-stopped");
    if (close) await game.tap("DialogSpin/ButtonClose");
  }
  const result = await game.until("the result", () => game.visible("DialogGameOver"), 10).catch(() => null);
  check("the result shows after the spin", !!result);
  if (result) {
    await page.waitForTimeout(2500);  // the pay's coins fly home
    await game.screenshot(shots, "08-result");
  }

  const savedBefore = await stored(game);
  await page.reload();
  await started(game);
  const sceneAfter = await game.until("a scene after the reload", async () => {
    const s = await game.query("scene");
    return s.ok && !s.switching && s.scene !== "Load" ? s.scene : null;
  }, 15);
  const saved = await stored(game);
  const log = await game.eval(() => {
    try {
      return FS.readFile("/data/fletchwold/analytics.jsonl", { encoding: "utf8" });
    } catch (e) {
      return "";
    }
  });
  check("the data folder's files survive the reload", log.includes("pass_tutorial"), `analytics log of ${log.split("\n").filter(Boolean).length} lines`);
  check("the reload continues where the game was saved", sceneAfter === "Main" && saved.includes("<IsTutorial>false</IsTutorial>"),
    `scene ${sceneAfter}; stored before the reload: tutorial ${savedBefore.includes("<IsTutorial>false</IsTutorial>") ? "passed" : "pending"}`);
  await page.waitForTimeout(1000);
  await game.screenshot(shots, "09-after-reload");
  await smallestText(game, "the main menu");
  check("no script errors in the page", errors.length === 0, errors.slice(0, 3).join(" | "));
  await context.close();
  return saved;
}

// The smallest text on screen in CSS pixels: a text's font size is in canvas units, and a landscape
// canvas is 1280 units tall.
async function smallestText(game, where) {
  const css = await game.eval(() => document.getElementById("canvas").clientHeight);
  const texts = await game.eval(() => {
    const found = [];
    const walk = (node, pathSoFar) => {
      const here = pathSoFar ? `${pathSoFar}/${node.name}` : node.name;
      if (node.active) {
        const answer = JSON.parse(Module.ccall("fw_query", "string", ["string"], [`inspect ${here}`]));
        const text = answer.ok && answer.components && answer.components.Text;
        const seen = JSON.parse(Module.ccall("fw_query", "string", ["string"], [`get ${here}`]));
        if (text && seen.visible && String(text.text || "").trim()) found.push({ path: here, size: text.fontSize, text: text.text });
        (node.children || []).forEach((child) => walk(child, here));
      }
    };
    const tree = JSON.parse(Module.ccall("fw_query", "string", ["string"], ["tree"])).tree;
    (Array.isArray(tree) ? tree : [tree]).forEach((node) => walk(node, ""));
    return found;
  });
  const perUnit = css / 1280;
  const small = texts.filter((t) => t.size * perUnit < limits.minimumTextPx).sort((a, b) => a.size - b.size);
  const smallest = texts.length ? Math.min(...texts.map((t) => t.size)) * perUnit : NaN;
  check(`the smallest text of ${where} is at least 11 CSS px on the phone`, small.length === 0,
    `smallest ${smallest.toFixed(1)} px of ${texts.length} texts; below 11: ${small.slice(0, 12).map((t) => `${t.path.split("/").pop()} "${String(t.text).slice(0, 16)}" ${(t.size * perUnit).toFixed(1)}`).join(", ")}`);
}

// --- a browser killed a second after a save --------------------------------------------------------------
async function killedAfterSave(url) {
  const profile = temporaryProfile();
  try {
    let chromium = await launchKillable(profile);
    let context = chromium.browser.contexts()[0];
    let { page, game } = await attach(context, await context.newPage());
    await page.goto(url);
    await started(game);
    await inBattle(game);
    // The battle's start has stored the game already, so the save on hiding writes the same document:
    // what shows that it was made is the write itself.
    await countWrites(game);
    await setHidden(game, true);  // hiding saves at once
    const saved = await stored(game);
    const writes = await game.eval(() => window.fwWrites);
    await page.waitForTimeout(1000);
    await chromium.kill();

    chromium = await launchKillable(profile);
    context = chromium.browser.contexts()[0];
    ({ page, game } = await attach(context, await context.newPage()));
    await page.goto(url);
    await started(game);
    const after = await stored(game);
    check("a save survives a browser killed one second later", writes.taken > 0 && sameGame(after, saved),
      `${writes.taken} writes taken on hiding; the stored game ${sameGame(after, saved) ? "is the one saved on hiding" : "is another one"}`);
    await chromium.kill();
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// --- a first load held upright for a minute; turning upright in a battle pauses it -----------------------
async function heldUpright(browser, url) {
  {
    const { context, page, game } = await openPage(browser, upright);
    await page.goto(url);
    await game.until("the game", () => game.eval(() => !!(window.Module && Module.calledRun)), 20);
    check("an upright phone is asked to turn", await shown(game, "turn"));
    await page.screenshot({ path: path.join(shots, "01-upright-turn-the-phone.png"), scale: "css" });
    await page.waitForTimeout(60000);
    const framesUpright = await game.eval(() => (Module.fwFrameWork || []).length);
    await page.setViewportSize({ width: phone.width, height: phone.height });
    await started(game);
    await inBattle(game);
    await page.waitForTimeout(3000);
    const archer = (await game.query("inspect Player")).components.Player;
    const canvas = await canvasSize(game);
    const centre = await game.query("world2screen 0 0");
    check("a first load held upright a minute waits, and the archer is unhurt after the turn",
      framesUpright === 0 && archer.CurrentHearth === archer.MaxHearth && !archer.IsDead,
      `${framesUpright} frames while upright; archer ${archer.CurrentHearth}/${archer.MaxHearth}`);
    check("after the turn the battle fills the screen", canvas[0] === 2340 && canvas[1] === 1080 && centre.x === 1170 && centre.y === 540,
      `canvas ${canvas.join("x")}, the field's centre at ${centre.x},${centre.y}`);
    await game.screenshot(shots, "11-turned-after-a-minute");
    await context.close();
  }
  {
    const { context, page, game } = await openPage(browser, phone);
    await page.goto(url);
    await started(game);
    await inBattle(game);
    await page.waitForTimeout(1500);  // the battle screen's bars slide in first
    await page.setViewportSize({ width: upright.width, height: upright.height });
    await game.frames(3);
    const frames = await game.eval(() => Module.fwFrameWork.length);
    await page.waitForTimeout(1000);
    const framesLater = await game.eval(() => Module.fwFrameWork.length);
    const status = await game.status();
    await page.setViewportSize({ width: phone.width, height: phone.height });
    await page.waitForTimeout(800);
    const pause = await game.visible("DialogPause");
    const canvas = await canvasSize(game);
    const centre = await game.query("world2screen 0 0");
    check("turning upright in a battle pauses it as the pause button does, and no frame runs",
      status === "PAUSE" && framesLater === frames && !!pause, `status ${status}, ${framesLater - frames} frames while upright, pause dialog ${pause ? "shown" : "not shown"}`);
    check("after turning back the battle fills the screen again", canvas[0] === 2340 && canvas[1] === 1080 && centre.x === 1170 && centre.y === 540,
      `canvas ${canvas.join("x")}, the field's centre at ${centre.x},${centre.y}`);
    await game.screenshot(shots, "12-turned-back-paused");
    await context.close();
  }
}

// The saved game as IndexedDB holds it, read in the page.
const readStoredGame = () => new Promise((resolve) => {
  const open = indexedDB.open("fletchwold", 1);
  open.onsuccess = () => {
    const get = open.result.transaction("items").objectStore("items").get("Fletchwold");
    get.onsuccess = () => resolve(get.result);
  };
});

// --- two tabs: the second says so, and takes over when asked; the first stops and writes no more ----------
async function twoTabs(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  const a = await attach(context, await context.newPage());
  await a.page.goto(url);
  await started(a.game);
  await inBattle(a.game);
  const b = await attach(context, await context.newPage());
  await b.page.goto(url);
  await b.game.until("the notice of the other tab", () => shown(b.game, "elsewhere"), 10);
  const bLoaded = await b.game.eval(() => !!(window.Module && Module.calledRun));
  check("a second tab says the game is open elsewhere and does not start it", !bLoaded);
  await b.page.screenshot({ path: path.join(shots, "13-second-tab.png") });

  await a.game.eval(() => { window.fwStoredAtHandOver = null; });
  await b.page.click("#play-here");
  await started(b.game);
  const aStopped = await a.game.until("the first tab to stop", () => shown(a.game, "elsewhere"), 10).catch(() => false);
  const aSaved = await a.game.eval(() => Module.fwStore.items.get("Fletchwold"));
  const bStart = await stored(b.game);
  check("playing here instead stops the first tab, which saved first", !!aStopped && sameGame(bStart, aSaved), `the second tab started from ${sameGame(bStart, aSaved) ? "the first tab's last save" : "another game"}`);

  // The stopped tab never writes again, even when it closes (which saves a running game).
  await b.game.until("the battle in the second tab", async () => (await b.game.scene()) === "Play", 15);
  await setHidden(b.game, true);
  const bSaved = await stored(b.game);
  const refused = await a.game.eval(() => Module.fwStore.set("Fletchwold", "stale"));
  await a.page.close({ runBeforeUnload: true });
  await b.page.waitForTimeout(500);
  const onDisk = await b.game.eval(readStoredGame);
  check("the stopped tab writes nothing over the newer game", !refused && sameGame(onDisk, bSaved), `on disk: ${sameGame(onDisk, bSaved) ? "the second tab's game" : "another game"}`);

  // A tab that does not answer (its messages never arrive) has the game taken from it, and then writes
  // nothing, not even the save its hand-over would make.
  await setHidden(b.game, false);
  // Every write the silent tab tries from now on, and those its store takes.
  await countWrites(b.game);
  const c = await attach(context, await context.newPage());
  await c.page.addInitScript(() => { BroadcastChannel.prototype.postMessage = () => {}; });
  await c.page.goto(url);
  await c.game.until("the notice of the other tab", () => shown(c.game, "elsewhere"), 10);
  await c.page.click("#play-here");
  await started(c.game, 20);
  const bStopped = await b.game.until("the silent tab to stop", () => shown(b.game, "elsewhere"), 10).catch(() => false);
  await c.page.waitForTimeout(500);
  const afterSteal = await c.game.eval(readStoredGame);
  const writes = await b.game.eval(() => window.fwWrites);
  check("a tab that does not answer has the game taken, and writes nothing after",
    !!bStopped && writes.tried > 0 && writes.taken === 0 && sameGame(afterSteal, bSaved) && sameGame(await stored(c.game), bSaved),
    `the silent tab tried ${writes.tried} writes, ${writes.taken} taken; on disk: ${sameGame(afterSteal, bSaved) ? "the game saved before" : "another game"}`);
  await context.close();
}

// --- a second visit offline, from the service worker --------------------------------------------------------
async function offline(browser, url) {
  const { context, page, game } = await openPage(browser, phone);
  await page.goto(url);
  await started(game);
  await game.until("the service worker", () => game.eval(() => navigator.serviceWorker.ready.then((r) => !!r.active)), 20);
  await game.until("the offline copy", () => game.eval(async () => {
    const names = await caches.keys();
    if (!names.length) return false;
    const cache = await caches.open(names[0]);
    return (await cache.keys()).length >= 6;
  }), 20);
  const manifest = await game.eval(async () => {
    const link = document.querySelector("link[rel=manifest]");
    const m = await (await fetch(link.href)).json();
    const icons = await Promise.all(m.icons.map(async (i) => (await fetch(new URL(i.src, link.href))).ok));
    return { display: m.display, orientation: m.orientation, icons: m.icons.map((i) => i.sizes), ok: icons.every(Boolean) };
  });
  check("the manifest installs the game sideways and fullscreen with its icons",
    manifest.display === "fullscreen" && manifest.orientation === "landscape" && manifest.ok && manifest.icons.includes("512x512"),
    `${manifest.display}, ${manifest.orientation}, icons ${manifest.icons.join(" ")}`);
  await context.setOffline(true);
  await page.reload();
  await started(game);
  const ms = await game.eval(() => Module.fwFirstFrameAt);
  await inBattle(game).catch(() => null);
  check("a second visit starts offline", (await game.scene()) !== null, `first frame ${ms.toFixed(0)} ms after navigation, offline`);
  await context.close();
}

// --- blocked storage, a missing WebAssembly feature, a localStorage save carried over -----------------------
async function browserLimits(browser, url, tutorialSave) {
  {
    const { context, page, game } = await openPage(browser, phone, {
      init: () => {
        Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("blocked", "SecurityError"); } });
        Object.defineProperty(window, "localStorage", { get() { throw new DOMException("blocked", "SecurityError"); } });
      },
    });
    await page.goto(url);
    await started(game);
    const told = await game.until("the notice", () => shown(game, "notice"), 10).catch(() => false);
    check("blocked storage tells the player progress will not be kept", !!told);
    await game.screenshot(shots, "14-storage-blocked");
    await context.close();
  }
  {
    const requested = [];
    const { context, page, game } = await openPage(browser, phone, {
      init: () => { WebAssembly.validate = () => false; },
    });
    page.on("request", (r) => requested.push(path.basename(new URL(r.url()).pathname)));
    await page.goto(url);
    await page.waitForTimeout(1500);
    const text = await game.eval(() => document.getElementById("status").textContent);
    check("a browser without WebAssembly tail calls is told so before any download",
      /tail calls/.test(text) && !requested.some((n) => /\.(wasm|pack)$|^index\..*\.js$/.test(n)), `"${text.slice(0, 60)}..."; fetched ${requested.join(", ")}`);
    await context.close();
  }
  {
    const context = await browser.newContext({ viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.scale, hasTouch: true, isMobile: true });
    await context.addInitScript((save) => {
      if (!sessionStorage.getItem("seeded")) {
        localStorage.setItem("fletchwold/Fletchwold", save);
        sessionStorage.setItem("seeded", "1");
      }
    }, tutorialSave);
    const { page, game } = await attach(context, await context.newPage());
    await page.goto(url);
    await started(game);
    const scene = await game.until("a scene", async () => {
      const s = await game.query("scene");
      return s.ok && !s.switching && s.scene !== "Load" ? s.scene : null;
    }, 15);
    const carried = (await stored(game)) === tutorialSave || (await stored(game)).includes("<IsTutorial>false</IsTutorial>");
    const left = await game.eval(() => localStorage.getItem("fletchwold/Fletchwold"));
    check("a localStorage save of an earlier build is carried over once", scene === "Main" && carried && left === null,
      `scene ${scene}; localStorage ${left === null ? "emptied" : "still holds it"}`);
    await context.close();
  }
}

// --- letterboxing: a portrait tablet and wide and narrow desktops ----------------------------------------
async function letterbox(browser, url) {
  const shapes = [
    { name: "a portrait tablet", width: 820, height: 1180, scale: 2, touch: true },
    { name: "a 4:3 desktop window", width: 1024, height: 768, scale: 1, touch: false },
    { name: "a very wide desktop window", width: 2400, height: 700, scale: 1, touch: false },
    // A phone with a notch at the left and the home indicator below: the game stays inside the safe area.
    { name: "a notched phone", width: 844, height: 390, scale: 3, touch: true, insets: { left: 47, right: 47, top: 0, bottom: 21 } },
  ];
  for (const shape of shapes) {
    const { context, page, cdp, game } = await openPage(browser, shape, { touch: shape.touch });
    const insets = shape.insets || { left: 0, right: 0, top: 0, bottom: 0 };
    if (shape.insets) await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
    await page.goto(url);
    await started(game);
    await inBattle(game);
    await page.waitForTimeout(1500);
    const box = await game.eval(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const inside = box.left >= insets.left && box.top >= insets.top && box.left + box.width <= shape.width - insets.right + 0.5 &&
      box.top + box.height <= shape.height - insets.bottom + 0.5;
    const aspect = box.width / box.height;
    const hint = await shown(game, "turn");
    check(`${shape.name} is letterboxed inside the safe area, never cropped`, inside && !hint && aspect >= 4 / 3 - 0.01 && aspect <= 21 / 9 + 0.01,
      `${shape.width}x${shape.height}: the game ${box.width.toFixed(0)}x${box.height.toFixed(0)} at ${box.left.toFixed(0)},${box.top.toFixed(0)}`);
    await page.screenshot({ path: path.join(shots, `15-letterbox-${shape.width}x${shape.height}.png`) });
    await context.close();
  }
}

// --- the first tap asks for fullscreen and the landscape lock -------------------------------------------
async function firstTap(browser, url) {
  const { context, page, game } = await openPage(browser, phone);
  await page.goto(url);
  await started(game);
  await game.eval(() => {
    window.fwLockAsked = null;
    if (screen.orientation) {
      const lock = screen.orientation.lock.bind(screen.orientation);
      screen.orientation.lock = (kind) => { window.fwLockAsked = kind; return lock(kind); };
    }
  });
  // A real tap: the browser grants fullscreen only inside the player's own gesture.
  await page.touchscreen.tap(390, 180);
  await game.until("fullscreen", () => game.eval(() => !!document.fullscreenElement), 5).catch(() => false);
  await page.waitForTimeout(300);
  const state = await game.eval(() => ({ full: !!document.fullscreenElement, lock: window.fwLockAsked }));
  check("the first tap goes fullscreen and asks for the landscape lock", state.full && state.lock === "landscape",
    `fullscreen ${state.full}, lock asked for ${state.lock}`);
  await context.close();
}

// --- a mouse on a high-density desktop; the frame's work during the arrow rain ----------------------------
async function desktopAndRain(browser, url) {
  {
    const { context, page, game } = await openPage(browser, { width: 1280, height: 720, scale: 2 }, { touch: false });
    await page.goto(url);
    await started(game);
    await inBattle(game);
    await page.waitForTimeout(1500);
    const button = await game.visible("ButtonPause");
    const [x, y, w, h] = button.rect;
    const at = await game.toPage({ x: x + w / 2, y: y + h / 2 });
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await game.frames(2);
    await page.mouse.up();
    const paused = await game.until("the pause", async () => ((await game.status()) === "PAUSE" ? "PAUSE" : null), 3).catch(() => null);
    check("a mouse click works on a high-density desktop page", paused === "PAUSE", `status ${await game.status()}`);
    await context.close();
  }
  const { context, page, game } = await openPage(browser, phone);
  await page.goto(url);
  await started(game);
  await inBattle(game);
  await smallestText(game, "the battle");
  await countWrites(game);
  await setHidden(game, true);
  const storedHidden = await stored(game);
  const hidingWrites = await game.eval(() => window.fwWrites);
  await setHidden(game, false);
  check("hiding the page saves the game", !!storedHidden && hidingWrites.taken > 0,
    `${hidingWrites.taken} of ${hidingWrites.tried} writes taken when the page hid`);
  await page.waitForTimeout(1500);
  const before = await game.eval(() => Module.fwFrameWork.length);
  await game.tap("SkillItems[2]");
  const mana = (await game.query("inspect Player")).components.Player.CurrentMana;
  await page.waitForTimeout(600);
  await game.screenshot(shots, "10-arrow-rain");
  await page.waitForTimeout(1400);
  const work = await game.eval((from) => Module.fwFrameWork.slice(-(Module.fwFrameWork.length - from)), before);
  const m = median(work);
  check("the frame's work during the arrow rain stays under 8 ms at its median", work.length > 30 && m < limits.medianFrameMs && mana < 90,
    `median ${m.toFixed(2)} ms over ${work.length} frames, max ${Math.max(...work).toFixed(2)} ms; mana ${mana} after the skill`);
  await context.close();
}

// The server answers for files inside the site only, whatever the path says.
async function serverRefusesOutside(url) {
  const { hostname, port } = new URL(url);
  const status = (rawPath) => new Promise((resolve, reject) => {
    http.get({ hostname, port, path: rawPath }, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on("error", reject);
  });
  const outside = ["/../CMakeLists.txt", "/..%2fCMakeLists.txt", "/index.html.gz", "//etc/passwd"];
  const answers = await Promise.all(outside.map(status));
  check("the server sends nothing from outside the site", answers.every((code) => code === 404) && (await status("/")) === 200,
    outside.map((p, i) => `${p} ${answers[i]}`).join(", "));
}

async function main() {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `${site}/index.html is missing: run scripts/build-web first`);
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(root, site);
  const only = process.env.FW_WEB_ONLY ? process.env.FW_WEB_ONLY.split(",") : null;
  const wanted = (name) => !only || only.includes(name);
  const browser = await launch();
  try {
    if (wanted("load")) {
      await firstLoad(browser, server.url);
      await serverRefusesOutside(server.url);
    }
    let save = "";
    if (wanted("tutorial")) save = await tutorial(browser, server.url);
    if (wanted("kill")) await killedAfterSave(server.url);
    if (wanted("upright")) await heldUpright(browser, server.url);
    if (wanted("tabs")) await twoTabs(browser, server.url);
    if (wanted("offline")) await offline(browser, server.url);
    if (wanted("limits") && save) await browserLimits(browser, server.url, save);
    if (wanted("letterbox")) await letterbox(browser, server.url);
    if (wanted("tap")) await firstTap(browser, server.url);
    if (wanted("desktop")) await desktopAndRain(browser, server.url);
  } finally {
    await browser.close();
    server.stop();
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  fs.writeFileSync(path.join(shots, "results.json"), JSON.stringify(results, null, 2) + "\n");
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  const failed = results.filter((r) => !r.ok).length + 1;
  console.log(`${results.length - failed + 1} passed, ${failed} failed`);
  process.exit(1);
});
