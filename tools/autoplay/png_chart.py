"""Small charts written as PNG with the standard library only (zlib), so figures need no plotting package."""

import struct
import zlib

# A 5 x 7 pixel font for the few characters the charts print; each row is five bits, high bit left.
FONT = {
    "0": [14, 17, 19, 21, 25, 17, 14], "1": [4, 12, 4, 4, 4, 4, 14], "2": [14, 17, 1, 2, 4, 8, 31],
    "3": [30, 1, 1, 14, 1, 1, 30], "4": [2, 6, 10, 18, 31, 2, 2], "5": [31, 16, 30, 1, 1, 17, 14],
    "6": [6, 8, 16, 30, 17, 17, 14], "7": [31, 1, 2, 4, 8, 8, 8], "8": [14, 17, 17, 14, 17, 17, 14],
    "9": [14, 17, 17, 15, 1, 2, 12], "A": [14, 17, 17, 31, 17, 17, 17], "B": [30, 17, 17, 30, 17, 17, 30],
    "C": [14, 17, 16, 16, 16, 17, 14], "D": [30, 17, 17, 17, 17, 17, 30], "E": [31, 16, 16, 30, 16, 16, 31],
    "F": [31, 16, 16, 30, 16, 16, 16], "G": [14, 17, 16, 23, 17, 17, 15], "H": [17, 17, 17, 31, 17, 17, 17],
    "I": [14, 4, 4, 4, 4, 4, 14], "K": [17, 18, 20, 24, 20, 18, 17], "L": [16, 16, 16, 16, 16, 16, 31],
    "M": [17, 27, 21, 21, 17, 17, 17], "N": [17, 25, 21, 19, 17, 17, 17], "O": [14, 17, 17, 17, 17, 17, 14],
    "P": [30, 17, 17, 30, 16, 16, 16], "R": [30, 17, 17, 30, 20, 18, 17], "S": [15, 16, 16, 14, 1, 1, 30],
    "T": [31, 4, 4, 4, 4, 4, 4], "U": [17, 17, 17, 17, 17, 17, 14], "V": [17, 17, 17, 17, 17, 10, 4],
    "W": [17, 17, 17, 21, 21, 21, 10], "X": [17, 17, 10, 4, 10, 17, 17], "Y": [17, 17, 10, 4, 4, 4, 4],
    "Z": [31, 1, 2, 4, 8, 16, 31], "J": [7, 2, 2, 2, 2, 18, 12], "Q": [14, 17, 17, 17, 21, 18, 13],
    "(": [2, 4, 8, 8, 8, 4, 2], ")": [8, 4, 2, 2, 2, 4, 8], "%": [24, 25, 2, 4, 8, 19, 3],
    "-": [0, 0, 0, 31, 0, 0, 0], ".": [0, 0, 0, 0, 0, 12, 12], ",": [0, 0, 0, 0, 12, 4, 8],
    "/": [1, 1, 2, 4, 8, 16, 16], " ": [0] * 7,
}

WHITE, INK, GRID, BAR, LINE = (255, 255, 255), (40, 40, 48), (220, 222, 228), (70, 130, 200), (200, 80, 60)


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = bytearray(WHITE * (width * height))

    def dot(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(color)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, min(y0, y1)), min(self.h, max(y0, y1))):
            for x in range(max(0, min(x0, x1)), min(self.w, max(x0, x1))):
                self.dot(x, y, color)

    def line(self, x0, y0, x1, y1, color):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x - 1, y - 1, x + 1, y + 1, color)

    def text(self, x, y, words, color=INK, scale=2):
        for ch in words.upper():
            rows = FONT.get(ch, FONT[" "])
            for r, bits in enumerate(rows):
                for c in range(5):
                    if bits & (16 >> c):
                        self.rect(x + c * scale, y + r * scale, x + (c + 1) * scale, y + (r + 1) * scale, color)
            x += 6 * scale

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                      chunk(b"IEND", b""))


def _frame(title, width, height):
    canvas = Canvas(width, height)
    canvas.text(60, 16, title)
    return canvas, (70, 50, width - 20, height - 50)  # plot area: left, top, right, bottom


def bar_chart(path, labels, values, title, width=900, height=420):
    """Bars of values between 0 and 1 (shown as percent), one per label."""
    canvas, (left, top, right, bottom) = _frame(title, width, height)
    for tick in range(0, 101, 25):
        y = bottom - (bottom - top) * tick // 100
        canvas.rect(left, y, right, y + 1, GRID)
        canvas.text(left - 50, y - 6, "%d%%" % tick)
    slot = (right - left) / max(1, len(labels))
    for i, (label, value) in enumerate(zip(labels, values)):
        x0 = int(left + i * slot + slot * 0.15)
        x1 = int(left + (i + 1) * slot - slot * 0.15)
        canvas.rect(x0, int(bottom - (bottom - top) * max(0.0, min(1.0, value))), x1, bottom, BAR)
        text = str(label)
        canvas.text(int((x0 + x1) / 2 - len(text) * 6), bottom + 10, text)
    canvas.text(left, height - 22, "STAGE")
    canvas.save(path)


def line_chart(path, xs, ys, title, y_label, width=900, height=420):
    """One line of ys against xs; the y axis starts at 0."""
    canvas, (left, top, right, bottom) = _frame(title, width, height)
    top_value = max(ys) * 1.15 if ys and max(ys) > 0 else 1.0
    for k in range(5):
        value = top_value * k / 4
        y = int(bottom - (bottom - top) * k / 4)
        canvas.rect(left, y, right, y + 1, GRID)
        canvas.text(4, y - 6, "%d" % round(value))
    x_span = (max(xs) - min(xs)) or 1
    points = [(int(left + (right - left) * (x - min(xs)) / x_span), int(bottom - (bottom - top) * y / top_value))
              for x, y in zip(xs, ys)]
    for a, b in zip(points, points[1:]):
        canvas.line(a[0], a[1], b[0], b[1], LINE)
    for k in range(5):
        x_value = min(xs) + x_span * k / 4
        text = "%d" % round(x_value)
        canvas.text(int(left + (right - left) * k / 4 - len(text) * 6), bottom + 10, text)
    canvas.text(left, height - 22, y_label)
    canvas.save(path)
