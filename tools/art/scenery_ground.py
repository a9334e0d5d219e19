"""The ground tiles of ImageList2 (1..28), drawn whole (no mask).

Every grass-backed tile samples the same grass texture, every water part the same water
texture, so grass 9 meets the shores, flowers, trees, huts, fences and bushes without a seam,
and water 10 meets the water side of the shores.
"""
import math

from scenery_px import Pic, hash2, WOOD

# --- shared textures ----------------------------------------------------------------------------

# Grass tufts: (x, y) of the blade tips, spread by hand over the 32 x 32 period.
TUFTS = [(3, 4), (13, 2), (24, 6), (8, 12), (19, 14), (29, 16), (4, 21), (14, 24), (24, 26),
         (10, 30), (28, 1), (20, 21)]


def grass_texture():
    tex = [[2] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            if hash2(x, y, 11) < 0.05:
                tex[y][x] = 6
    for tx, ty in TUFTS:
        # a tuft of three blades: bright tips, olive roots (light from the top-left)
        for dx, dy, c in [(0, 0, 10), (-1, 1, 10), (1, 1, 6), (0, 1, 6), (2, 0, 10), (2, 1, 6),
                          (-2, 0, 6)]:
            tex[(ty + dy) % 32][(tx + dx) % 32] = c
    return tex


# Wave crests on the water: (x, y) of the crest's left end.
WAVES = [(2, 3), (18, 6), (9, 13), (25, 16), (3, 22), (17, 25), (27, 29), (11, 30)]


def water_texture():
    tex = [[9] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            if hash2(x, y, 5) < 0.04:
                tex[y][x] = 1
    for wx, wy in WAVES:
        # a small crest: white top, cyan flanks, dark blue trough under it
        shape = [(1, 0, 11), (2, 0, 15), (3, 0, 15), (4, 0, 11), (0, 1, 11), (5, 1, 11),
                 (1, 1, 1), (2, 1, 1), (3, 1, 1), (4, 1, 1)]
        for dx, dy, c in shape:
            tex[(wy + dy) % 32][(wx + dx) % 32] = c
    return tex


GRASS = grass_texture()
WATER = water_texture()


def grass_tile():
    t = Pic()
    t.paint(lambda x, y: GRASS[y][x])
    return t


def water_tile():
    t = Pic()
    t.paint(lambda x, y: WATER[y][x])
    return t


# --- shores -----------------------------------------------------------------------------------

def shore_depth(u):
    """How deep the water reaches into a shore tile at position u along its edge (periodic).

    The water is shallow where two shore tiles meet and deepest in the middle of each, so the
    shore bends in small bays; where an island's shore ends against the grass of another island
    (the inner corner of two islands that touch) only a sliver of water meets the grass, and
    no square notch shows."""
    bay = math.sin(math.pi * (u % 32 + 0.5) / 32)
    return round(2.5 + 5.5 * bay ** 0.6 + 0.6 * math.sin(4 * math.pi * u / 32 + 1))


def corner_distance(a, b, r=7.0):
    """Land depth inside a convex corner whose two edges are at distances a, b: rounded."""
    if a < r and b < r:
        return r - math.hypot(r - a, r - b)
    return min(a, b)


def shore_colour(t, x, y):
    """Colour at land depth t (negative in the water)."""
    if t < -1:
        return WATER[y][x]
    if t < 0:
        return 15 if hash2(x, y, 3) < 0.35 else 11  # surf
    if t < 3:
        return 6 if hash2(x, y, 7) < 0.18 else 14  # dry sand
    if t < 4:
        return 6  # the sand's edge into the grass
    return GRASS[y][x]


# The water sides of the eight shore tiles: (top, right, bottom, left).
SHORE_SIDES = {
    1: (True, False, False, False), 2: (False, True, False, False),
    3: (False, False, True, False), 4: (False, False, False, True),
    5: (True, True, False, False), 6: (False, True, True, False),
    7: (False, False, True, True), 8: (True, False, False, True),
}


def shore_tile(n):
    top, right, bottom, left = SHORE_SIDES[n]
    t = Pic()

    def colour(x, y):
        dists = []
        if top:
            dists.append(y - shore_depth(x))
        if bottom:
            dists.append((31 - y) - shore_depth(x))
        if left:
            dists.append(x - shore_depth(y))
        if right:
            dists.append((31 - x) - shore_depth(y))
        d = dists[0] if len(dists) == 1 else corner_distance(dists[0], dists[1])
        return shore_colour(math.floor(d), x, y)

    t.paint(colour)
    return t


# --- floors and walls -----------------------------------------------------------------------------

def _wobble(u, seed):
    """A seam's offset (-1, 0 or 1) at u along it: low-frequency, so edges bend, not fray."""
    return round(1.2 * math.sin(2 * math.pi * (u + 7 * seed) / 32) * (0.5 + hash2(u // 6, seed, 31)))


# The flagstones of the grey floor over the 32 x 32 period: two courses of unequal height,
# each cut into two stones at places that do not line up from course to course.
STONE_COURSES = [(0, 13, (5, 21)), (13, 32, (13, 29))]


def stone_floor():
    """11: grey stone floor of large irregular flagstones with soft seams, lit from the top-left."""
    t = Pic()

    def stone_at(x, y):
        """(seam?, distance to the stone's top-left edges, distance to its bottom-right edges)."""
        for y0, y1, cuts in STONE_COURSES:
            # the course's own bottom seam bends with x
            if not (y0 <= y < y1):
                continue
            seam_y = (y1 - 1 + _wobble(x, y1)) % 32
            if y == seam_y:
                return True, 0, 0
            for cx in cuts:
                if x == (cx + _wobble(y, cx)) % 32:
                    return True, 0, 0
            left = min((x - c) % 32 for c in cuts)
            right = min((c - x) % 32 for c in cuts)
            return False, min(left, y - y0), min(right, y1 - 1 - y)
        return False, 9, 9

    def colour(x, y):
        seam, tl, br = stone_at(x, y)
        if seam:
            # soft seams: grey, with a few darker chips where stones meet
            return 0 if hash2(x, y, 19) < 0.12 else 8
        if br <= 1 and hash2(x, y, 23) < 0.55:
            return 8  # the stone's lower-right bevel, dithered
        if tl <= 1 and hash2(x, y, 29) < 0.35:
            return 15  # a worn, lit upper-left edge
        return 8 if hash2(x, y, 21) < 0.05 else 7
    t.paint(colour)
    return t


def brick_wall(ramp, mortar, course_h=8, brick_w=16, seed=0, speck=None):
    """Bricks in courses; each brick lit on its top-left edge."""
    hi, base, sh = ramp
    t = Pic()

    def colour(x, y):
        row = y // course_h
        off = brick_w // 2 if row % 2 else 0
        bx = (x + off) % brick_w
        by = y % course_h
        if by == course_h - 1 or bx == brick_w - 1:
            return mortar
        if by == 0 or bx == 0:
            return hi
        if by == course_h - 2 or bx == brick_w - 2:
            return sh
        if speck is not None and hash2(x, y, seed) < 0.07:
            return speck
        return base
    t.paint(colour)
    return t


def dark_red_floor():
    """12: dark red woven floor (carpets, daises and the shop counters): a quiet basket weave."""
    t = Pic()

    def colour(x, y):
        bx, by = x // 4, y // 4
        horizontal = (bx + by) % 2 == 0
        u, v = (x % 4, y % 4) if horizontal else (y % 4, x % 4)
        # u runs along the strands, v across them; two strands of two pixels per block
        if v % 2 == 1:
            # the strand's lower side, in shadow where it dips under the crossing block
            return 0 if u in (0, 3) else 4
        if u == 0:
            return 0  # where the strand comes out from under its neighbour
        if u == 1 and hash2(x, y, 12) < 0.5:
            return 12  # a little sheen on the lifted middle of the strand
        return 4
    t.paint(colour)
    return t


def dark_blue_wall_13():
    """13: dark blue brick wall, courses of long bricks."""
    return brick_wall((9, 1, 0), 0, course_h=8, brick_w=16, seed=13, speck=0)


def tall_block_wall(hi, base, seed, speck):
    """A wall of tall blocks (8 x 16); its mortar rows meet those of the brick courses beside it."""
    t = Pic()

    def colour(x, y):
        off = 4 if (y // 16) % 2 else 0
        bx, by = (x + off) % 8, y % 16
        if by == 15 or bx == 7:
            return 0
        if by == 0 or bx == 0:
            return hi
        if by == 14 or bx == 6:
            return 0 if hash2(x, y, seed) < 0.5 else base
        return speck if hash2(x, y, seed + 27) < 0.05 else base
    t.paint(colour)
    return t


def dark_blue_wall_14():
    """14: dark blue wall of tall blocks."""
    return tall_block_wall(9, 1, 14, 0)


def cyan_floor():
    """17: a quiet dark cyan floor of large tiles, dark grout, a faint inlay in each tile."""
    t = Pic()

    def colour(x, y):
        tx, ty = x % 16, y % 16
        if tx == 15 or ty == 15:
            return 0
        d = abs(tx - 7) + abs(ty - 7)
        if d == 4 and (tx + ty) % 2 == 0:
            return 8 if (tx + ty) < 14 else 1
        if hash2(x, y, 17) < 0.05:
            return 1
        return 3
    t.paint(colour)
    return t


def crystal_blocks(course_h, widths, seed):
    """A light cyan wall of blocks: white lit top-left edges, dark cyan mortar, and a shadow
    at the wall's foot, so a wall reads as standing over the dark floor beside it."""
    t = Pic()
    period = sum(widths)

    def colour(x, y):
        if y >= 29:
            return 0 if y == 31 or hash2(x, y, seed) < 0.5 else 3  # the foot's shadow
        row = y // course_h
        off = (row * (period // 2 + 3)) % period
        u = (x + off) % period
        edges = [0]
        for w in widths:
            edges.append(edges[-1] + w)
        i = max(k for k in range(len(widths)) if edges[k] <= u)
        bx, by = u - edges[i], y % course_h
        w = widths[i]
        if by == course_h - 1 or bx == w - 1:
            return 3
        if by == 0 or bx == 0:
            return 15
        if by == course_h - 2 or bx == w - 2:
            return 7 if hash2(x, y, seed + 1) < 0.6 else 11
        return 15 if hash2(x, y, seed + 2) < 0.02 else 11
    t.paint(colour)
    return t


def cyan_wall_18():
    """18: cyan crystal wall, courses of long blocks."""
    return crystal_blocks(8, (12, 20), 18)


def cyan_wall_19():
    """19: cyan crystal wall of tall blocks (side walls)."""
    return crystal_blocks(16, (8, 8, 8, 8), 19)


def altar(star):
    """20 / 21: a cyan circular altar on the cyan floor; 21 holds a star."""
    t = cyan_floor()
    cx, cy = 15.5, 16.5
    t.disc(cx, cy, 14.6, 0)  # outline
    # stepped round plinth: outer ring lit from the top-left
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - cx, y - cy)
            lit = -((x - cx) + (y - cy)) / max(d, 0.1)
            if d <= 13.6:
                if d > 10.6:
                    t.p[y][x] = 11 if lit > 0.4 else 0 if lit < -0.6 else 3
                elif d > 9.6:
                    t.p[y][x] = 0
                elif d > 8.6:
                    t.p[y][x] = 15 if lit > 0.3 else 11 if lit > -0.5 else 3
                else:
                    # the hollow of the altar: deep cyan, shaded on the top-left inside
                    t.p[y][x] = 0 if lit > 0.55 and d > 6.5 else 3
    # a small rune on each side of the rim
    for ang in (0, 90, 180, 270):
        a = math.radians(ang)
        t.set(round(cx + 12 * math.cos(a)), round(cy + 12 * math.sin(a)), 15)
    if star:
        draw_star(t, cx, cy - 0.3, 7.2, 3.0, (15, 14, 6))
    return t


def draw_star(t, cx, cy, r_out, r_in, ramp, outline=0, rot=-90):
    """A five-pointed star, outlined, each point lit on its upper-left flank."""
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    star = Pic(t.w, t.h)
    star.poly(pts, ramp[1])
    hi, base, sh = ramp
    for y in range(t.h):
        for x in range(t.w):
            if star.p[y][x] == 1:
                continue
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            # shade by the side of the point the pixel lies on
            ang = math.degrees(math.atan2(dy, dx)) - rot
            within = (ang % 72) / 72.0
            d = math.hypot(dx, dy)
            if d < r_in * 0.6:
                star.p[y][x] = hi
            elif within < 0.5:
                star.p[y][x] = hi if (dx + dy) < 0 else base
            else:
                star.p[y][x] = base if (dx + dy) < 0 else sh
    if outline is not None:
        star.outline(outline)
    t.blit(star, 0, 0)


def grass_with(draw):
    t = grass_tile()
    layer = Pic()
    draw(layer)
    layer.outline(0)
    t.blit(layer, 0, 0)
    return t


def flowers():
    """15: grass with yellow flowers."""
    t = grass_tile()
    spots = [(6, 7), (18, 4), (27, 12), (12, 17), (23, 21), (5, 27), (16, 28), (29, 28)]
    for fx, fy in spots:
        # four petals round a white heart, shaded away from the light, a dark stalk shadow
        for dx, dy, c in [(0, -2, 14), (-1, -1, 14), (0, -1, 14), (1, -1, 14), (-2, 0, 14),
                          (-1, 0, 14), (1, 0, 14), (2, 0, 6), (-1, 1, 14), (0, 1, 6), (1, 1, 6),
                          (0, 2, 6), (0, 0, 15), (1, 2, 0), (2, 1, 0), (0, 3, 2)]:
            t.set((fx + dx) % 32, (fy + dy) % 32, c)
    return t


def tree():
    """16: a broad tree whose crown fills the cell, so a wood of them reads as a forest."""
    def draw(l):
        # a short trunk under the crown
        l.rect(13, 25, 18, 30, 4)
        l.vline(13, 25, 30, 6)
        l.vline(18, 25, 30, 0)
        l.hline(12, 19, 30, 4)
        for i, (cx, cy, r) in enumerate([(7.5, 15, 7.0), (24.5, 15, 7.0), (16, 19, 7.5),
                                         (10, 8, 7.5), (22, 7.5, 7.5), (16, 12, 8.0)]):
            leafy_mass(l, cx, cy, r, 16 + i, wrap=False)
    t = grass_with(draw)
    # the crown's shadow on the grass at the foot of the trunk
    for x in range(19, 25):
        if t.get(x, 30) in (2, 6, 10):
            t.set(x, 30, 0)
    return t


def hut(door):
    """22 / 23: a haystack hut on grass; 23 has a door."""
    def draw(l):
        cx = 15.5
        for y in range(3, 30):
            # a dome: wide at the bottom, round at the top
            h = (y - 2) / 27.0
            half = 13.5 * math.sqrt(max(0.0, 1 - (1 - h) ** 2.2)) if y < 29 else 13.5
            for x in range(32):
                dx = x + 0.5 - cx
                if abs(dx) <= half:
                    lit = -dx / max(half, 1) - 0.3 * (1 - h)
                    band = (y + (2 if abs(dx) > half * 0.5 else 0)) % 5
                    # straw in courses: yellow in the light, olive in the turn, dark red only
                    # at the far edge of the shade, each course's lower edge a darker line
                    if band == 0:
                        c = 6 if lit > -0.55 else 4
                    elif lit > 0.3:
                        c = 14
                    elif lit < -0.75:
                        c = 4
                    elif lit < -0.2:
                        c = 6 if (x + y) % 2 or lit < -0.5 else 14
                    else:
                        c = 6 if (band == 4 and hash2(x, y, 22) < 0.5) else 14
                    l.set(x, y, c)
        # straw ends hanging at the hem
        for x in range(3, 29, 2):
            l.set(x, 30, 6)
        # a knot of straw on the top
        l.set(15, 2, 6)
        l.set(16, 2, 6)
        l.set(15, 1, 14)
        if door:
            l.ellipse(15.5, 25.5, 4.2, 6.5, 0)
            l.rect(12, 25, 19, 30, 0)
            for y in range(20, 31):
                for x in range(11, 21):
                    if l.get(x, y) == 0 and (l.get(x - 1, y) not in (0, None)):
                        l.set(x - 1, y, 4)
    return grass_with(draw)


def lava_mound():
    """24: cave rock: large dark masses with black crevices and a dim red rim on their lit side."""
    t = Pic()
    t.paint(lambda x, y: 0)
    masses = [(9, 9, 10.5), (25, 11, 9.0), (16, 25, 10.0), (1, 26, 7.0), (31, 28, 6.5)]
    for mx, my, r in masses:
        for dy in range(-12, 13):
            for dx in range(-12, 13):
                d = math.hypot(dx, dy * 1.15)
                if d > r - 0.5:
                    continue
                x, y = (mx + dx) % 32, (my + dy) % 32
                lit = -(dx + dy * 1.15) / (r * 1.4142)
                if d > r - 1.5 and lit > 0.55:
                    c = 12 if hash2(x, y, 24) < 0.5 else 4
                elif lit < -0.2:
                    c = 0 if (x + y) % 2 == 0 or lit < -0.6 else 4
                else:
                    c = 4
                t.p[y][x] = c
    return t


def lava_floor():
    """25: the cave floor of dark red rock, calm, with a few thin glowing cracks."""
    t = Pic()
    t.paint(lambda x, y: 0 if hash2(x, y, 25) < 0.025 else 12 if hash2(x, y, 52) < 0.015 else 4)
    cracks = [[(3, 5), (6, 6), (9, 6)], [(19, 15), (22, 14), (25, 15)], [(8, 24), (11, 25)],
              [(26, 27), (28, 26)]]
    for pts in cracks:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            t.line(x0, y0, x1, y1, 12)
        # each crack sits in a darker groove
        for (x0, y0) in pts:
            t.set(x0, y0 + 1, 0)
    t.set(6, 6, 14)
    t.set(22, 14, 14)
    return t


def fence():
    """26: a wooden fence (or a bridge, stacked) on grass: two rails through one pointed post,
    so a row of them reads as a fence and a column of them as a line of posts, not a ladder."""
    def draw(l):
        hi, base, sh = WOOD
        for ry in (12, 20):
            l.rect(0, ry, 31, ry + 2, base)
            l.hline(0, 31, ry, hi)
            l.hline(0, 31, ry + 2, sh)
        px = 14
        l.rect(px, 7, px + 3, 27, base)
        l.vline(px, 7, 27, hi)
        l.vline(px + 3, 7, 27, sh)
        l.set(px + 1, 6, hi)
        l.set(px + 2, 6, base)
        l.set(px + 1, 5, hi)
        l.set(px + 2, 16, sh)
        l.set(px + 1, 24, sh)
    t = grass_tile()
    layer = Pic()
    draw(layer)
    # outline the rails only above and below, so they run on across tile edges
    solid = [[layer.p[y][x] != 1 for x in range(32)] for y in range(32)]
    for y in range(32):
        for x in range(32):
            if solid[y][x]:
                continue
            for dx, dy in [(0, 1), (0, -1), (1, 0), (-1, 0)]:
                xx, yy = x + dx, y + dy
                if 0 <= xx < 32 and 0 <= yy < 32 and solid[yy][xx]:
                    layer.p[y][x] = 0
                    break
    t.blit(layer, 0, 0)
    # grass shadow at the post's foot
    t.hline(15, 20, 29, 0)
    return t


def pink_creature():
    """27: a pink pig-like creature grazing on grass."""
    def draw(l):
        hi, base, sh = 15, 13, 5
        l.shaded_disc(15, 18, 8.0, (15, 13, 5))
        l.ellipse(16, 18, 10, 6.8, 13)
        # body shading by hand: light on top-left, shade underneath
        for y in range(10, 27):
            for x in range(4, 28):
                if l.get(x, y) == 13:
                    dx, dy = (x - 16) / 10, (y - 18) / 6.8
                    lit = -(dx * 0.6 + dy)
                    l.set(x, y, 15 if lit > 0.75 else 13 if lit > -0.45 else 5)
        # head on the right, snout
        l.shaded_disc(25, 14.5, 4.8, (15, 13, 5))
        l.rect(28, 14, 30, 17, 13)
        l.set(30, 15, 5)
        l.set(30, 16, 5)
        l.set(29, 14, 15)
        # ear
        l.poly([(22, 10), (25, 7), (25.5, 11)], 5)
        l.set(24, 8, 13)
        # eye
        l.set(26, 13, 0)
        # legs
        for lx in (9, 13, 19, 23):
            l.rect(lx, 24, lx + 1, 28, 5)
            l.set(lx, 24, 13)
        # curly tail
        l.set(5, 14, 13)
        l.set(4, 13, 13)
        l.set(5, 12, 13)
    return grass_with(draw)


def leafy_mass(l, cx, cy, r, seed, wrap=True):
    """One rounded mass of leaves: dark green, a black rim on its shaded lower-right, a small
    cluster of bright leaves towards the upper-left and a dithered shade below."""
    for y in range(-9, 10):
        for x in range(-9, 10):
            d = math.hypot(x, y)
            if d > r:
                continue
            px, py = int(cx + x), int(cy + y)
            if wrap:
                px, py = px % 32, py % 32
            lit = -(x + y) / (r * 1.4142)
            if d > r - 1 and lit < 0.2:
                c = 0
            elif lit < -0.3 and (px + py) % 2 == 0:
                c = 0
            elif (math.hypot(x + r * 0.4, y + r * 0.45) < r * 0.3 and hash2(px, py, seed) < 0.7):
                c = 10
            else:
                c = 2
            l.set(px, py, c)


def bushes():
    """28: a dense thicket: dark green masses with small highlights, little grass between."""
    t = grass_tile()
    layer = Pic()
    for i, (cx, cy, r) in enumerate([(6, 6, 6.5), (19, 4, 6.0), (29, 10, 6.0), (12, 15, 7.0),
                                     (25, 21, 6.5), (4, 24, 6.0), (16, 27, 6.5)]):
        leafy_mass(layer, cx, cy, r, 28 + i)
    t.blit(layer, 0, 0)
    return t


def ground_tiles():
    tiles = {}
    for n in range(1, 9):
        tiles[n] = shore_tile(n)
    tiles[9] = grass_tile()
    tiles[10] = water_tile()
    tiles[11] = stone_floor()
    tiles[12] = dark_red_floor()
    tiles[13] = dark_blue_wall_13()
    tiles[14] = dark_blue_wall_14()
    tiles[15] = flowers()
    tiles[16] = tree()
    tiles[17] = cyan_floor()
    tiles[18] = cyan_wall_18()
    tiles[19] = cyan_wall_19()
    tiles[20] = altar(False)
    tiles[21] = altar(True)
    tiles[22] = hut(False)
    tiles[23] = hut(True)
    tiles[24] = lava_mound()
    tiles[25] = lava_floor()
    tiles[26] = fence()
    tiles[27] = pink_creature()
    tiles[28] = bushes()
    return tiles


DESCRIPTIONS = {
    1: "grass, water along the top (shore)",
    2: "grass, water along the right (shore)",
    3: "grass, water along the bottom (shore)",
    4: "grass, water along the left (shore)",
    5: "grass, water in the top-right corner (shore)",
    6: "grass, water in the bottom-right corner (shore)",
    7: "grass, water in the bottom-left corner (shore)",
    8: "grass, water in the top-left corner (shore)",
    9: "plain grass",
    10: "water with waves",
    11: "grey stone floor",
    12: "dark red floor or wall (counters)",
    13: "dark blue floor or wall (brick courses)",
    14: "dark blue floor or wall (tall blocks)",
    15: "grass with yellow flowers",
    16: "tree",
    17: "cyan tiled floor",
    18: "cyan wall (brick courses)",
    19: "cyan wall (tall blocks)",
    20: "cyan circular altar, empty",
    21: "cyan circular altar with a star",
    22: "haystack hut",
    23: "haystack hut with a door",
    24: "dark red mound (cave rock)",
    25: "dark red rock with bubbles (lava)",
    26: "wooden fence or bridge on grass",
    27: "pink creature on grass",
    28: "bushes on grass",
}
