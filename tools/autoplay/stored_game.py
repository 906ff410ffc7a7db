"""The stored game as the scripts see it through the driver: its key, the key it is set aside under when
unreadable, the device clock the scripts start the game at, and a driver that always knows the last save."""

from fwdrive import Driver

KEY = "Fletchwold"
UNREADABLE = KEY + ".unreadable"
START_CLOCK = "2026-03-01T12:00:00"


class TrackedDriver(Driver):
    """A driver that reads the stored game back after every answered command, so `last_saved` is always the
    text of the last save and `in_flight` the command being answered when the game died (None between)."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.last_saved = None
        self.in_flight = None

    def send(self, line):
        self.in_flight = line
        answer = super().send(line)
        stored = super().send("stored " + KEY)
        self.last_saved = stored.get("value")
        self.in_flight = None
        return answer
