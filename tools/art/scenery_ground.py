"""The ground tiles of ImageList2 (1..28), drawn whole (no mask).

Every grass-backed tile samples the same grass texture, every water part the same water
texture, so grass 9 meets the shores, flowers, trees, huts, fences and bushes without a seam,
and water 10 meets the water side of the shores.
"""
import math

from scenery_px import Pic, hash2, STONE, WOOD, RED, GREEN, CYAN, GOLD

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
    """How deep the water reaches into a shore tile at position u along its edge (periodic)."""
    return 7 + round(1.3 * math.sin(2 * math.pi * u / 32) + 0.7 * math.sin(4 * math.pi * u / 32 + 1))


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

def stone_floor():
    """11: grey stone floor of square slabs, lit from the top-left."""
    t = Pic()
    hi, base, sh = STONE

    def colour(x, y):
        sx, sy = x % 16, y % 16
        if sy == 15 or sx == 15:
            return sh
        if sy == 0 or sx == 0:
            return hi
        return 7 if hash2(x, y, 21) < 0.06 else base
    t.paint(colour)
    # a hairline crack in two slabs
    for x, y in [(4, 6), (5, 7), (6, 7), (7, 8), (21, 22), (22, 21), (23, 21), (24, 20)]:
        t.set(x, y, 0)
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
    """12: dark red planks (floor, wall and the shop counters)."""
    t = Pic()

    def colour(x, y):
        by = y % 8
        seam = (x + (y // 8) * 11) % 32
        if by == 7:
            return 0
        if seam == 0:
            return 0
        if by == 0:
            return 12
        if by == 6 or seam == 31:
            return 0 if hash2(x, y, 4) < 0.3 else 4
        if hash2(x // 3, y, 8) < 0.12:
            return 0 if by in (3, 4) else 4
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
    """17: large cyan tiles with a diamond inlay, dark grout."""
    t = Pic()

    def colour(x, y):
        tx, ty = x % 16, y % 16
        if tx == 15 or ty == 15:
            return 0
        if tx == 0 or ty == 0:
            return 11
        d = abs(tx - 7.5) + abs(ty - 7.5)
        if 3.5 <= d < 4.5:
            return 11 if (tx + ty) < 15 else 0
        return 3
    t.paint(colour)
    return t


def cyan_wall_18():
    """18: cyan wall, courses of bricks."""
    return brick_wall(CYAN, 0, course_h=8, brick_w=16, seed=18, speck=None)


def cyan_wall_19():
    """19: cyan wall of tall blocks (side walls)."""
    return tall_block_wall(11, 3, 19, 3)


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
    """16: a round-crowned tree on grass."""
    def draw(l):
        # trunk
        l.rect(13, 21, 18, 29, 4)
        l.vline(13, 21, 29, 6)
        l.vline(14, 22, 28, 6)
        l.vline(18, 21, 29, 0)
        l.set(16, 24, 0)
        l.set(15, 27, 0)
        l.rect(12, 29, 19, 29, 4)
        l.set(12, 29, 6)
        # crown: three lobes, lit from the top-left
        for cx, cy, r in [(10.5, 14, 7.5), (21, 13.5, 7.5), (15.5, 8.5, 8)]:
            l.shaded_disc(cx, cy, r, GREEN)
        # leaf texture: bright flecks on the lit side, dark flecks in the shade
        for (x, y) in [(9, 9), (13, 5), (17, 4), (7, 13), (12, 11), (19, 8), (15, 12)]:
            l.set(x, y, 10)
            l.set(x + 1, y + 1, 2)
        for (x, y) in [(20, 16), (24, 14), (14, 18), (9, 18), (22, 10), (26, 13), (17, 15)]:
            if l.get(x, y) not in (1, None):
                l.set(x, y, 0)
    t = grass_with(draw)
    # a shadow on the grass to the bottom-right of the trunk
    for x in range(20, 24):
        if t.get(x, 29) == 2 or t.get(x, 29) == 6:
            t.set(x, 29, 0 if x < 22 else 6)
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
                    if band == 0:
                        c = 6 if lit > -0.4 else 4
                    elif lit > 0.35:
                        c = 14
                    elif lit < -0.45:
                        c = 4
                    else:
                        c = 6 if (band == 4 and hash2(x, y, 22) < 0.5) else 14 if lit > -0.05 else 6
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
    """24: dark red rock mounds (the blocking rock of caves)."""
    t = Pic()

    def base_colour(x, y):
        return 0 if hash2(x, y, 24) < 0.12 else 4
    t.paint(base_colour)
    mounds = [(8, 9, 7.5), (24, 7, 6.5), (17, 22, 8.5), (3, 26, 5.5), (29, 24, 5.0)]
    for mx, my, r in mounds:
        for dy in range(-int(r) - 2, int(r) + 3):
            for dx in range(-int(r) - 2, int(r) + 3):
                x, y = (mx + dx) % 32, (my + dy) % 32
                d = math.hypot(dx, dy * 1.25)
                if d <= r:
                    lit = -(dx + dy * 1.25) / (r * 1.4142)
                    c = 12 if lit > 0.5 else 4 if lit > -0.25 else 0
                    if c == 4 and hash2(x, y, 2) < 0.1:
                        c = 12 if lit > 0.1 else 0
                    t.p[y][x] = c
                elif d <= r + 1.0:
                    t.p[y][x] = 0
    return t


def lava_floor():
    """25: dark red rock with bubbles (walkable lava)."""
    t = Pic()

    def base_colour(x, y):
        h = hash2(x, y, 25)
        return 12 if h < 0.03 else 0 if h < 0.08 else 4
    t.paint(base_colour)
    for bx, by, r in [(6, 6, 2.5), (21, 4, 1.5), (13, 15, 3.0), (27, 18, 2.0), (5, 24, 1.5),
                      (19, 26, 2.5), (29, 29, 1.5)]:
        for dy in range(-4, 5):
            for dx in range(-4, 5):
                x, y = (bx + dx) % 32, (by + dy) % 32
                d = math.hypot(dx, dy)
                if d <= r - 0.6:
                    t.p[y][x] = 14 if (dx < 0 and dy < 0 and d > 0.5) else 12
                elif d <= r + 0.5:
                    t.p[y][x] = 0 if dx + dy > 0 else 12
        t.set((bx - 1) % 32, (by - 1) % 32, 15 if r >= 2.5 else 14)
    return t


def fence():
    """26: a wooden fence (or a bridge, stacked) on grass: two rails and a post."""
    def draw(l):
        hi, base, sh = WOOD
        for ry in (11, 20):
            l.rect(0, ry, 31, ry + 2, base)
            l.hline(0, 31, ry, hi)
            l.hline(0, 31, ry + 2, sh)
        for px in (6, 22):
            l.rect(px, 6, px + 3, 27, base)
            l.vline(px, 6, 27, hi)
            l.vline(px + 3, 6, 27, sh)
            l.hline(px, px + 3, 6, hi)
            l.set(px + 1, 9, sh)
            l.set(px + 2, 17, sh)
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
    # grass shadow under each post
    for px in (6, 22):
        t.hline(px + 1, px + 5, 29, 0)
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


def bushes():
    """28: round bushes on grass."""
    def draw(l):
        for cx, cy, r in [(8, 9, 6.0), (23, 6, 5.0), (16, 19, 6.5), (5, 26, 4.5), (27, 24, 5.0)]:
            l.shaded_disc(cx, cy, r, GREEN)
            l.set(int(cx - r * 0.5), int(cy - r * 0.5), 10)
            l.set(int(cx - r * 0.5) + 1, int(cy - r * 0.5) + 2, 2)
            l.set(int(cx + r * 0.2), int(cy - r * 0.1), 10)
            l.set(int(cx + r * 0.3), int(cy + r * 0.4), 0)
    return grass_with(draw)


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
