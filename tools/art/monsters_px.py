"""Pixel drawing kit for the monster pictures.

Pictures are grids of colour numbers 0..15 (the 16-colour palette of the game).
Shapes are drawn as masks of pixels with a material ramp; every pixel gets a
surface normal, and the light from the top-left picks the highlight, base or
shadow tone of the ramp.  A 1-pixel black outline goes around the silhouette of
masked pictures at the end.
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

# Ramps: (highlight, base, shadow[, deep shadow]).
RAMPS = {
    'skin': (15, 15, 7, 8),
    'red': (12, 4, 0),
    'redhot': (14, 12, 4),
    'green': (10, 2, 0),
    'cyan': (11, 3, 0),
    'purple': (13, 5, 0),
    'gold': (14, 6, 0),
    'metal': (15, 7, 8, 0),
    'stone': (7, 8, 0),
    'wood': (14, 6, 4, 0),
    'bone': (15, 7, 8),
    'blue': (9, 9, 0),
    'white': (15, 15, 7),
    'black': (8, 0, 0),
    'ice': (15, 11, 3, 0),
}

_L = (-0.55, -0.65, 0.52)
_n = math.sqrt(sum(c * c for c in _L))
LIGHT = tuple(c / _n for c in _L)


class Pic:
    """A picture: colour grid plus a part grid (0 = background)."""

    def __init__(self, w, h, bg=MASK):
        self.w, self.h = w, h
        self.bg = bg
        self.px = [[bg] * w for _ in range(h)]
        self.part = [[0] * w for _ in range(h)]
        self._next = 1

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else self.bg

    def set(self, x, y, c, part=None):
        x, y = int(x), int(y)
        if self.inside(x, y):
            self.px[y][x] = c
            if part is not None:
                self.part[y][x] = part

    def new_part(self):
        self._next += 1
        return self._next

    def copy(self):
        p = Pic(self.w, self.h, self.bg)
        p.px = [r[:] for r in self.px]
        p.part = [r[:] for r in self.part]
        p._next = self._next
        return p

    # ---- filling with shading ----
    def fill(self, shape, ramp, sep=None, part=None, levels=(0.80, 0.12, -0.45),
             flat=False, only_on=None, clip=None):
        """Fill a shape.

        shape: dict (x, y) -> normal (nx, ny, nz) as made by the shape helpers.
        ramp: ramp name or tuple.  sep: colour for the shape's pixels that border
        pixels drawn before (an inner line), or None.  levels: thresholds of the
        light for highlight / shadow / deep shadow.  only_on: draw only over these
        existing part ids.  clip: function (x, y) -> bool.
        """
        r = RAMPS[ramp] if isinstance(ramp, str) else ramp
        pid = part if part is not None else self.new_part()
        hi_t, sh_t, dp_t = levels[:3]
        band = levels[3] if len(levels) > 3 else 0.0   # dithered blend below each threshold
        drawn = []
        for (x, y), n in shape.items():
            if not self.inside(x, y):
                continue
            if clip is not None and not clip(x, y):
                continue
            if only_on is not None and self.part[y][x] not in only_on:
                continue
            if flat:
                c = r[1]
            else:
                i = n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2]
                odd = (x + y) % 2 == 0
                if i > hi_t or (band and i > hi_t - band and odd):
                    c = r[0]
                elif len(r) > 3 and (i < dp_t or (band and i < dp_t + band and odd)):
                    c = r[3]
                elif i < sh_t - band or (band and i < sh_t and odd):
                    c = r[2]
                else:
                    c = r[1]
            drawn.append((x, y, c))
        before = {(x, y): self.part[y][x] for x, y, _ in drawn}
        mine = set(before)
        for x, y, c in drawn:
            self.px[y][x] = c
            self.part[y][x] = pid
        if sep is not None:
            for x, y, _ in drawn:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    q = (x + dx, y + dy)
                    if q in mine or not self.inside(*q):
                        continue
                    op = self.part[q[1]][q[0]]
                    if op != 0 and op != pid:
                        self.px[y][x] = sep
                        break
        return pid

    def _put(self, x, y, c, part):
        """A detail pixel: it joins the silhouette (part 1) unless a part is given."""
        if self.inside(x, y):
            self.px[y][x] = c
            if part is not None:
                self.part[y][x] = part
            elif self.part[y][x] == 0:
                self.part[y][x] = 1

    def paint(self, pts, c, part=None):
        """Plain colour on a list/dict of points."""
        for x, y in pts:
            self._put(x, y, c, part)

    def line(self, x0, y0, x1, y1, c, part=None):
        self.paint(line_pts(x0, y0, x1, y1), c, part)

    def stamp(self, x0, y0, rows, key=None, part=None):
        """Stamp text rows; '.' or ' ' skip, hex digits are colours, other
        characters are looked up in key."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in '. ':
                    continue
                if key and ch in key:
                    c = key[ch]
                else:
                    c = int(ch, 16)
                if c is not None:
                    self._put(x0 + i, y0 + j, c, part)

    def outline(self, c=0, diag=False):
        """Black line on background pixels next to the silhouette."""
        out = []
        for y in range(self.h):
            for x in range(self.w):
                if self.part[y][x] != 0:
                    continue
                nb = ((1, 0), (-1, 0), (0, 1), (0, -1))
                if diag:
                    nb = nb + ((1, 1), (-1, -1), (1, -1), (-1, 1))
                for dx, dy in nb:
                    xx, yy = x + dx, y + dy
                    if self.inside(xx, yy) and self.part[yy][xx] != 0:
                        out.append((x, y))
                        break
        for x, y in out:
            self.px[y][x] = c
            self.part[y][x] = 1

    def rim_light(self, lighter, parts=None, depth=1):
        """The rim light of the top-left: figure pixels up to `depth` steps below or right of
        the background take the lighter colour `lighter` gives for theirs (colours not in it
        stay).  parts: only pixels of these part ids."""
        hit = []
        for y in range(self.h):
            for x in range(self.w):
                if self.part[y][x] == 0 or (parts is not None and self.part[y][x] not in parts):
                    continue
                for k in range(1, depth + 1):
                    if self.part[y - k][x] == 0 if y - k >= 0 else True:
                        hit.append((x, y))
                        break
                    if self.part[y][x - k] == 0 if x - k >= 0 else True:
                        hit.append((x, y))
                        break
        for x, y in hit:
            c = self.px[y][x]
            if c in lighter:
                self.px[y][x] = lighter[c]

    def erase(self, pts):
        for x, y in pts:
            if self.inside(x, y):
                self.px[y][x] = self.bg
                self.part[y][x] = 0

    def mirror(self):
        p = self.copy()
        for y in range(self.h):
            p.px[y] = self.px[y][::-1]
            p.part[y] = self.part[y][::-1]
        return p

    def shifted(self, dx, dy):
        p = Pic(self.w, self.h, self.bg)
        for y in range(self.h):
            for x in range(self.w):
                sx, sy = x - dx, y - dy
                if 0 <= sx < self.w and 0 <= sy < self.h:
                    p.px[y][x] = self.px[sy][sx]
                    p.part[y][x] = self.part[sy][sx]
        return p

    def rows(self):
        return [''.join('%x' % c for c in r) for r in self.px]


