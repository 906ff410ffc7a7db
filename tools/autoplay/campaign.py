"""A game played battle after battle: the menus to the fight button, the battle, its result dialog."""

import os
import re
import sys
import tempfile

from battle_bot import BattleBot
from menu_bot import MenuBot

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MENU_TIMEOUT = 60.0  # seconds of game time to find the next battle through the menus
RESULT_TIMEOUT = 30.0  # seconds of game time for the end-of-battle dialogs to appear


def default_binary():
    for build in ("release", "dev", "sanitize"):
        path = os.path.join(ROOT, "build", build, "app", "fletchwold")
        if os.path.exists(path):
            return path
    return "fletchwold"


def stage_shown(driver):
    """Stage index (from 0) read from the battle screen's "MAP m - n" title."""
    answer = driver.get("UIPlay/TextMap")
    match = re.search(r"(\d+)\s*-\s*(\d+)", (answer or {}).get("text", ""))
    return (int(match.group(1)) - 1) * 10 + int(match.group(2)) - 1 if match else None


class Campaign:
    """replay_stage: None climbs (next stage after a win); a stage index plays that stage every time."""

    def __init__(self, driver, replay_stage=None, pace=None):
        self.d = driver
        self.menus = MenuBot(driver, replay_stage)
        self.pace = pace
        self.battles = []
        self.last_won = False

    def battle_running(self):
        scene = self.d.scene()
        if scene["scene"] != "Play" or scene["switching"]:
            return False
        match = (self.d.inspect("PlayController") or {}).get("PlayController")
        return bool(match) and match["GameStatus"] == "PLAY"

    def reach_battle(self):
        waited = 0.0
        while waited < MENU_TIMEOUT:
            if self.battle_running():
                return True
            if self.menus.step_once() == "result":
                # Still on the result dialog: its button opened the energy dialog first; press it again.
                self.menus.leave_result(self.last_won)
            self.d.step(0.1)
            waited += 0.1
        return False

    def finish_battle(self, bot):
        """Plays the battle to its result dialog, taking the second chance once; returns the dialog's
        figures, or None when no result dialog showed."""
        while True:
            bot.play()
            waited = 0.0
            while waited < RESULT_TIMEOUT:
                action = self.menus.step_once()
                if action == "result":
                    return self.menus.result()
                if self.battle_running():
                    break  # back in the battle after the second chance
                self.d.step(0.2)
                waited += 0.2
            else:
                return None

    def snapshot(self):
        """A screenshot of where the bot got stuck, for the one who reads its report."""
        path = os.path.join(tempfile.gettempdir(), "fletchwold-autoplay-stuck.png")
        self.d.send("screenshot " + path)
        return path

    def play_battle(self):
        """One battle from wherever the game is; returns its line, or None (with a reason on stderr)."""
        if not self.reach_battle():
            print("autoplay: found no way to the next battle; the screen is in %s" % self.snapshot(),
                  file=sys.stderr)
            return None
        stage = stage_shown(self.d)
        bot = BattleBot(self.d) if self.pace is None else BattleBot(self.d, self.pace)
        begin = self.d.step(0)["time"]
        figures = self.finish_battle(bot)
        seconds = self.d.step(0)["time"] - begin
        if figures is None:
            print("autoplay: the battle ended without a result dialog; the screen is in %s" % self.snapshot(),
                  file=sys.stderr)
            return None
        line = {
            "battle": len(self.battles) + 1, "stage": (stage or 0) + 1, "won": figures["win"],
            "time": figures["time"] or "%d" % seconds, "kills": figures["kills"], "heads": figures["heads"],
            "shots": bot.stats["shots"], "skills": bot.stats["skills"], "bottles": bot.stats["bottles"],
        }
        self.battles.append(line)
        self.last_won = line["won"]
        return line

    def run(self, stages, max_battles, report):
        """Climbs until stage `stages` is won; report(line) is called after each battle."""
        while len(self.battles) < max_battles:
            line = self.play_battle()
            if line is None:
                return False
            report(line)
            if line["won"] and line["stage"] >= stages:
                return True
            self.menus.leave_result(line["won"])
        return False


def print_line(line):
    print("battle %(battle)4d  stage %(stage)3d  %(result)-4s  time %(time)6s  kills %(kills)3s  "
          "head shots %(heads)3s  shots %(shots)3d  skills %(skills)2d  bottles %(bottles)d"
          % dict(line, result="won" if line["won"] else "lost"), flush=True)
