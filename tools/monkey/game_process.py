"""One game under the monkey: the driver process, its stored game, SIGKILLs and restarts on the same data."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "autoplay"))

from fwdrive import DriverError  # noqa: E402
from stored_game import KEY, START_CLOCK, UNREADABLE, TrackedDriver  # noqa: E402


class GameProcess:
    """The game started on `data_dir`, restartable after a kill. Its driver reads the stored game back after
    every command, so `last_saved` is always the text of the last save."""

    def __init__(self, binary, data_dir, seed, stderr_path):
        self.binary = binary
        self.data_dir = data_dir
        self.seed = seed
        self.stderr_path = stderr_path
        self.clock = START_CLOCK
        self.starts = 0
        self.driver = None
        self.start()

    def start(self):
        self.starts += 1
        # A new seed for each start, drawn from the run's: the same run replays the same restarts.
        seed = self.seed * 1000 + self.starts
        stderr = open(self.stderr_path, "a")
        self.driver = TrackedDriver(self.binary, self.data_dir, seed=seed, extra=["--clock", self.clock],
                                    stderr=stderr)
        stderr.close()

    @property
    def last_saved(self):
        return self.driver.last_saved

    def send(self, line):
        return self.driver.send(line)

    def must(self, line):
        return self.driver.must(line)

    def state(self):
        return self.must("state")

    def kill_and_restart(self):
        """SIGKILLs the game and starts it again on its data, 5 s of device time later. Returns the problem
        found with the stored game at the restart, or None."""
        self.clock = self.driver.must("clock +5")["clock"]
        self.driver.proc.kill()
        self.driver.proc.wait()
        expected = self.last_saved
        self.start()
        stored = self.driver.must("stored " + KEY).get("value")
        self.driver.must("step 0")
        unreadable = self.driver.must("stored " + UNREADABLE).get("value")
        if unreadable is not None:
            return "the stored game was set aside as unreadable at the restart"
        if stored != expected:
            return "the stored game at the restart is not the last one saved before the kill"
        return None

    def alive(self):
        return self.driver.proc.poll() is None

    def close(self):
        if self.driver:
            try:
                self.driver.close()
            except (DriverError, OSError, ValueError):
                self.driver.proc.kill()
