// The game as a page shows it, for the browser test: the driver's reading commands through fw_query,
// real touch events in CSS pixels, and the aimed drag that puts an arrow on an enemy's head.
import assert from "node:assert/strict";
import path from "node:path";

// --- the game, as the page shows it ----------------------------------------------------------------
export class Game {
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

  // Screen pixels of the game are the canvas's device pixels; touches are in the page's CSS pixels, and
  // the canvas may sit letterboxed inside the page.
  async cssScale() {
    return this.eval(() => document.getElementById("canvas").width / document.getElementById("canvas").clientWidth);
  }
  async toPage(point) {
    const { scale, left, top } = await this.eval(() => {
      const canvas = document.getElementById("canvas");
      const box = canvas.getBoundingClientRect();
      return { scale: canvas.width / box.width, left: box.left, top: box.top };
    });
    return { x: left + point.x / scale, y: top + point.y / scale };
  }
  async touch(type, points) {
    const placed = [];
    for (const p of points) placed.push({ ...(await this.toPage(p)), id: p.id, radiusX: 4, radiusY: 4, force: 1 });
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: placed });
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
  async screenshot(folder, name) {
    await this.frames(2);
    await this.page.screenshot({ path: path.join(folder, `${name}.png`), scale: "css" });
  }
}

const world = (answer) => ({ x: answer.world[0], y: answer.world[1] });

// The drag that puts an arrow on the enemy's head, worked out from the game's own preview: a probe
// drag at a fixed angle shows (through the first three dots, 0.05 s apart) the launch point, the launch
// velocity of the probe's strength and the gravity; the speed that reaches the head follows, and
// strength is proportional to speed and to the drag's length. The physics steps let an arrow fall a
// little more than the parabola (g dt t / 2 by time t), which the solution allows for.
export async function aimAndShoot(game, enemyPath, pressAt, checkSecondFinger, check) {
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
export async function livingEnemy(game) {
  const enemy = await game.query("inspect Enemy");
  if (!enemy.ok || !enemy.components.Enemy || enemy.components.Enemy.IsDead) return null;
  return (await game.visible("Enemy/Head")) ? "Enemy" : null;
}