# ---------------------------------------------------------------- shapes
def _clamp_n(nx, ny):
    d = nx * nx + ny * ny
    if d >= 1.0:
        s = 1.0 / math.sqrt(d) * 0.999
        nx, ny, d = nx * s, ny * s, 0.998
    return (nx, ny, math.sqrt(max(0.0, 1.0 - d)))


def ellipse(cx, cy, rx, ry, flat_z=0.0):
    """Pixels whose centres fall in the ellipse, with a dome normal."""
    out = {}
    for y in range(int(math.floor(cy - ry - 1)), int(math.ceil(cy + ry + 1)) + 1):
        for x in range(int(math.floor(cx - rx - 1)), int(math.ceil(cx + rx + 1)) + 1):
            u = (x + 0.5 - cx) / rx
            v = (y + 0.5 - cy) / ry
            if u * u + v * v <= 1.0:
                nx, ny = u * (1 - flat_z), v * (1 - flat_z)
                out[(x, y)] = _clamp_n(nx, ny)
    return out


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x0, y0, x1, y1):
    """Inclusive rectangle, bevel-shaded."""
    pts = [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
    return bevel(pts, 2)


def poly_pts(points):
    """Scanline fill of a polygon given as (x, y) float vertices (pixel centres)."""
    out = set()
    ys = [p[1] for p in points]
    n = len(points)
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        yc = y + 0.5
        xs = []
        for i in range(n):
            x0, y0 = points[i]
            x1, y1 = points[(i + 1) % n]
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for i in range(0, len(xs) - 1, 2):
            for x in range(int(math.ceil(xs[i] - 0.5)), int(math.floor(xs[i + 1] - 0.5)) + 1):
                out.add((x, y))
    return out


def poly(points, r=2.5):
    return bevel(poly_pts(points), r)


def bevel(pts, r=2.5):
    """Normals for an arbitrary pixel set: a rounded bevel of radius r."""
    pts = set(pts)
    R = int(math.ceil(r)) + 1
    dist = {}
    for (x, y) in pts:
        best = R
        for dy in range(-R, R + 1):
            for dx in range(-R, R + 1):
                if (x + dx, y + dy) not in pts:
                    d = math.hypot(dx, dy) - 0.5
                    if d < best:
                        best = d
        dist[(x, y)] = best
    out = {}
    for (x, y) in pts:
        def h(p):
            d = dist.get(p, -0.5)
            t = min(max(d, 0.0), r) / r
            return math.sqrt(max(0.0, 1.0 - (1.0 - t) ** 2)) * r
        gx = (h((x + 1, y)) - h((x - 1, y))) / 2.0
        gy = (h((x, y + 1)) - h((x, y - 1))) / 2.0
        nz = 1.0
        ln = math.sqrt(gx * gx + gy * gy + nz * nz)
        out[(x, y)] = (-gx / ln, -gy / ln, nz / ln)
    return out


def tube(path, samples=None):
    """A tapered tube along a polyline of (x, y, radius) points; normals from
    the distance to the axis (a cylinder seen from the front)."""
    pts = []
    for i in range(len(path) - 1):
        x0, y0, r0 = path[i]
        x1, y1, r1 = path[i + 1]
        L = math.hypot(x1 - x0, y1 - y0)
        n = samples or max(2, int(L * 3))
        for k in range(n + 1):
            t = k / n
            pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r0 + (r1 - r0) * t))
    out = {}
    best = {}
    for (sx, sy, sr) in pts:
        for y in range(int(math.floor(sy - sr - 1)), int(math.ceil(sy + sr + 1)) + 1):
            for x in range(int(math.floor(sx - sr - 1)), int(math.ceil(sx + sr + 1)) + 1):
                dx, dy = x + 0.5 - sx, y + 0.5 - sy
                d = math.hypot(dx, dy)
                if d <= sr:
                    q = d / sr if sr > 0 else 0
                    if (x, y) not in best or q < best[(x, y)][0]:
                        best[(x, y)] = (q, dx / max(sr, 0.01), dy / max(sr, 0.01))
    for p, (_, nx, ny) in best.items():
        out[p] = _clamp_n(nx, ny)
    return out


