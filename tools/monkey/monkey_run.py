"""One seeded monkey run: random actions on whatever the game offers, every invariant checked after each."""

import os
import random
import re
import time

import checks
import ledger
from battle_bot import BattleBot
from fwdrive import DriverError
from game_process import GameProcess

# Product ids of the store's table, for `store finish`.
PRODUCTS = ["fletchwold.package.gem.%d" % i for i in range(1, 7)] + ["fletchwold.product.starter",
                                                                     "fletchwold.product.superoffer"]
# How long the game may show nothing to press before it counts as stuck, in seconds.
STUCK_SECONDS = 10.0
# The buttons that lead into a battle; a player goes there often, so a tap picks among them one time in
# three when any is on screen (else the menus, with their many buttons, would hold the monkey).
TO_BATTLE = re.compile(r"(ButtonCamPaign|ButtonContinue|StageItems\[\d\]|ButtonFight|ButtonNext|ButtonReplay|"
                       r"ButtonSpin|ButtonClose|ButtonAds|ButtonResume)$")
# Relative weights of the actions.
WEIGHTS = {"tap": 50, "aim": 12, "drag": 14, "step": 14, "wait": 3, "poke": 4, "lifecycle": 4, "clock": 2,
           "ad": 4, "store": 3, "kill": 1}


class Violation(Exception):
    pass


