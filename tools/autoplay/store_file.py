"""The game's store as a file, handled without the game: a stored key read or written, the store locked by
another process, its folder on a small tmpfs of its own and filled to the last byte."""

import os
import sqlite3
import subprocess
import sys

from stored_game import KEY

STORE_NAME = "prefs.sqlite"
# A writer holding the store's write lock until its standard input closes.
LOCKER = """
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)
db.execute("BEGIN IMMEDIATE")
print("locked", flush=True)
sys.stdin.read()
db.execute("ROLLBACK")
"""


def store_path(data_dir):
    return os.path.join(data_dir, STORE_NAME)


def read_stored(data_dir, key=KEY):
    """The value stored under `key`; None when there is none or no store at all."""
    store = store_path(data_dir)
    if not os.path.exists(store):
        return None
    db = sqlite3.connect(store, timeout=30)
    try:
        row = db.execute("SELECT value FROM kv WHERE key = ?", (key,)).fetchone()
    finally:
        db.close()
    return row[0] if row else None


def write_stored(data_dir, text, key=KEY):
    """Stores `text` under `key`, making the store's table when the game has not run on the folder yet."""
    db = sqlite3.connect(store_path(data_dir), timeout=30)
    with db:
        db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)")
        db.execute("INSERT INTO kv(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = "
                   "excluded.value", (key, text))
    db.close()


def lock_store(data_dir):
    """Another process holding the store's write lock; closing its standard input and waiting releases it."""
    locker = subprocess.Popen([sys.executable, "-c", LOCKER, store_path(data_dir)], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    if locker.stdout.readline().strip() != "locked":
        raise RuntimeError("could not lock the store")
    return locker


def mount_tmpfs(folder, size):
    """Mounts a tmpfs of `size` (as mount's size= takes it) on `folder`; False when that is refused (not
    root)."""
    return subprocess.run(["mount", "-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder],
                          stderr=subprocess.DEVNULL).returncode == 0


def fill(path):
    """Writes `path` until its file system has no byte left."""
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
    for size in (65536, 4096, 1):
        try:
            while os.write(fd, b"\0" * size) > 0:
                pass
        except OSError:
            pass
    os.close(fd)