def bezier(p0, p1, p2, n=12, p3=None):
    """Points along a quadratic (or cubic when p3 given) Bezier of (x, y, r)."""
    out = []
    for k in range(n + 1):
        t = k / n
        if p3 is None:
            a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
            out.append(tuple(a * p0[i] + b * p1[i] + c * p2[i] for i in range(3)))
        else:
            a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
            out.append(tuple(a * p0[i] + b * p1[i] + c * p2[i] + d * p3[i] for i in range(3)))
    return out


def union(*shapes):
    out = {}
    for s in shapes:
        out.update(s)
    return out


def minus(shape, other):
    return {p: n for p, n in shape.items() if p not in other}


def intersect(shape, other):
    return {p: n for p, n in shape.items() if p in other}


def line_pts(x0, y0, x1, y1):
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    pts = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        pts.append((x0, y0))
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy
    return pts


def flatn(pts):
    return {p: (0.0, 0.0, 1.0) for p in pts}


# ---------------------------------------------------------------- PNG output
def png_bytes(rgb_rows, w, h):
    raw = b''.join(b'\x00' + bytes(r) for r in rgb_rows)

    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


class Sheet:
    """An RGB canvas for previews."""

    def __init__(self, w, h, rgb=(40, 40, 40)):
        self.w, self.h = w, h
        self.buf = bytearray(bytes(rgb) * (w * h))

    def put(self, x, y, rgb):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.buf[i:i + 3] = bytes(rgb)

    def blit(self, rows, x0, y0, scale=1, transparent=None):
        for j, row in enumerate(rows):
            for i, c in enumerate(row):
                if transparent is not None and c == transparent:
                    continue
                rgb = PALETTE[c]
                for yy in range(scale):
                    for xx in range(scale):
                        self.put(x0 + i * scale + xx, y0 + j * scale + yy, rgb)

    def text(self, s, x, y, rgb=(255, 255, 255), scale=1):
        for ch in s:
            g = FONT.get(ch.upper(), FONT[' '])
            for j, row in enumerate(g):
                for i, b in enumerate(row):
                    if b == '#':
                        for yy in range(scale):
                            for xx in range(scale):
                                self.put(x + i * scale + xx, y + j * scale + yy, rgb)
            x += 4 * scale

    def save(self, path, scale=1):
        w, h = self.w * scale, self.h * scale
        rows = []
        for y in range(self.h):
            src = self.buf[y * self.w * 3:(y + 1) * self.w * 3]
            if scale > 1:
                line = bytearray()
                for x in range(self.w):
                    line += src[x * 3:x * 3 + 3] * scale
                src = line
            for _ in range(scale):
                rows.append(bytes(src))
        with open(path, 'wb') as f:
            f.write(png_bytes(rows, w, h))