class MonkeyRun:
    def __init__(self, binary, data_dir, seed, actions, kill_weight=None):
        self.rng = random.Random(seed)
        self.seed = seed
        self.actions = actions
        self.weights = dict(WEIGHTS)
        if kill_weight is not None:
            self.weights["kill"] = kill_weight
        self.stderr_path = os.path.join(data_dir, "game.log")
        self.game = GameProcess(binary, os.path.join(data_dir, "game"), seed, self.stderr_path)
        self.log = []
        self.book = checks.BattleBook()
        self.kills = 0
        self.taps = 0
        self.done = 0
        # Actions taken in each scene.
        self.scenes = {}
        # Whether the game's energy clock has never run: a new game, or a restart on a save from before it ran.
        self.energy_clock_new = True
        self.energy_seconds = 0.0
        self.run_seconds = 0.0
        self.width, self.height = 1280, 720

    # ---- actions ----

    def choose(self, state):
        kinds = list(self.weights)
        # In a running battle the monkey also lets the enemies shoot, so archers and towers fall.
        weights = [self.weights[k] * (4 if k == "wait" and self.playing(state) else 1) for k in kinds]
        if state.get("ad"):
            # An advertisement covers the screen: mostly end it, sometimes let it play on.
            return self.rng.choice(["ad", "ad", "step", "tap"])
        return self.rng.choices(kinds, weights)[0]

    def act(self, kind, state):
        """Runs one action; returns (its log line, the Spend a tap may make, the seconds it let pass)."""
        rng, game = self.rng, self.game
        if kind == "tap" and state["buttons"]:
            onward = [b for b in state["buttons"] if TO_BATTLE.search(b["path"])]
            button = rng.choice(onward if onward and rng.random() < 0.35 else state["buttons"])
            x, y, w, h = button["rect"]
            px, py = int(x + w / 2), int(y + h / 2)
            spend = ledger.spend_for(game, button["path"])
            hit = game.must("press %d %d" % (px, py)).get("hit") or ""
            game.must("release %d %d" % (px, py))
            self.taps += 1
            if hit.startswith(button["path"]):
                return "tap %s (%d, %d)" % (button["path"], px, py), spend, 2 / 60
            # Something over the button took the press (a dialog over it, a prompt that just came up).
            surprise = ledger.spend_for(game, hit, read_price=False) if hit else None
            return "tap %s (%d, %d), hit %s" % (button["path"], px, py, hit or "nothing"), surprise, 2 / 60
        if kind == "aim" and self.playing(state):
            # An aimed shot at an enemy's head, as the autoplay bot looses it, so battles are also won and
            # come to their second chance.
            bot = BattleBot(game.driver, pace=0.2)
            aimed = bot.target()
            if aimed:
                started = bot.now()
                bot.shoot(aimed[1], started)
                return "aimed shot", None, max(0.0, bot.now() - started)
        if kind in ("drag", "aim") and state["scene"] == "Play":
            x0, y0 = rng.randint(100, self.width - 100), rng.randint(120, self.height - 160)
            x1, y1 = x0 - rng.randint(-300, 300), y0 - rng.randint(-250, 250)
            game.must("press %d %d" % (x0, y0))
            for i in range(1, 4):
                game.must("move %d %d" % (x0 + (x1 - x0) * i // 3, y0 + (y1 - y0) * i // 3))
            game.must("release %d %d" % (x1, y1))
            return "drag (%d, %d) to (%d, %d)" % (x0, y0, x1, y1), None, 5 / 60
        if kind == "poke":
            x, y = rng.randint(0, self.width - 1), rng.randint(0, self.height - 1)
            hit = game.must("press %d %d" % (x, y)).get("hit") or ""
            game.must("release %d %d" % (x, y))
            surprise = ledger.spend_for(game, hit, read_price=False) if hit else None
            return "poke (%d, %d), hit %s" % (x, y, hit or "nothing"), surprise, 2 / 60
        if kind in ("step", "wait"):
            seconds = round(rng.uniform(0.0, 3.0) if kind == "step" else rng.uniform(3.0, 12.0), 2)
            game.must("step %g" % seconds)
            return "step %g" % seconds, None, seconds
        if kind == "lifecycle":
            seconds = round(rng.uniform(0.0, 1.0), 2)
            game.must("pause")
            game.must("step %g" % seconds)
            game.must("resume")
            return "pause, step %g, resume" % seconds, None, seconds
        if kind == "clock":
            seconds = rng.choice([60, 180, 600, 3600, 4 * 3600, 13 * 3600])
            game.must("clock +%d" % seconds)
            return "clock +%d" % seconds, None, seconds
        if kind == "ad":
            ending = rng.choice(["reward", "close"])
            game.send("ad finish " + ending)
            # Long enough for the reward, which comes a frame after the network reports it.
            game.must("step 0.05")
            return "ad finish " + ending, None, 0.05
        if kind == "store":
            product, outcome = rng.choice(PRODUCTS), rng.choice(["ok", "fail"])
            game.send("store finish %s %s" % (product, outcome))
            game.must("step 0.05")
            return "store finish %s %s" % (product, outcome), None, 0.05
        if kind == "kill":
            problem = game.kill_and_restart()
            self.kills += 1
            self.energy_clock_new = bool(re.search(r"<TimeEnergy>0<", game.last_saved or "<TimeEnergy>0<"))
            # The restarted game counts its energy from the last save, which may be older than the last
            # point seen: any time of the run may have been counting since.
            self.energy_seconds = self.run_seconds + 5.0
            self.book.restart()
            if problem:
                raise Violation(problem)
            return "kill and restart", None, 0.0
        seconds = 0.5
        game.must("step %g" % seconds)
        return "step %g" % seconds, None, seconds

    # ---- checks ----

    def unstick(self, state):
        """Waits while nothing can be pressed; a stuck game is a violation."""
        waited = 0.0
        while not state["buttons"] and not self.playing(state):
            if waited >= STUCK_SECONDS and not state["switching"] and not state.get("ad"):
                raise Violation("nothing to press for %g s in %s (dialogs %s)" % (
                    waited, state["scene"], ", ".join(state["dialogs"]) or "none"))
            if state.get("ad"):
                self.game.send("ad finish close")
            self.game.must("step 0.5")
            waited += 0.5
            self.log.append("(waiting) step 0.5")
            state = self.game.state()
        return state

    @staticmethod
    def playing(state):
        match = state.get("match")
        return bool(match) and match["status"] == "PLAY" and not state["switching"]

    def check(self, before, after, action, spend, seconds, reward_due):
        # The menu's currency bar starts the energy clock of a game whose clock never ran (TimeEnergy 0),
        # filling the energy once; it counts the time since the last point whenever it runs, so the time
        # is summed until the energy moves.
        energy_clock_new = self.energy_clock_new
        self.energy_clock_new = before["wallet"]["energy"] == after["wallet"]["energy"] and energy_clock_new
        self.energy_seconds += seconds
        self.run_seconds += seconds
        problems = ledger.wallet_problems(before, after, action, spend, self.energy_seconds, energy_clock_new,
                                          reward_due)
        if after["wallet"]["energy"] != before["wallet"]["energy"]:
            self.energy_seconds = 0.0
        problems += ledger.result_problems(before, after)
        problems += self.book.observe(before, after)
        problems += checks.scene_problems(after)
        if problems:
            raise Violation("%s (holdings before %s, after %s)" % ("; ".join(problems), before["wallet"],
                                                                 after["wallet"]))

    # ---- the run ----

    def run(self):
        """Returns None, or the violation's description."""
        started = time.time()
        try:
            self.game.must("step 2")
            state = self.game.state()
            reward_due = False
            for index in range(self.actions):
                state = self.unstick(state)
                kind = self.choose(state)
                line, spend, seconds = self.act(kind, state)
                self.log.append(line)
                self.done += 1
                self.scenes[state["scene"]] = self.scenes.get(state["scene"], 0) + 1
                if not self.game.alive():
                    raise Violation("the game ended by itself")
                after = self.game.state()
                if kind == "kill":
                    self.book.observe(after, after)
                else:
                    self.check(state, after, line, spend, seconds, reward_due)
                reward_due = state.get("ad") == "rewarded" or line == "ad finish reward"
                state = after
        except Violation as violation:
            return str(violation)
        except (DriverError, BrokenPipeError, ValueError) as error:
            return "the driver failed: %s" % error
        finally:
            self.seconds = time.time() - started
            self.game.close()
        return None
