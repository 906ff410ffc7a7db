"""Plays one battle through the pointer: aims each shot by reading the preview's dots, uses the battle skills
and the mana bottles when they pay off."""

import math

import aim

# Where the bot puts its finger down: open sky above the battlefield, clear of the bars, actors and the
# moving obstacle, with room to drag down and left by the longest drag.
PRESS_WORLD = (-0.5, 3.4)
# Skill buttons in the battle screen, with the mana each costs read from their price text.
HEAL, REPAIR, RAIN, SHIELD = range(4)
# A human needs about this long to draw and loose; the bot keeps the same pace so battles last as long
# as a player's would.
MIN_SHOT_SECONDS = 0.35
# The head object's origin is at the neck and the bow hand sits in front of the chin; the middle of the
# face is this far above the origin on an enemy of scale 1.
HEAD_AIM_HEIGHT = 0.35
AIM_TOLERANCE = 0.04  # world units of height error at the target accepted without another correction


def _world(answer):
    return (answer["world"][0], answer["world"][1]) if answer and "world" in answer else None


class BattleBot:
    def __init__(self, driver, pace=MIN_SHOT_SECONDS):
        self.d = driver
        self.pace = pace
        self.gravity = (0.0, -9.81)
        self.mass = None
        self.px_per_unit = None
        self.origin_px = None
        self.stats = {"shots": 0, "skills": 0, "bottles": 0}

    # -- time and coordinates -------------------------------------------------------------------------
    def now(self):
        return self.d.step(0)["time"]

    def to_screen(self, point):
        if self.origin_px is None:
            ox, oy = self.d.screen(0.0, 0.0)
            ux, _ = self.d.screen(1.0, 0.0)
            self.origin_px = (ox, oy)
            self.px_per_unit = float(ux - ox)
        return (self.origin_px[0] + point[0] * self.px_per_unit, self.origin_px[1] - point[1] * self.px_per_unit)

    def pointer(self, verb, point):
        x, y = self.to_screen(point)
        return self.d.send("%s %.2f %.2f" % (verb, x, y))

    # -- reading the battle ---------------------------------------------------------------------------
    def status(self):
        comps = self.d.inspect("PlayController")
        return comps.get("PlayController") if comps else None

    def actor(self, path, cls):
        comps = self.d.inspect(path)
        return comps.get(cls) if comps else None

    def target(self):
        """The enemy the bot shoots at (the oldest one alive) and where its head is, or None."""
        enemy = self.actor("Enemy", "Enemy")
        if not enemy or enemy.get("IsDead"):
            return None
        head = self.head()
        return (enemy, head) if head else None

    def head(self):
        body = self.d.get("Enemy")
        head = _world(self.d.get("Enemy/Head"))
        if not body or not head:
            return None
        return (head[0], head[1] + HEAD_AIM_HEIGHT * abs(body["scale"][1]))

    def arrow_mass(self):
        if self.mass is None:
            body = (self.d.inspect("Player/ArrowTemp") or {}).get("Rigidbody2D", {})
            self.mass = body.get("mass", 0.28)
        return self.mass

    def obstacle_box(self):
        """The moving obstacle's box in world units (left, bottom, right, top), or None."""
        obs = self.d.get("Obs")
        if not obs or not obs.get("visible") or "rect" not in obs:
            return None
        x, y, w, h = obs["rect"]
        ppu = self.px_per_unit
        left = (x - self.origin_px[0]) / ppu
        top = (self.origin_px[1] - y) / ppu
        return (left, top - h / ppu, left + w / ppu, top)

    # -- skills ---------------------------------------------------------------------------------------
    def use_skills(self, match):
        player = self.actor("Player", "Player")
        tower = self.actor("Tower", "Tower")
        if not player or player.get("IsDead"):
            return
        mana = player["CurrentMana"]
        hp = player["CurrentHearth"] / max(1e-6, player["MaxHearth"])
        tower_hp = tower["CurrentHearth"] / max(1e-6, tower["MaxHearth"]) if tower else 1.0
        enemies = match.get("EnemyInMap", 0)
        wish = None
        if hp < 0.45:
            wish = HEAL
        elif tower_hp < 0.4:
            wish = REPAIR
        elif enemies >= 3:
            wish = RAIN
        elif tower_hp < 0.75 and enemies >= 2 and not match.get("ShieldActive"):
            wish = SHIELD
        if wish is None:
            return
        price = self.skill_price(wish)
        if mana < price and wish in (HEAL, REPAIR) and self.bottles() > 0:
            # Only a falling archer or tower is worth a bottle; the others wait for mana.
            if self.d.tap("ButtonManaBotle").get("ok"):
                self.stats["bottles"] += 1
                mana = (self.actor("Player", "Player") or {}).get("CurrentMana", mana)
        if mana >= price and self.d.tap("SkillItems[%d]" % wish).get("ok"):
            self.stats["skills"] += 1

    def skill_price(self, index):
        item = self.d.get("SkillItems[%d]/TextPrice" % index)
        try:
            return int(item["text"])
        except (TypeError, KeyError, ValueError):
            return 999

    def bottles(self):
        text = self.d.get("ButtonManaBotle/TextManaBotle")
        try:
            return int(text["text"])
        except (TypeError, KeyError, ValueError):
            return 0

    # -- one shot -------------------------------------------------------------------------------------
    def read_launch(self):
        dot0 = _world(self.d.get("Dots[0]"))
        dot1 = _world(self.d.get("Dots[1]"))
        if not dot0 or not dot1:
            return None
        return aim.launch_from_dots(dot0, dot1, self.gravity)

    def blocked(self, start, velocity, target, box):
        """True when the obstacle stands in the flight before it reaches the target's x."""
        if not box or abs(velocity[0]) < 1e-6:
            return False
        left, bottom, right, top = box
        end = target[0]
        steps = 60
        total = max(0.0, (end - start[0]) / velocity[0])
        for i in range(steps + 1):
            x, y = aim.point_at(start, velocity, self.gravity, total * i / steps)
            if left - 0.1 <= x <= right + 0.1 and bottom - 0.1 <= y <= top + 0.1:
                return True
        return False

    def shoot(self, head, started):
        """Aims at the head of the oldest enemy and looses; returns False when the shot was not made."""
        strength = aim.MAX_STRENGTH
        speed = strength / self.arrow_mass() / 60.0
        samples = [(started, head)]
        if not self.pointer("press", PRESS_WORLD).get("ok"):
            return False
        arrow = _world(self.d.get("Player/ArrowTemp")) or (-6.2, 2.3)
        angle = aim.solve_angle(arrow, head, speed, self.gravity[1]) or math.radians(30)
        high = False
        command = angle
        launch = None
        for _ in range(4):
            drag = aim.drag_for(command, strength)
            move = self.pointer("move", (PRESS_WORLD[0] + drag[0], PRESS_WORLD[1] + drag[1]))
            if not move.get("ok"):
                break
            launch = self.read_launch()
            now_head = self.head()
            if not launch or not now_head:
                break
            samples.append((self.now(), now_head))
            start, velocity = launch
            measured = math.atan2(velocity[1], velocity[0])
            measured_speed = math.hypot(*velocity)
            lead = self.predict(samples, start, measured, measured_speed)
            wanted = aim.solve_angle(start, lead, measured_speed, self.gravity[1], high)
            if wanted is None:
                wanted = math.radians(45)
            if not high and self.blocked(start, velocity, lead, self.obstacle_box()):
                high = True
                wanted = aim.solve_angle(start, lead, measured_speed, self.gravity[1], True) or wanted
            error = aim.height_at_x(start, velocity, self.gravity, lead[0])
            if error is not None and abs(error - lead[1]) < AIM_TOLERANCE and not high:
                break
            command += wanted - measured
        # Hold the drawn bow for the rest of a human's draw time.
        elapsed = self.now() - started
        if elapsed < self.pace:
            self.d.step(self.pace - elapsed)
        released = self.pointer("release", (PRESS_WORLD[0] + drag[0], PRESS_WORLD[1] + drag[1]))
        if released.get("ok"):
            self.stats["shots"] += 1
        return released.get("ok", False)

    def predict(self, samples, start, angle, speed):
        """Where the head will be when the arrow arrives, from its motion over the samples."""
        (t0, p0), (t1, p1) = samples[0], samples[-1]
        vel = (0.0, 0.0)
        if t1 - t0 > 1e-3:
            vel = ((p1[0] - p0[0]) / (t1 - t0), (p1[1] - p0[1]) / (t1 - t0))
        target = p1
        for _ in range(3):
            tf = aim.flight_time(start, target, angle, speed)
            target = (p1[0] + vel[0] * tf, p1[1] + vel[1] * tf)
        return target

    # -- the battle -----------------------------------------------------------------------------------
    def play(self, timeout=600.0):
        """Plays until the match leaves PLAY; returns the match status then."""
        self.to_screen((0.0, 0.0))
        begin = self.now()
        while True:
            match = self.status()
            if not match:
                return None
            if match["GameStatus"] != "PLAY":
                return match["GameStatus"]
            now = self.now()
            if now - begin > timeout:
                return "TIMEOUT"
            self.use_skills(match)
            aimed = self.target()
            if not aimed:
                self.d.step(0.1)
                continue
            self.shoot(aimed[1], now)

    def head_hits(self):
        """Arrows standing in enemies' heads now."""
        found = self.d.send("find Arrow")
        return sum(1 for p in found.get("paths", []) if p.startswith("Enemy/") and "/Head/" in p)