FONT = {
    '0': ['###', '#.#', '#.#', '#.#', '###'], '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '2': ['###', '..#', '###', '#..', '###'], '3': ['###', '..#', '.##', '..#', '###'],
    '4': ['#.#', '#.#', '###', '..#', '..#'], '5': ['###', '#..', '###', '..#', '###'],
    '6': ['###', '#..', '###', '#.#', '###'], '7': ['###', '..#', '.#.', '.#.', '.#.'],
    '8': ['###', '#.#', '###', '#.#', '###'], '9': ['###', '#.#', '###', '..#', '###'],
    ' ': ['...'] * 5, '-': ['...', '...', '###', '...', '...'], '>': ['#..', '.#.', '..#', '.#.', '#..'],
    'L': ['#..', '#..', '#..', '#..', '###'], '%': ['#.#', '..#', '.#.', '#..', '#.#'],
    ':': ['...', '.#.', '...', '.#.', '...'], '.': ['...', '...', '...', '...', '.#.'],
}
for _ch, _g in {
    'A': ['.#.', '#.#', '###', '#.#', '#.#'], 'B': ['##.', '#.#', '##.', '#.#', '##.'],
    'C': ['.##', '#..', '#..', '#..', '.##'], 'D': ['##.', '#.#', '#.#', '#.#', '##.'],
    'E': ['###', '#..', '##.', '#..', '###'], 'F': ['###', '#..', '##.', '#..', '#..'],
    'G': ['.##', '#..', '#.#', '#.#', '.##'], 'H': ['#.#', '#.#', '###', '#.#', '#.#'],
    'I': ['###', '.#.', '.#.', '.#.', '###'], 'K': ['#.#', '##.', '#..', '##.', '#.#'],
    'M': ['#.#', '###', '###', '#.#', '#.#'], 'N': ['##.', '#.#', '#.#', '#.#', '#.#'],
    'O': ['.#.', '#.#', '#.#', '#.#', '.#.'], 'P': ['##.', '#.#', '##.', '#..', '#..'],
    'R': ['##.', '#.#', '##.', '#.#', '#.#'], 'S': ['.##', '#..', '.#.', '..#', '##.'],
    'T': ['###', '.#.', '.#.', '.#.', '.#.'], 'U': ['#.#', '#.#', '#.#', '#.#', '###'],
    'V': ['#.#', '#.#', '#.#', '#.#', '.#.'], 'W': ['#.#', '#.#', '###', '###', '#.#'],
    'X': ['#.#', '#.#', '.#.', '#.#', '#.#'], 'Y': ['#.#', '#.#', '.#.', '.#.', '.#.'],
    'Z': ['###', '..#', '.#.', '#..', '###'], 'J': ['..#', '..#', '..#', '#.#', '.#.'],
    'Q': ['.#.', '#.#', '#.#', '##.', '.##'],
}.items():
    FONT[_ch] = _g


