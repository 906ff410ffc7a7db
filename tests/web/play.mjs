// Plays the browser build (build-web/) in Debian's headless Chromium at a phone's screen with real touch
// events: the tutorial battle is aimed and won by a finger's drag, the spin and the result dialogs show,
// and a reload continues from the saved game; hiding the page saves it. Also measures the page's load
// time, the download size and the game's own measure of a frame's work during the arrow rain. Screenshots of every step go to
// tests/web/screenshots/. Exits non-zero when a check fails.
import { chromium } from "playwright-core";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.FW_WEB_DIR || path.join(here, "..", "..", "build-web"));
const shots = path.join(here, "screenshots");
const chromiumPath = process.env.FW_CHROMIUM || "/usr/bin/chromium";

// A phone held sideways: 780 x 360 CSS pixels at 3 device pixels each, a 2340 x 1080 screen.
const phone = { width: 780, height: 360, scale: 3 };
const limits = { loadMs: 3000, gzipBytes: 6 * 1000 * 1000, medianFrameMs: 8 };

const results = [];
function check(name, ok, detail) {
  results.push({ name, ok, detail });
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ` (${detail})` : ""}`);
}

// --- the static server: build-web/ on 127.0.0.1, nothing else ---------------------------------------
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
function serve() {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://127.0.0.1").pathname;
    const file = path.join(site, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        "Cache-Control": "no-store",
      });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// --- the game, as the page shows it ----------------------------------------------------------------
class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  // Runs fn(arg) in the page. Playwright's own evaluate counts as a user gesture; this one does not, so
  // only the test's touches are the player's.
  async eval(fn, arg) {
    const { result, exceptionDetails } = await this.cdp.send("Runtime.evaluate", {
      expression: `(${fn})(${JSON.stringify(arg ?? null)})`,
      returnByValue: true,
      awaitPromise: true,
      userGesture: false,
    });
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // One of the driver's reading commands, answered by the running game.
  async query(line) {
    const answer = await this.eval((l) => Module.ccall("fw_query", "string", ["string"], [l]), line);
    return JSON.parse(answer);
  }
  async field(line, ...keys) {
    let value = await this.query(line);
    for (const key of keys) value = value == null ? undefined : value[key];
    return value;
  }
  async scene() {
    return (await this.query("scene")).scene;
  }
  async status() {
    return this.field("inspect PlayController", "components", "PlayController", "GameStatus");
  }

  // Waits for frames the browser actually ran.
  async frames(count = 2) {
    await this.eval(
      (n) =>
        new Promise((resolve) => {
          const step = () => (--n <= 0 ? resolve() : requestAnimationFrame(step));
          requestAnimationFrame(step);
        }),
      count,
    );
  }
  async until(what, test, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
      await this.page.waitForTimeout(100);
    }
  }
  async visible(objectPath) {
    const answer = await this.query(`get ${objectPath}`);
    return answer.ok && answer.visible ? answer : null;
  }

  // Screen pixels of the game are device pixels; touches are in CSS pixels.
  async cssScale() {
    return this.eval(() => document.getElementById("canvas").width / document.getElementById("canvas").clientWidth);
  }
  async touch(type, points) {
    const scale = await this.cssScale();
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((p) => ({ x: p.x / scale, y: p.y / scale, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
    await this.frames(2);
  }
  async tap(objectPath) {
    const answer = await this.visible(objectPath);
    assert.ok(answer, `${objectPath} is not on screen`);
    const [x, y, w, h] = answer.rect;
    const at = { x: x + w / 2, y: y + h / 2, id: 1 };
    await this.touch("touchStart", [at]);
    await this.touch("touchEnd", []);
  }
  async screenshot(name) {
    await this.frames(2);
    await this.page.screenshot({ path: path.join(shots, `${name}.png`), scale: "css" });
  }
}

const world = (answer) => ({ x: answer.world[0], y: answer.world[1] });

// The drag that puts an arrow on the enemy's head, worked out from the game's own preview: a probe
// drag at a fixed angle shows (through the first three dots, 0.05 s apart) the launch point, the launch
// velocity of the probe's strength and the gravity; the speed that reaches the head follows, and
// strength is proportional to speed and to the drag's length. The physics steps let an arrow fall a
// little more than the parabola (g dt t / 2 by time t), which the solution allows for.
async function aimAndShoot(game, enemyPath, pressAt, checkSecondFinger) {
  const head = await game.query(`inspect ${enemyPath}/Head`);
  const box = head.components.BoxCollider2D;
  const target = { x: box.centerX, y: box.centerY };
  const o = await game.query("world2screen 0 0");
  const u = await game.query("world2screen 1 0");
  const pixelsPerUnit = u.x - o.x;
  const probe = 1.5 * pixelsPerUnit;
  // Screen y points down, so a drag down-left of the press aims up-right at `aim` above the horizon.
  let aim = (15 * Math.PI) / 180;
  const endFor = (pixels) => ({ x: pressAt.x - Math.cos(aim) * pixels, y: pressAt.y + Math.sin(aim) * pixels, id: 0 });
  const controller = async () => (await game.query("inspect CharacterController")).components.CharacterController;
  const dt = 0.05;

  // The probe drag at the current angle: the launch point, velocity and gravity from the first dots.
  const probeNow = async () => {
    await game.touch("touchMove", [endFor(probe)]);
    const dots = [];
    for (let i = 0; i < 3; ++i) dots.push(world(await game.query(`get Dots[${i}]`)));
    const state = await controller();
    const gravity = (dots[2].y - 2 * dots[1].y + dots[0].y) / (dt * dt);
    const velocity = { x: (dots[1].x - dots[0].x) / dt, y: (dots[1].y - dots[0].y) / dt - 0.5 * gravity * dt };
    return { from: dots[0], gravity, velocity, state };
  };
  // The strength whose arrow reaches the head along the probe's launch direction; NaN when none does.
  const solve = ({ from, gravity, velocity, state }) => {
    const angle = Math.atan2(velocity.y, velocity.x);
    const to = { x: target.x - from.x, y: target.y - from.y };
    let speed = Math.hypot(velocity.x, velocity.y);
    for (let pass = 0; pass < 3; ++pass) {
      const t = to.x / (speed * Math.cos(angle));
      const rise = to.y - 0.5 * gravity * (1 / 60) * t;
      const c = Math.cos(angle);
      speed = Math.sqrt((-gravity * to.x * to.x) / (2 * c * c * (to.x * Math.tan(angle) - rise)));
    }
    return (state.Strength * speed) / Math.hypot(velocity.x, velocity.y);
  };

  await game.touch("touchStart", [{ ...pressAt, id: 0 }]);
  await game.touch("touchMove", [endFor(probe / 2)]);
  let probed = await probeNow();
  assert.ok(probed.state.IsDown, "the first finger's press starts an aim");
  assert.ok(probed.gravity < 0, `the preview falls (gravity ${probed.gravity})`);
  // Aim a little above the line of sight to the head, so a strength within the bow's range reaches it.
  const sight = Math.atan2(target.y - probed.from.y, target.x - probed.from.x);
  let wanted = NaN;
  for (let attempt = 0; attempt < 5; ++attempt) {
    const steeper = Math.max((15 * Math.PI) / 180, sight + ((12 + 8 * attempt) * Math.PI) / 180);
    if (Math.abs(steeper - aim) > 0.01) {
      aim = steeper;
      probed = await probeNow();
    }
    wanted = solve(probed);
    if (wanted >= 51 && wanted <= 400) break;
  }
  assert.ok(Number.isFinite(wanted), `no strength reaches the head at ${((aim * 180) / Math.PI).toFixed(0)} degrees`);
  wanted = Math.min(400, Math.max(51, wanted));
  const end = endFor((wanted / 100) * pixelsPerUnit);
  probed = probed.state;

  if (checkSecondFinger) {
    // A second finger that lands and drags while the first aims changes nothing of the aim.
    const second = { x: pressAt.x + 200, y: pressAt.y + 150, id: 1 };
    await game.touch("touchStart", [endFor(probe), second]);
    await game.touch("touchMove", [endFor(probe), { ...second, x: second.x - 500, y: second.y + 200 }]);
    const during = await controller();
    // The first finger stays: only the second one lifts.
    await game.touch("touchMove", [endFor(probe)]);
    check("a second finger never aims", during.IsDown && Math.abs(during.Strength - probed.Strength) < 0.01,
      `strength ${probed.Strength} before, ${during.Strength} while the second finger dragged`);
  }

  await game.touch("touchMove", [end]);
  const aimed = await controller();
  return { aimed, end, wanted };
}

// Enemies share the name "Enemy" and a path names the first in hierarchy order; a fallen one leaves once
// its fall is over, so the next one is aimed at when it is the first and stands.
async function livingEnemy(game) {
  const enemy = await game.query("inspect Enemy");
  if (!enemy.ok || !enemy.components.Enemy || enemy.components.Enemy.IsDead) return null;
  return (await game.visible("Enemy/Head")) ? "Enemy" : null;
}

async function openPage(browser, viewport) {
  const context = await browser.newContext({
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.scale,
    hasTouch: true,
    isMobile: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error" && !/favicon/.test(message.text())) errors.push(message.text());
  });
  const cdp = await context.newCDPSession(page);
  return { context, page, game: new Game(page, cdp), errors };
}

async function started(game) {
  await game.until("the first frame", () => game.eval(() => !!(window.Module && Module.fwFirstFrameAt > 0)), 20);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// --- the run -----------------------------------------------------------------------------------------
async function main() {
  for (const f of ["index.html", "index.js", "index.wasm", "index.data"]) {
    assert.ok(fs.existsSync(path.join(site, f)), `${path.join(site, f)} is missing: run scripts/build-web first`);
  }
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });

  const gzipped = ["index.wasm", "index.js", "index.data"]
    .map((f) => zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length)
    .reduce((a, b) => a + b, 0);
  check("wasm, js and data together under 6 MB gzipped", gzipped < limits.gzipBytes, `${(gzipped / 1e6).toFixed(2)} MB`);

  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    // Root runs no sandbox; WebGL comes from the software GPU, as no real one is here.
    args: [
      "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    ],
  });
  try {
    // Upright, the page asks for the phone to be turned.
    {
      const { context, page, game } = await openPage(browser, { width: phone.height, height: phone.width, scale: phone.scale });
      await page.goto(url);
      await started(game);
      const asks = await game.eval(() => getComputedStyle(document.getElementById("turn")).display !== "none");
      check("an upright phone is asked to turn", asks);
      await page.screenshot({ path: path.join(shots, "01-upright-turn-the-phone.png"), scale: "css" });
      await context.close();
    }

    const { context, page, game, errors } = await openPage(browser, phone);
    await page.goto(url);
    await started(game);
    const loadMs = await game.eval(() => Module.fwFirstFrameAt);
    check("the page loads in under 3 s", loadMs < limits.loadMs, `first frame ${loadMs.toFixed(0)} ms after navigation`);
    const turnHidden = await game.eval(() => getComputedStyle(document.getElementById("turn")).display === "none");
    const canvas = await game.eval(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    check("the canvas fills the landscape phone", turnHidden && canvas[0] === 2340 && canvas[1] === 1080, `${canvas.join("x")}`);
    const blocked = await game.eval(() => getComputedStyle(document.getElementById("canvas")).touchAction);
    check("the browser's own gestures are off on the canvas", blocked === "none", `touch-action ${blocked}`);

    await game.until("the tutorial battle", async () => (await game.scene()) === "Play" && (await game.status()) === "PLAY", 15);
    const hand = await game.until("the tutorial hand", () => game.visible("TutGroup"), 5);
    check("the tutorial battle starts with its hand", !!hand);
    // Headless Chromium lets any page sound; a phone keeps the sound suspended until the first touch,
    // so the test suspends it as a phone would, and the first touch must bring it back.
    const audioBefore = await game.eval(async () => {
      const audio = Module.SDL2 && Module.SDL2.audioContext;
      if (!audio) return "none";
      await audio.suspend();
      return audio.state;
    });
    await game.screenshot("02-tutorial");

    // The shots: each standing enemy gets one aimed drag until the battle is won.
    const pressAt = await (async () => {
      const o = await game.query("world2screen -1 -1");
      return { x: o.x, y: o.y };
    })();
    let shotsFired = 0;
    for (let round = 0; round < 12 && (await game.status()) === "PLAY"; ++round) {
      const enemy = await game.until("a standing enemy", async () => ((await game.status()) !== "PLAY" ? "done" : livingEnemy(game)), 20);
      if (enemy === "done") break;
      const { aimed } = await aimAndShoot(game, enemy, pressAt, shotsFired === 0);
      if (shotsFired === 0) {
        const handGone = !(await game.visible("TutGroup"));
        check("the first press hides the tutorial hand", handGone);
        const dots = await game.visible("Dots[5]");
        check("the drag shows the flight's dots", !!dots && aimed.IsDown, `strength ${aimed.Strength.toFixed(1)}`);
        await game.screenshot("03-aiming");
        const audioAfter = await game.eval(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
        check("sound resumes at the first touch", audioBefore === "suspended" && audioAfter === "running", `audio ${audioBefore} before the touch, ${audioAfter} after`);
      }
      await game.touch("touchEnd", []);
      ++shotsFired;
      if (shotsFired === 1) await game.screenshot("04-shot");
      await page.waitForTimeout(1500);
    }
    const match = (await game.query("inspect PlayController")).components.PlayController;
    check("the tutorial battle is won by the drags", match.GameStatus === "GAMEOVER" && match.EnemyDestroy >= 1,
      `${shotsFired} shots, ${match.EnemyDestroy} enemies down, head shots ${match.HeadShots}, status ${match.GameStatus}`);
    await game.screenshot("05-victory");

    // The spin, then the result.
    const spin = await game.until("the lucky spin", () => game.visible("DialogSpin"), 10).catch(() => null);
    check("the lucky spin shows after the victory", !!spin);
    if (spin) {
      await game.screenshot("06-spin");
      await game.tap("DialogSpin/ButtonSpin");
      const close = await game.until("the spin to stop", () => game.visible("DialogSpin/ButtonClose"), 15).catch(() => null);
      check("the wheel spins and stops", !!close);
      await game.screenshot("07-spin-stopped");
      if (close) await game.tap("DialogSpin/ButtonClose");
    }
    const result = await game.until("the result", () => game.visible("DialogGameOver"), 10).catch(() => null);
    check("the result shows after the spin", !!result);
    if (result) {
      await page.waitForTimeout(2500);  // the pay's coins fly home
      await game.screenshot("08-result");
    }

    // Reloading the page continues from the saved game: the tutorial is behind, so the main menu opens.
    const savedBefore = (await game.query("stored Fletchwold")).value || "";
    await page.reload();
    await started(game);
    const sceneAfter = await game.until("a scene after the reload", async () => {
      const s = await game.query("scene");
      return s.ok && !s.switching && s.scene !== "Load" ? s.scene : null;
    }, 15);
    const saved = (await game.query("stored Fletchwold")).value || "";
    // The data folder's files came back too: the analytics log still holds the tutorial's events.
    const log = await game.eval(() => {
      try {
        return FS.readFile("/data/fletchwold/analytics.jsonl", { encoding: "utf8" });
      } catch (e) {
        return "";
      }
    });
    check("the data folder's files survive the reload", log.includes("pass_tutorial"),
      `analytics log of ${log.split("\n").filter(Boolean).length} lines`);
    check("the reload continues where the game was saved", sceneAfter === "Main" && saved.includes("<IsTutorial>false</IsTutorial>"),
      `scene ${sceneAfter}; stored before the reload: tutorial ${savedBefore.includes("<IsTutorial>false</IsTutorial>") ? "passed" : "pending"}`);
    await page.waitForTimeout(1000);
    await game.screenshot("09-after-reload");
    check("no script errors in the page", errors.length === 0, errors.slice(0, 3).join(" | "));
    await context.close();

    // On a desktop's high-density screen the mouse is the pointer: a click on the pause button pauses.
    {
      const { context: c, page: p, game: g } = await openPage(browser, { width: 1280, height: 720, scale: 2 });
      await p.goto(url);
      await started(g);
      await g.until("the battle", async () => (await g.scene()) === "Play" && (await g.status()) === "PLAY", 15);
      await p.waitForTimeout(1500);  // the battle screen's bars slide in first
      const button = await g.visible("ButtonPause");
      const scale = await g.cssScale();
      const [x, y, w, h] = button.rect;
      await p.mouse.move((x + w / 2) / scale, (y + h / 2) / scale);
      await p.mouse.down();
      await g.frames(2);
      await p.mouse.up();
      const paused = await g.until("the pause", async () => ((await g.status()) === "PAUSE" ? "PAUSE" : null), 3).catch(() => null);
      check("a mouse click works on a high-density desktop page", paused === "PAUSE", `status ${await g.status()}`);
      await c.close();
    }

    // The arrow rain at 2340 x 1080: the page's own measure of each frame's work, update and render.
    {
      const { context: c, page: p, game: g } = await openPage(browser, phone);
      await p.goto(url);
      await started(g);
      await g.until("the battle", async () => (await g.scene()) === "Play" && (await g.status()) === "PLAY", 15);

      // Turned upright and back while playing: the page asks to turn the phone, then the game fills the
      // landscape screen again.
      const shown = () => g.eval(() => getComputedStyle(document.getElementById("turn")).display !== "none");
      await p.setViewportSize({ width: phone.height, height: phone.width });
      await g.frames(3);
      const askedUpright = await shown();
      await p.setViewportSize({ width: phone.width, height: phone.height });
      await g.frames(3);
      const back = await g.eval(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
      const centre = await g.query("world2screen 0 0");
      check("turning the phone upright and back asks, then fills the screen again",
        askedUpright && !(await shown()) && back[0] === 2340 && back[1] === 1080 && centre.x === 1170 && centre.y === 540,
        `canvas ${back.join("x")}, the field's centre at ${centre.x},${centre.y}`);

      // Hiding the page (the phone's home button, another tab) saves the game at once: a phone may end a
      // hidden page without any unload.
      const storedBefore = (await g.query("stored Fletchwold")).value;
      const setHidden = (hidden) =>
        g.eval((h) => {
          Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
          Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
          document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
      await setHidden(true);
      const storedHidden = (await g.query("stored Fletchwold")).value;
      await setHidden(false);
      check("hiding the page saves the game", !!storedHidden && storedHidden !== storedBefore,
        `the stored game ${storedHidden !== storedBefore ? "changed" : "did not change"} when the page hid`);
      await p.waitForTimeout(1500);
      const before = await g.eval(() => Module.fwFrameWork.length);
      await g.tap("SkillItems[2]");
      const mana = (await g.query("inspect Player")).components.Player.CurrentMana;
      await p.waitForTimeout(600);
      await g.screenshot("10-arrow-rain");
      await p.waitForTimeout(1400);
      const work = await g.eval((from) => Module.fwFrameWork.slice(-(Module.fwFrameWork.length - from)), before);
      const m = median(work);
      check("the frame's work during the arrow rain stays under 8 ms at its median", work.length > 30 && m < limits.medianFrameMs && mana < 90,
        `median ${m.toFixed(2)} ms over ${work.length} frames, max ${Math.max(...work).toFixed(2)} ms; mana ${mana} after the skill`);
      await c.close();
    }
  } finally {
    await browser.close();
    server.close();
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
