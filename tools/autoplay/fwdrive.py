"""A client of the game's automation driver: starts `fletchwold --drive` and speaks its line protocol."""

import json
import subprocess


class DriverError(RuntimeError):
    pass


class Driver:
    def __init__(self, binary, data_dir, seed=None, headless=True, extra=(), stderr=subprocess.DEVNULL):
        args = [binary]
        if headless:
            args.append("--headless")
        args += ["--drive", "--data-dir", str(data_dir)]
        if seed is not None:
            args += ["--seed", str(seed)]
        args += list(extra)
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr,
                                     text=True, bufsize=1)

    def send(self, line):
        """The answer to one command, as a dict (ok false included)."""
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise DriverError("the game ended while answering: " + line)
        return json.loads(answer)

    def must(self, line):
        """The answer to a command that has to succeed."""
        answer = self.send(line)
        if not answer.get("ok"):
            raise DriverError(line + ": " + answer.get("error", "failed"))
        return answer

    def get(self, path):
        answer = self.send("get " + path)
        return answer if answer.get("ok") else None

    def inspect(self, path):
        answer = self.send("inspect " + path)
        return answer.get("components", {}) if answer.get("ok") else None

    def scene(self):
        return self.must("scene")

    def step(self, seconds):
        return self.must("step %g" % seconds)

    def tap(self, path):
        return self.send("tap " + path)

    def screen(self, x, y):
        answer = self.must("world2screen %r %r" % (x, y))
        return answer["x"], answer["y"]

    def close(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.flush()
                self.proc.stdin.close()
            except BrokenPipeError:
                pass
            self.proc.wait(timeout=30)
        return self.proc.returncode

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
