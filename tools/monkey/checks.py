"""The monkey's invariants besides the ledger: one result per battle, the match status's edges, dialogs that
stay in their scene."""

# The edges of the match status; an action may run several frames, so a snapshot may show any state that
# these edges reach, but never a way out of GAMEOVER within one battle.
EDGES = {
    "PLAY": {"PAUSE", "WAIT", "GAMEOVER"},
    "PAUSE": {"PLAY"},
    "WAIT": {"PAUSE", "GAMEOVER"},
    "GAMEOVER": set(),
}
# Dialogs that belong to one scene and must never be seen in the other once a switch is over.
BATTLE_DIALOGS = {"DialogPause", "DialogSecondChance", "DialogGameOver", "DialogSpin"}
MENU_DIALOGS = {"DialogArmor", "DialogCraft", "DialogTower", "DialogWorldMap", "DialogOpenChest",
                "DialogPropertyDetail"}


def reachable(start):
    seen, todo = {start}, [start]
    while todo:
        for following in EDGES[todo.pop()]:
            if following not in seen:
                seen.add(following)
                todo.append(following)
    return seen


class BattleBook:
    """What each battle has shown so far, by the match controller's battle number."""

    def __init__(self):
        self.battle = None
        self.status = None
        self.won = False
        self.decided = False
        self.results = 0
        self.spins = 0
        self.battles = 0
        self.wins = 0
        self.offers = 0

    def restart(self):
        """A new process counts its battles from 1 again."""
        self.battle = None

    def observe(self, before, after):
        """The problems with the battle seen in `after`, given the snapshot `before` it."""
        match = after.get("match")
        if not match:
            return []
        problems = []
        if match["battle"] != self.battle:
            self.battle, self.status, self.won, self.decided = match["battle"], match["status"], False, False
            self.results = self.spins = 0
            self.battles += 1
        elif match["status"] not in reachable(self.status):
            problems.append("the match went from %s to %s" % (self.status, match["status"]))
        self.status = match["status"]
        if self.won and not match["isWin"]:
            problems.append("a won battle became a defeat")
        if self.decided and not match["decided"]:
            problems.append("a decided battle became undecided")
        if match["isWin"] and not self.won:
            self.wins += 1
        if "DialogSecondChance" in after["dialogs"] and "DialogSecondChance" not in before["dialogs"]:
            self.offers += 1
        self.won = self.won or match["isWin"]
        self.decided = self.decided or match["decided"]
        for dialog, count in (("DialogGameOver", "results"), ("DialogSpin", "spins")):
            if dialog in after["dialogs"] and dialog not in before["dialogs"]:
                setattr(self, count, getattr(self, count) + 1)
                if getattr(self, count) > 1:
                    problems.append("%s opened a second time in battle %d" % (dialog, self.battle))
        if "DialogSecondChance" in after["dialogs"] and self.won:
            problems.append("the second chance is offered in a won battle")
        return problems


def scene_problems(state):
    """Dialogs of one scene seen in the other (only once the switch is over)."""
    if state["switching"]:
        return []
    shown = set(state["dialogs"])
    if state["scene"] == "Main" and shown & BATTLE_DIALOGS:
        return ["battle dialogs in the main menu: %s" % ", ".join(sorted(shown & BATTLE_DIALOGS))]
    if state["scene"] == "Play" and shown & MENU_DIALOGS:
        return ["menu dialogs in the battle: %s" % ", ".join(sorted(shown & MENU_DIALOGS))]
    return []
