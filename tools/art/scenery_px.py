"""Pixel kit for the ground tiles, objects, effects and misc pictures.

A picture is a grid of colour numbers 0..15 (the game's palette, 1 = dark blue = the mask of
objects and effects). Ground textures are functions of (x mod 32, y mod 32), so any two tiles
drawn from the same texture meet without a seam. Light comes from the top-left.
"""
import math
import struct
import zlib

PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128),
    (128, 0, 0), (128, 0, 128), (128, 128, 0), (192, 192, 192),
    (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
MASK = 1

# Ramps (highlight, base, shadow), from the style guide.
STONE = (7, 8, 0)
METAL = (15, 7, 8)
WOOD = (14, 6, 4)
GOLD = (14, 6, 0)
RED = (12, 4, 0)
GREEN = (10, 2, 0)
CYAN = (11, 3, 0)
PURPLE = (13, 5, 0)
BLUE = (9, 9, 0)
SKIN = (15, 15, 7)


def hash2(x, y, seed=0):
    """A fixed pseudo-random number in [0, 1) for a cell, periodic over 32 x 32."""
    x %= 32
    y %= 32
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    n ^= n >> 16
    return (n & 0xFFFF) / 65536.0


class Pic:
    def __init__(self, w=32, h=32, fill=MASK):
        self.w, self.h = w, h
        self.p = [[fill] * w for _ in range(h)]

    # --- pixels -------------------------------------------------------------------------------
    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.p[y][x]
        return None

    def set(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.p[y][x] = c

    def copy(self):
        q = Pic(self.w, self.h)
        q.p = [row[:] for row in self.p]
        return q

    def paint(self, fn):
        """fn(x, y) -> colour or None (keep)."""
        for y in range(self.h):
            for x in range(self.w):
                c = fn(x, y)
                if c is not None:
                    self.p[y][x] = c

    def blit(self, other, ox, oy, mask=MASK):
        for y in range(other.h):
            for x in range(other.w):
                c = other.p[y][x]
                if c != mask:
                    self.set(ox + x, oy + y, c)

    # --- shapes -------------------------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.set(x, y, c)

    def lit_rect(self, x0, y0, x1, y1, ramp, top=True, bottom=True):
        """A block of the ramp's base tone, lit on its top and left edges, shaded on the others."""
        hi, base, sh = ramp
        self.rect(x0, y0, x1, y1, base)
        if top:
            self.hline(x0, x1, y0, hi)
        self.vline(x0, y0, y1, hi)
        self.vline(x1, y0, y1, sh)
        if bottom:
            self.hline(x0, x1, y1, sh)

    def hline(self, x0, x1, y, c):
        self.rect(min(x0, x1), y, max(x0, x1), y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, min(y0, y1), x, max(y0, y1), c)

    def line(self, x0, y0, x1, y1, c):
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def thick_line(self, x0, y0, x1, y1, r, c):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.set(x, y, c)

    def ring(self, cx, cy, r0, r1, c):
        for y in range(int(cy - r1) - 1, int(cy + r1) + 2):
            for x in range(int(cx - r1) - 1, int(cx + r1) + 2):
                d = math.hypot(x - cx, y - cy)
                if r0 <= d <= r1:
                    self.set(x, y, c)

    def poly(self, pts, c):
        """Fills a polygon (pixel centres inside)."""
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 2):
            yc = y + 0.5
            xs = []
            n = len(pts)
            for i in range(n):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(math.ceil(xs[i] - 0.5)), int(math.floor(xs[i + 1] - 0.5)) + 1):
                    self.set(x, y, c)

    def shaded_disc(self, cx, cy, r, ramp, shine=None):
        """A ball lit from the top-left, with the ramp's three tones."""
        hi, base, sh = ramp
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                dx, dy = x - cx, y - cy
                d = math.hypot(dx, dy)
                if d > r:
                    continue
                lit = -(dx + dy) / (r * 1.4142)
                c = hi if lit > 0.35 else sh if lit < -0.3 or d > r - 0.9 and lit < 0 else base
                self.set(x, y, c)
        if shine is not None:
            self.set(int(cx - r * 0.45), int(cy - r * 0.45), shine)

    def outline(self, colour=0, mask=MASK, diagonal=False):
        """A 1-pixel outline around everything that is not mask."""
        solid = [[self.p[y][x] != mask for x in range(self.w)] for y in range(self.h)]
        nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            nb += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if solid[y][x]:
                    continue
                for dx, dy in nb:
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < self.w and 0 <= yy < self.h and solid[yy][xx]:
                        self.p[y][x] = colour
                        break

    def flip_h(self):
        q = Pic(self.w, self.h)
        q.p = [row[::-1] for row in self.p]
        return q

    def replace(self, a, b):
        for row in self.p:
            for i, c in enumerate(row):
                if c == a:
                    row[i] = b

    # --- output -------------------------------------------------------------------------------
    def rows(self):
        return ["".join("0123456789abcdef"[c] for c in row) for row in self.p]


def write_png(path, w, h, rgb_rows):
    """rgb_rows: list of h rows, each a bytes of 3 * w."""
    raw = b"".join(b"\x00" + r for r in rgb_rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def sheet_png(path, pics, cols=8, zoom=2, pad=4, bg=(40, 40, 40)):
    """A simple preview: pictures in a grid at the given zoom."""
    cw = max(p.w for p in pics) * zoom + pad
    ch = max(p.h for p in pics) * zoom + pad
    rows_n = (len(pics) + cols - 1) // cols
    W, H = cols * cw + pad, rows_n * ch + pad
    img = [[bg] * W for _ in range(H)]
    for i, p in enumerate(pics):
        ox, oy = pad + (i % cols) * cw, pad + (i // cols) * ch
        for y in range(p.h):
            for x in range(p.w):
                col = PALETTE[p.p[y][x]]
                for j in range(zoom):
                    for k in range(zoom):
                        img[oy + y * zoom + j][ox + x * zoom + k] = col
    write_png(path, W, H, [bytes(v for c in row for v in c) for row in img])


def grid_png(path, grid, zoom=1):
    """Tiles laid out edge to edge (a list of rows of Pics), to check seams."""
    th, tw = grid[0][0].h, grid[0][0].w
    H, W = len(grid) * th, len(grid[0]) * tw
    out = []
    for gy, row in enumerate(grid):
        for y in range(th):
            line = []
            for p in row:
                for x in range(tw):
                    line.extend(PALETTE[p.p[y][x]] * 1)
            # zoom horizontally
            px = [tuple(line[i:i + 3]) for i in range(0, len(line), 3)]
            zl = bytes(v for c in px for _ in range(zoom) for v in c)
            for _ in range(zoom):
                out.append(zl)
    write_png(path, W * zoom, H * zoom, out)


FONT5x7 = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    ' ': ["00000"] * 7,
}