# ---------------------------------------------------------------- asset files
class ArtError(SystemExit):
    """A fault in the pictures or their files: the generator stops with the message."""


def read_assets(path):
    """Pictures of an asset file: {(list, number): rows}.  A missing file, a picture whose
    rows do not match its size, a digit that is no colour or a picture given twice stops
    with an ArtError."""
    try:
        lines = open(path, encoding='utf-8').read().splitlines()
    except OSError as e:
        raise ArtError('%s: cannot read the pictures (%s)' % (path, e))
    pics = {}
    i = 0
    while i < len(lines):
        ln = lines[i].strip()
        i += 1
        if not ln.startswith('@picture'):
            continue
        where = '%s:%d' % (path, i)
        parts = ln.split()
        try:
            lst, num, size = parts[1], int(parts[2]), parts[3]
            w, h = (int(v) for v in size.split('x'))
        except (IndexError, ValueError):
            raise ArtError('%s: malformed header %r' % (where, ln))
        rows = []
        while len(rows) < h and i < len(lines):
            s = lines[i].strip()
            i += 1
            if not s or s.startswith('#'):
                continue
            if s.startswith('@picture'):
                break
            try:
                rows.append([int(ch, 16) for ch in s])
            except ValueError:
                raise ArtError('%s: %s %d has a row that is not hex digits' % (where, lst, num))
        if len(rows) != h or any(len(r) != w for r in rows):
            raise ArtError('%s: %s %d is not %dx%d' % (where, lst, num, w, h))
        if (lst, num) in pics:
            raise ArtError('%s: %s %d is given twice' % (where, lst, num))
        pics[(lst, num)] = rows
    return pics


def check_picture(lst, num, rows, size):
    """Stops with an ArtError unless rows is a picture of the given (w, h) in colours 0..15."""
    w, h = size
    if len(rows) != h or any(len(r) != w for r in rows):
        raise ArtError('%s %d: drawn %dx%d, the list needs %dx%d'
                       % (lst, num, len(rows[0]) if rows else 0, len(rows), w, h))
    bad = [(x, y) for y, r in enumerate(rows) for x, c in enumerate(r)
           if not isinstance(c, int) or not 0 <= c <= 15]
    if bad:
        raise ArtError('%s %d: pixels outside the 16 colours at %s' % (lst, num, bad[:4]))


def write_assets(path, title, entries, size):
    """entries: list of (list, number, description, Pic or rows), each of `size` (w, h).
    Nothing is written when a picture is faulty or a number is given twice."""
    out = ['# ' + t for t in title]
    seen = set()
    for lst, num, desc, pic in entries:
        px_rows = pic.px if isinstance(pic, Pic) else pic
        check_picture(lst, num, px_rows, size)
        if (lst, num) in seen:
            raise ArtError('%s %d: drawn twice' % (lst, num))
        seen.add((lst, num))
        if not desc or '\n' in desc:
            raise ArtError('%s %d: needs a one-line description' % (lst, num))
        rows = [''.join('%x' % c for c in r) for r in px_rows]
        out.append('')
        out.append('@picture %s %d %dx%d %s' % (lst, num, size[0], size[1], desc))
        out.extend(rows)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')
