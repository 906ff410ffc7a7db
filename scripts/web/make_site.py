#!/usr/bin/env python3
"""Lays out the browser build's site from the game's wasm and js and the web-ready assets.

    make_site.py --build DIR --assets DIR --page-dir app/web --out build-web

The assets (already cut for the web: sounds in Ogg Vorbis, fonts subset) become two packs: the first
(sprites, fonts, the templates' tunables, the art catalogue), which the game needs before its first
frame, and the later one (the sounds), fetched after it. Every file the page loads gets its content's
hash in its name, so a server may let browsers keep it for good; the page, the manifest and the service
worker keep their plain names and are always asked for again. Each file is also written gzipped beside
itself (NAME.gz) for the server to send as it is. Prints the sizes as JSON on its last line.
"""
import argparse
import gzip
import hashlib
import json
import shutil
import struct
import sys
import zlib
from pathlib import Path

FIRST = ("Sprites", "Fonts", "Tunables", "catalogue.txt")
LATER = ("Audios",)
COMPRESSED = (".html", ".js", ".wasm", ".pack", ".webmanifest", ".json")


def pack(root, parts, mount="/assets"):
    """The pack format of app/web/asset_packs.js: a 32-bit length, the JSON index, the bytes."""
    files = []
    for part in parts:
        top = root / part
        paths = [top] if top.is_file() else sorted(p for p in top.rglob("*") if p.is_file())
        files += [p for p in paths if not p.name.startswith(".")]
    if not files:
        sys.exit(f"make_site: nothing to pack under {root} for {parts}")
    index = [[f"{mount}/{p.relative_to(root).as_posix()}", p.stat().st_size] for p in files]
    header = json.dumps(index, separators=(",", ":")).encode()
    return struct.pack("<I", len(header)) + header + b"".join(p.read_bytes() for p in files)


def png(size):
    """The game's icon: a target on the night-blue ground, an arrow in its gold centre."""
    ground, rings = (0x1D, 0x2B, 0x3A), [(0xF4, 0xEA, 0xD2), (0xC8, 0x3C, 0x32), (0xF4, 0xEA, 0xD2),
                                         (0xC8, 0x3C, 0x32), (0xFF, 0xC8, 0x3F)]
    shaft = (0x5A, 0x3A, 0x22)
    rows = []
    centre = (size - 1) / 2
    # Maskable icons keep what matters inside the middle 80%.
    radius = size * 0.36
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            dx, dy = x - centre, y - centre
            d = (dx * dx + dy * dy) ** 0.5
            colour = ground
            if d < radius:
                colour = rings[min(len(rings) - 1, int((1 - d / radius) * len(rings)))]
            # The arrow comes in from the lower left and stops in the centre.
            along = (dx - dy) / 2 ** 0.5
            across = abs(dx + dy) / 2 ** 0.5
            if -size * 0.42 < along < 0 and across < size * 0.018:
                colour = shaft
            if -size * 0.42 < along < -size * 0.32 and across < size * 0.06 * (along + size * 0.42) / (size * 0.1):
                colour = (0xFF, 0xFF, 0xFF)
            row += bytes(colour)
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def hashed(name, data):
    stem, dot, ext = name.partition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}.{ext}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, required=True, help="the folder of index.js and index.wasm")
    parser.add_argument("--assets", type=Path, required=True, help="the web-ready assets")
    parser.add_argument("--page-dir", type=Path, required=True, help="app/web: the page's templates")
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()

    content = {
        "index.js": (args.build / "index.js").read_bytes(),
        "index.wasm": (args.build / "index.wasm").read_bytes(),
        "first.pack": pack(args.assets, FIRST),
        "later.pack": pack(args.assets, LATER),
        "icon-192.png": png(192),
        "icon-512.png": png(512),
    }
    names = {name: hashed(name, data) for name, data in content.items()}

    if args.out.exists():
        shutil.rmtree(args.out)
    args.out.mkdir(parents=True)
    for name, data in content.items():
        (args.out / names[name]).write_bytes(data)

    def template(name, **values):
        text = (args.page_dir / name).read_text()
        for key, value in values.items():
            text = text.replace(f"@{key}@", value)
        if "@" in text.replace("@media", "").replace("@keyframes", ""):
            sys.exit(f"make_site: {name} keeps a placeholder")
        (args.out / name).write_text(text)

    icons = {"ICON_192": names["icon-192.png"], "ICON_512": names["icon-512.png"]}
    template("index.html", FILES=json.dumps(names, sort_keys=True), **icons)
    template("manifest.webmanifest", **icons)
    version = hashlib.sha256(json.dumps(names, sort_keys=True).encode() +
                             (args.out / "index.html").read_bytes()).hexdigest()[:12]
    precache = ["./", "manifest.webmanifest"] + sorted(names.values())
    template("sw.js", VERSION=version, PRECACHE=json.dumps(precache))

    sizes = {}
    for path in sorted(args.out.iterdir()):
        if path.suffix in COMPRESSED:
            packed = gzip.compress(path.read_bytes(), 9, mtime=0)
            (args.out / (path.name + ".gz")).write_bytes(packed)
            sizes[path.name] = [path.stat().st_size, len(packed)]
        else:
            sizes[path.name] = [path.stat().st_size, path.stat().st_size]
    first = ["index.html", names["index.js"], names["index.wasm"], names["first.pack"]]
    sizes["before the first frame, gzipped"] = sum(sizes[name][1] for name in first)
    print(json.dumps(sizes))


if __name__ == "__main__":
    main()
