"""Finds its way through the menus and the end-of-battle dialogs by tapping, as a player would: from the
main menu to the stage's fight button, through the second chance, the spin and the result dialog, and to
more energy when the player runs out."""

SECOND_CHANCE_TIMEOUT = 8.0


def in_main_menu(scene):
    """Whether a `scene` answer shows the main menu up and still (no scene switch under way)."""
    return scene["scene"] == "Main" and not scene["switching"]


def wait_for_menu(driver, timeout, step=0.2):
    """Steps `step` seconds at a time until the main menu is up and still, for at most `timeout` seconds of
    game time; whether it came."""
    waited = 0.0
    while waited < timeout:
        if in_main_menu(driver.scene()):
            return True
        driver.step(step)
        waited += step
    return in_main_menu(driver.scene())


class MenuBot:
    def __init__(self, driver, replay_stage=None):
        self.d = driver
        self.replay_stage = replay_stage
        self.energy_bought = 0
        self.second_chances = 0

    def visible(self, path):
        answer = self.d.get(path)
        return bool(answer and answer.get("visible"))

    def text(self, path):
        answer = self.d.get(path)
        return answer.get("text") if answer else None

    def number(self, path):
        text = self.text(path) or ""
        digits = "".join(c for c in text if c.isdigit())
        return int(digits) if digits else None

    def tap_when_ready(self, path, timeout=3.0):
        """Taps a button once it is visible and interactable (dialogs open with a short animation)."""
        waited = 0.0
        while waited <= timeout:
            answer = self.d.get(path)
            if answer and answer.get("visible") and answer.get("interactable", True):
                hit = self.d.tap(path)
                if hit.get("ok") and hit.get("hit"):
                    return True
            self.d.step(0.1)
            waited += 0.1
        return False

    def finish_ad(self):
        """Lets the simulated advertisement load and watches it to the end."""
        for _ in range(30):
            self.d.step(0.1)
            if self.d.send("ad finish reward").get("ok"):
                return True
        return False

    def more_energy(self):
        """The energy dialog is open: refill for gems when the player has enough, else watch an ad."""
        if self.tap_when_ready("DialogMoreEnergy/ButtonGem", 1.0):
            self.d.step(0.5)
            if not self.visible("DialogMoreEnergy"):
                self.energy_bought += 1
                return True
        if self.tap_when_ready("DialogMoreEnergy/ButtonAds", 1.0) and self.finish_ad():
            self.d.step(0.5)
            self.energy_bought += 1
            return True
        return False

    def result(self):
        """Reads the result dialog: kills, head shots and time as the game reports them."""
        return {
            "kills": self.number("DialogGameOver/TextEnemiesKill"),
            "heads": self.number("DialogGameOver/TextHeadShots"),
            "time": self.text("DialogGameOver/TextTime"),
            "win": self.visible("DialogGameOver/GOVictory"),
        }

    def step_once(self):
        """Takes the one action the screen asks for; returns a word for what was done, or None."""
        if self.visible("SimulatedAd"):
            # An advertisement between screens: watched to its end, as a player who does not pay would.
            self.d.send("ad finish close")
            return "ad"
        if self.visible("DialogMoreEnergy"):
            return "energy" if self.more_energy() else None
        if self.visible("DialogSecondChance"):
            if self.second_chances == 0 and self.tap_when_ready("DialogSecondChance/ButtonAds", 1.0):
                self.second_chances += 1
                if self.finish_ad():
                    return "second-chance"
            self.tap_when_ready("DialogSecondChance/ButtonNo", 1.0)
            return "give-up"
        if self.visible("DialogSpin"):
            if self.visible("DialogSpin/ButtonSpin"):
                self.d.tap("DialogSpin/ButtonSpin")
                return "spin"
            if self.visible("DialogSpin/ButtonClose"):
                self.d.tap("DialogSpin/ButtonClose")
                return "spin-closed"
            self.d.step(0.2)
            return "spinning"
        if self.visible("DialogGameOver"):
            return "result"
        if self.visible("DialogStartGame"):
            return "fight" if self.tap_when_ready("DialogStartGame/ButtonFight") else None
        if self.visible("DialogWorldMap"):
            if self.replay_stage is not None:
                # Stages of the first map only: the map opens on the furthest one's, so page back first.
                if self.visible("DialogWorldMap/ButtonBack"):
                    self.d.tap("DialogWorldMap/ButtonBack")
                    return "page"
                path = "DialogWorldMap/StageItems[%d]/Button" % self.replay_stage
                return "stage" if self.tap_when_ready(path) else None
            return "continue" if self.tap_when_ready("DialogWorldMap/ButtonContinue") else None
        if in_main_menu(self.d.scene()):
            return "campaign" if self.tap_when_ready("ButtonCamPaign") else None
        return None

    def leave_result(self, won):
        """After reading the result: on to the next stage, or the same one again."""
        self.second_chances = 0
        if self.replay_stage is not None:
            button = "DialogGameOver/ButtonExit"
        else:
            button = "DialogGameOver/ButtonNext" if won else "DialogGameOver/ButtonReplay"
        if not self.tap_when_ready(button, 2.0):
            self.tap_when_ready("DialogGameOver/ButtonExit", 2.0)
