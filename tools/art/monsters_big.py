"""Large foes of ImageList5: 64x64, drawn whole on their own background.

Each figure is drawn on the mask, outlined, then laid on a background made of
the battle ground it is fought on (the ground tile of the arena, tiled 2x2 so
the figure sits seamlessly in the arena), with a shadow under it.
"""
import math
import os

import monsters_px as px
from monsters_px import (Pic, ellipse, circle, poly, tube, bezier, union, minus,
                         flatn, line_pts, poly_pts)

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), 'assets')

# darker shade of each colour, for shadows cast on the ground
DARKER = {0: 0, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 4, 7: 8, 8: 0, 9: 1, 10: 2, 11: 3,
          12: 4, 13: 5, 14: 6, 15: 7}


def ground_tile(n):
    """The ground tile n of the ground list: a large foe is laid on the very ground it is
    fought on, so a missing tile stops the generator."""
    pics = px.read_assets(os.path.join(ASSETS, 'list2.txt'))
    if ('L2', n) not in pics:
        raise px.ArtError('assets/list2.txt has no ground L2 %d to lay the large foes on' % n)
    return pics[('L2', n)]


def background(n, w=64, h=64):
    t = ground_tile(n)
    return [[t[y % 32][x % 32] for x in range(w)] for y in range(h)]


def aura_depth(fig, reach, margin):
    """Distance (in steps) of each background pixel from the figure, up to
    reach, 0 on the figure; pixels within margin of the border get none."""
    INF = reach + 1
    d = [[0 if fig.part[y][x] else INF for x in range(fig.w)] for y in range(fig.h)]
    frontier = [(x, y) for y in range(fig.h) for x in range(fig.w) if d[y][x] == 0]
    for step in range(1, reach + 1):
        nxt = []
        for x, y in frontier:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < fig.w and 0 <= yy < fig.h and d[yy][xx] > step:
                    d[yy][xx] = step
                    nxt.append((xx, yy))
        frontier = nxt
    for y in range(fig.h):
        for x in range(fig.w):
            if min(x, y, fig.w - 1 - x, fig.h - 1 - y) < margin:
                d[y][x] = INF
    return d


def lay(fig, bg, shadow=None, aura=None):
    """Lay an outlined masked figure over background rows.  shadow: ellipse
    (cx, cy, rx, ry) darkening the ground under the figure; aura: (reach,
    margin) a dark haze around the figure, dithered at its rim.  The result
    keeps the figure's parts, so the figure can be told from its background."""
    out = Pic(fig.w, fig.h, 0)
    depth = aura_depth(fig, aura[0], aura[1]) if aura else None
    for y in range(fig.h):
        for x in range(fig.w):
            c = bg[y][x]
            if shadow:
                cx, cy, rx, ry = shadow
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    c = DARKER[c]
            if depth:
                k = depth[y][x]
                reach = aura[0]
                if k <= reach * 0.45 or (k <= reach * 0.75 and (x + y) % 2 == 0) or \
                        (k <= reach and (x % 2 == 0 and y % 2 == 0)):
                    c = DARKER[c]
            out.px[y][x] = c
            if fig.part[y][x] != 0:
                out.px[y][x] = fig.px[y][x]
                out.part[y][x] = fig.part[y][x]
    return out


def _figure():
    return Pic(64, 64)


# ------------------------------------------------------------------ axe demon
def axe_demon(strike):
    """Horned purple demon with a great double axe, on dark red rock (its shadow colour 5:
    recoloured red)."""
    f = _figure()
    # Purple hide: white at the brightest, lavender (light grey and magenta in a checker) where
    # the light falls, dark magenta (the colour the recolour changes) over the side turned
    # away, so the red copy shows its own shadow side; bright enough to stand on the dark red
    # rock.
    P = (15, 7, 5, 0)
    LV = (0.75, 0.1, -0.95, 0.12)
    dx = -4 if strike else 0
    hide = set()
    # legs: digitigrade, hooves
    for hip, knee, ank, hoof in (((28, 42), (24, 50), (27, 56), (24, 60.5)),
                                 ((38, 42), (43, 49), (41, 56), (43, 60.5))):
        hp, kn, an = (hip[0] + dx, hip[1]), (knee[0] + dx * (1.5 if strike and hip[0] < 30 else 1), knee[1]), \
            (ank[0] + dx, ank[1])
        hide.add(f.fill(tube([(hp[0], hp[1], 4.5), (kn[0], kn[1], 3.4), (an[0], an[1], 2.4)]), P, sep=0, levels=LV))
        f.fill(ellipse(hoof[0] + dx, hoof[1], 3.6, 2.2), 'stone', sep=0)
    # tail
    hide.add(f.fill(tube(bezier((40 + dx, 40, 2.4), (56, 46, 1.8), (58, 32, 1.0), n=16)), P, levels=LV))
    hide.add(f.fill(poly([(55, 30), (60, 27), (61, 33)], 1), P, sep=0, levels=LV))
    # back arm
    hide.add(f.fill(tube([(42 + dx, 22, 4), (48 + dx, 30, 3.2), (47 + dx, 37, 2.8)]), P, levels=LV))
    hide.add(f.fill(ellipse(46.5 + dx, 38.5, 3.2, 3), P, sep=0, levels=LV))
    # torso: broad chest, narrow waist
    hide.add(f.fill(union(ellipse(33 + dx, 27, 12, 10), ellipse(33 + dx, 37, 8, 6)), P, sep=0, levels=LV))
    # chest and belly muscles
    for x0, y0, x1, y1 in ((33, 22, 33, 33), (26, 30, 32, 31), (34, 31, 40, 30), (30, 35, 36, 35), (30, 38, 36, 38)):
        f.line(x0 + dx, y0, x1 + dx, y1, 0)
    # belt and loincloth (black and gold)
    f.fill(poly([(24 + dx, 40), (42 + dx, 40), (41 + dx, 43), (25 + dx, 43)], 1), 'gold', sep=0)
    f.fill(poly([(28 + dx, 43), (38 + dx, 43), (36 + dx, 52), (33 + dx, 50), (30 + dx, 52)], 1.5), ((14, 6, 4)), sep=0)
    f.fill(circle(33 + dx, 41.5, 2), ((15, 7, 8)), sep=0)
    # spiked shoulder plates
    for sx in (22, 43):
        f.fill(ellipse(sx + dx, 20, 6, 4.5), 'metal', sep=0)
        for k in (-3, 0, 3):
            f.fill(poly([(sx + dx + k - 1.2, 17), (sx + dx + k * 1.4, 11.5), (sx + dx + k + 1.2, 17)], 0.8), 'metal')
    # head
    hx, hy = 29 + dx - (2 if strike else 0), 13 + (1 if strike else 0)
    # horns: great curling ram-and-bull horns
    f.fill(tube(bezier((hx - 3, hy - 4, 2.6), (hx - 12, hy - 8, 2.0), (hx - 11, hy - 15, 1.2), n=14)
                + bezier((hx - 11, hy - 15, 1.2), (hx - 8, hy - 17, 0.9), (hx - 6, hy - 14, 0.6), n=5)), 'bone', sep=0)
    f.fill(tube(bezier((hx + 3, hy - 4, 2.6), (hx + 11, hy - 9, 2.0), (hx + 13, hy - 16, 1.0), n=14)), 'bone', sep=0)
    hide.add(f.fill(union(ellipse(hx, hy, 6.5, 6.5), ellipse(hx - 1.5, hy + 5, 5, 3.5)), P, sep=0, levels=LV))
    # brow, glowing eyes, fanged jaw
    x0, y0 = int(hx - 6), int(hy - 2)
    f.stamp(x0, y0, ['.0000..0000.',
                     '..e0e0..ee0.',
                     '...00....0..'], key={'e': 14})
    if strike:
        f.stamp(x0 + 1, y0 + 5, ['.00000000.',
                                 '0f0f00f0f0',
                                 '0c444444c0',
                                 '.044cc440.',
                                 '.0f0000f0.',
                                 '..000000..'], key={'c': 12})
    else:
        f.stamp(x0 + 1, y0 + 6, ['.0000000.',
                                 '0f00000f0',
                                 '.0f0f0f0.'])
    # the nose ridge
    f.paint([(int(hx - 5), int(hy + 1)), (int(hx - 6), int(hy + 2))], 13)
    # the axe arm and the great axe
    if strike:
        # swung down to the left: haft slanting, blades low at the party
        hide.add(f.fill(tube([(24 + dx, 22, 4), (16 + dx, 25, 3.2), (10, 28, 3)]), P, sep=0, levels=LV))
        f.fill(tube([(26, 6, 1.5), (4, 44, 1.5)]), ((14, 6, 4)))
        blade = [(8, 30), (1, 28), (0.5, 36), (2, 44), (12, 40)]
        f.fill(poly(blade, 2), 'metal', sep=0)
        f.fill(poly([(10, 34), (16, 42), (18, 36)], 1.5), 'metal', sep=0)
        hide.add(f.fill(ellipse(9.5, 28.5, 3.4, 3.2), P, sep=0, levels=LV))
        # sweep of the blow
        for k, (x, y) in enumerate(((30, 4), (34, 9), (37, 15), (4, 48), (8, 52), (13, 55))):
            f.set(x, y, 15 if k % 2 else 7)
    else:
        hide.add(f.fill(tube([(22, 22, 4), (15, 28, 3.2), (14, 35, 3)]), P, sep=0, levels=LV))
        f.fill(tube([(13, 4, 1.5), (15, 60, 1.5)]), ((14, 6, 4)))
        f.fill(poly([(12, 8), (3, 3), (1.5, 12), (3, 21), (12, 16)], 2), 'metal', sep=0)
        f.fill(poly([(15, 8), (23, 4), (24.5, 12), (23, 20), (15, 16)], 2), 'metal', sep=0)
        hide.add(f.fill(ellipse(14.5, 36, 3.4, 3.2), P, sep=0, levels=LV))
        f.paint([(4, 5), (3, 9), (22, 6)], 15)
    # the lit hide in a checker of light grey and magenta: lavender at a glance
    for y in range(f.h):
        for x in range(f.w):
            if f.part[y][x] in hide and f.px[y][x] == 7 and (x + y) % 2 == 0:
                f.px[y][x] = 13
    f.outline(0)
    return lay(f, background(25))


# ------------------------------------------------------------------ ogre
# Olive hide: yellow where the light from the top-left falls, olive, then dark red-brown for the
# side turned away (black only for the outline and the deepest creases).
OLIVE = (14, 6, 4, 0)
OLIVE_LV = (0.72, -0.15, -0.9, 0.12)


def ogre(strike):
    """Hulking olive ogre with a spiked club, on dark red rock."""
    f = _figure()
    O = OLIVE
    dx = -3 if strike else 0
    # legs: short and thick
    f.fill(tube([(27 + dx, 46, 5), (25 + dx, 53, 4.5), (24 + dx, 58, 4.2)]), O, sep=0, levels=OLIVE_LV)
    f.fill(tube([(40 + dx, 46, 5), (42 + dx, 53, 4.5), (42 + dx, 58, 4.2)]), O, sep=0, levels=OLIVE_LV)
    f.fill(ellipse(22 + dx, 60.5, 6, 2.5), O, sep=0, levels=OLIVE_LV)
    f.fill(ellipse(43 + dx, 60.5, 5, 2.5), O, sep=0, levels=OLIVE_LV)
    # back arm
    f.fill(tube([(46 + dx, 24, 5), (51 + dx, 33, 4.2), (50 + dx, 41, 3.8)]), O, levels=OLIVE_LV)
    f.fill(ellipse(50 + dx, 43, 4.5, 4), O, sep=0, levels=OLIVE_LV)
    # body: a broad chest and a great belly hanging over the belt. The belly is one round
    # form lit from the top-left (a yellow crescent on its upper left, the lower right turning
    # to brown), with the chest's shadow falling across its top and a navel: not a cushion
    # darkened all round its edge.
    chest = ellipse(34 + dx, 27, 14, 10)
    belly = ellipse(35 + dx, 39, 12.5, 9.5)
    f.fill(union(chest, belly), O, sep=0, levels=OLIVE_LV)
    bx, by = 35 + dx, 39
    for (x, y), n in belly.items():
        if not f.inside(x, y):
            continue
        u, v = (x + 0.5 - bx) / 12.5, (y + 0.5 - by) / 9.5
        # the round of the belly, lit across its upper left and falling away on the right
        light = -0.7 * u - 0.5 * v
        if y < by - 6 and abs(u) < 0.75:
            f.px[y][x] = 4 if (x + y) % 2 or y == int(by - 7) else 6   # under the chest
        elif light > 0.45:
            f.px[y][x] = 14 if (x + y) % 2 == 0 or light > 0.62 else 6
        elif light < -0.5:
            f.px[y][x] = 4 if light < -0.62 or (x + y) % 2 == 0 else 6
        else:
            f.px[y][x] = 6
    f.paint([(bx - 2, by + 1), (bx - 2, by + 2)], 0)      # navel
    f.set(bx - 3, by + 1, 4)
    # fur loincloth in grey with a rope belt
    f.fill(poly([(21 + dx, 43), (47 + dx, 43), (47 + dx, 48), (43 + dx, 52), (38 + dx, 49), (34 + dx, 53), (29 + dx, 49),
                 (24 + dx, 52), (21 + dx, 48)], 2), 'stone', sep=0)
    f.line(21 + dx, 43, 47 + dx, 43, 4)
    for x in range(24, 46, 4):
        f.set(x + dx, 47, 0)
    # chest hair and nipples
    f.paint([(29 + dx, 27), (38 + dx, 27)], 0)
    # head: small, sunk into the shoulders, heavy brow, tusks
    hx, hy = 27 + dx - (2 if strike else 0), 16
    f.fill(union(ellipse(hx, hy, 7.5, 7), ellipse(hx - 1, hy + 5, 7, 4.5)), O, sep=0, levels=OLIVE_LV)
    f.fill(ellipse(hx + 7, hy + 1, 2, 3), O, sep=0, levels=OLIVE_LV)
    x0, y0 = int(hx - 7), int(hy - 3)
    f.stamp(x0, y0, ['.000000000..',
                     '..0c0..0c0..',
                     '...0....0...',
                     '.....0......',
                     '....00......'], key={'c': 12})
    if strike:
        f.stamp(x0 + 1, y0 + 6, ['f0000000f.',
                                 'f0444440f.',
                                 '.0444440..',
                                 '..00000...'])
    else:
        f.stamp(x0 + 1, y0 + 6, ['f.......f.',
                                 'f0000000f.',
                                 '.0f0f0f0..'])
    # a tuft of hair
    f.fill(poly([(hx - 2, hy - 6), (hx + 1, hy - 11), (hx + 3, hy - 6)], 1), ((8, 0, 0)))
    # the club arm
    if strike:
        f.fill(tube([(22 + dx, 24, 5), (14, 20, 4), (10, 14, 3.6)]), O, sep=0, levels=OLIVE_LV)
        club = [(11, 15, 2.2), (6, 6, 4), (3, 1.5, 5.5)]
        f.fill(tube(club), ((6, 4, 0)), sep=0)
        f.fill(ellipse(10.5, 15.5, 4, 3.8), O, sep=0, levels=OLIVE_LV)
        spikes = [(0, 2), (5, 0), (9, 3), (1, 8), (8, 7)]
    else:
        f.fill(tube([(21, 25, 5), (15, 33, 4.2), (13, 40, 3.8)]), O, sep=0, levels=OLIVE_LV)
        club = [(12, 39, 2.2), (8, 48, 4), (6, 56, 5.2)]
        f.fill(tube(club), ((6, 4, 0)), sep=0)
        f.fill(ellipse(12.5, 40, 4.2, 3.8), O, sep=0, levels=OLIVE_LV)
        spikes = [(2, 53), (3, 59), (8, 61), (11, 55), (6, 50)]
    for x, y in spikes:
        f.paint([(x, y), (x + 1, y)], 15)
        f.set(x, y + 1, 7)
    f.outline(0)
    return lay(f, background(25), shadow=(34 + dx, 61, 18, 3))


# ------------------------------------------------------------------ ice golem
# Facet colours of ice, brightest first, with the light each needs: white, cyan, and blue
# (the deep ice) for the planes turned from the light.
ICE_TONES = ((0.68, 15), (0.22, 11), (-2.0, 9))
# one step brighter, for the rims of the ice turned to the light, and one darker, for the
# edges between facets of one colour
ICE_BRIGHTER = {9: 11, 3: 11, 11: 15, 15: 15}
ICE_DARKER = {15: 11, 11: 3, 3: 0, 9: 0}


def _facet_colour(a, b, c):
    """The colour of the flat facet through the 3-D points a, b, c (x right, y down, z
    towards the viewer), lit from the top-left."""
    u = [b[i] - a[i] for i in range(3)]
    v = [c[i] - a[i] for i in range(3)]
    n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    ln = math.sqrt(sum(q * q for q in n)) or 1.0
    if n[2] < 0:
        n = [-q for q in n]
    i = sum(n[k] * px.LIGHT[k] for k in range(3)) / ln
    return next(colour for step, colour in ICE_TONES if i > step)


def _facets(f, faces, sep=0):
    """Paints flat facets as one piece of ice: each is a flat polygon of 3-D points, shaded by
    its slope, or (colour, corner, corner, ...) of 2-D points.  The piece's top and left rims
    are lit one step brighter; its pixels that touch pieces drawn before get the colour sep
    (an inner edge; None for none).  Returns the piece's pixels."""
    pid = f.new_part()
    mine = {}
    for k, t in enumerate(faces):
        if isinstance(t[0], int):
            colour, corners = t[0], [q[:2] for q in t[1:]]
        else:
            colour, corners = _facet_colour(*t[:3]), [q[:2] for q in t]
        for p in poly_pts(corners):
            if f.inside(*p):
                f.part[p[1]][p[0]] = pid
                mine[p] = (k, colour)
    # where two facets of one colour meet, the edge shows in the darker colour
    for (x, y), (k, colour) in mine.items():
        f.px[y][x] = colour
        for q in ((x + 1, y), (x, y + 1)):
            if q in mine and mine[q] != (k, colour) and mine[q][1] == colour:
                f.px[y][x] = ICE_DARKER[colour]
                break
    for x, y in [(x, y) for x, y in mine if (x - 1, y) not in mine or (x, y - 1) not in mine]:
        f.px[y][x] = ICE_BRIGHTER.get(f.px[y][x], f.px[y][x])
    if sep is not None:
        edge = [p for p in mine
                if any(f.inside(p[0] + ex, p[1] + ey) and (p[0] + ex, p[1] + ey) not in mine
                       and f.part[p[1] + ey][p[0] + ex] not in (0, pid)
                       for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        for x, y in edge:
            f.px[y][x] = sep
    return mine


def ice_chunk(f, outline, apex, slope=0.45, sep=0):
    """A faceted lump of ice: the outline's corners on the picture plane, every facet rising
    to a ridge point apex that stands out towards the viewer by slope times its mean distance
    from the corners; the ridges that run up and left from the apex catch the light."""
    height = slope * sum(math.hypot(x - apex[0], y - apex[1]) for x, y in outline) / len(outline)
    top = (apex[0], apex[1], height)
    n = len(outline)
    mine = _facets(f, [(top, (*outline[i], 0), (*outline[(i + 1) % n], 0)) for i in range(n)],
                   sep)
    for x, y in outline:
        if (x - apex[0]) + (y - apex[1]) < -6:
            f.paint([p for p in line_pts(apex[0], apex[1], x, y)[:-1] if p in mine], 15)
    return mine


def ice_shard(f, base, tip, width, sep=0):
    """A pointed crystal from the middle of its base to its tip: two facets either side of a
    raised ridge."""
    (bx, by), (tx, ty) = base, tip
    ln = math.hypot(tx - bx, ty - by) or 1.0
    nx, ny = -(ty - by) / ln * width / 2, (tx - bx) / ln * width / 2
    mid, t = (bx, by, width * 0.9), (tx, ty, 0)
    return _facets(f, [(mid, t, (bx + nx, by + ny, 0)), (mid, t, (bx - nx, by - ny, 0))], sep)


def ice_glint(f, x, y, big=False):
    """A twinkle of frost: a white point with cyan rays."""
    f.paint([(x, y)], 15)
    f.paint([(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], 11)
    if big:
        f.paint([(x - 2, y), (x + 2, y), (x, y - 2), (x, y + 2)], 11)


def ice_head(f, x, y, strike):
    """The head, x, y its top-left corner: a wedge of ice turned to the left, the brow lit,
    the face under it in deep shadow with two glowing eyes, a crest of shards, icicles under
    the jaw; striking, the jaw hangs open on icicle teeth and the eyes flare."""
    def p(*pts):
        return [(x + a, y + b) for a, b in pts]
    ice_shard(f, p((6, 3))[0], p((3, -6))[0], 5)
    ice_shard(f, p((12, 2))[0], p((15, -6))[0], 5)
    ice_shard(f, p((17, 5))[0], p((23, -1))[0], 4)
    ice_shard(f, p((6, 17))[0], p((5, 22))[0], 3)
    ice_shard(f, p((11, 17))[0], p((12, 21))[0], 3)
    _facets(f, [(15, *p((0, 6), (4, 1), (13, 0), (9, 6))),                  # brow
                (11, *p((13, 0), (19, 4), (9, 6))),                         # crown
                (3, *p((19, 4), (20, 12), (9, 6))),                         # far side
                (9, *p((0, 6), (9, 6), (11, 13), (4, 16), (0, 12))),        # face, shadowed
                (9, *p((9, 6), (20, 12), (16, 17), (11, 13))),              # cheek
                (3, *p((4, 16), (11, 13), (16, 17), (9, 19)))])             # jaw
    # the brow's shadow over a face of deep ice: two big glowing eyes and the jaw read at 1x
    f.line(x, y + 6, x + 11, y + 6, 0)
    f.line(x, y + 7, x + 10, y + 7, 0)
    if strike:
        f.stamp(x + 1, y + 8, ['0bb0.0bb0',
                               'bffb.bffb',
                               'bffb.bffb',
                               '0bb0.0bb0'])
        f.stamp(x + 2, y + 13, ['000000000',
                                '0f0f0f0f0',
                                '000000000',
                                '.0f0f0f0.'])
    else:
        f.stamp(x + 1, y + 8, ['0bb0.0bb',
                               'bffb.bff',
                               '0bb0.0bb'])
        f.stamp(x + 3, y + 12, ['0000000',
                                '0f0f0f0'])


def ice_column(f, base, tip, width, point=0.35, sep=0):
    """A crystal column from base to tip: three long faces side by side (the outer two
    bevelled away from the viewer), pointed over the last point of its length (0: cut flat
    at the tip)."""
    (bx, by), (tx, ty) = base, tip
    ln = math.hypot(tx - bx, ty - by) or 1.0
    ax, ay = (tx - bx) / ln, (ty - by) / ln
    nx, ny = -ay, ax
    h = width * 0.35
    sx, sy = bx + (tx - bx) * (1 - point), by + (ty - by) * (1 - point)
    across = ((-width / 2, 0), (-width / 6, h), (width / 6, h), (width / 2, 0))
    faces = []
    for (o0, z0), (o1, z1) in zip(across, across[1:]):
        b0, b1 = (bx + nx * o0, by + ny * o0, z0), (bx + nx * o1, by + ny * o1, z1)
        s0, s1 = (sx + nx * o0, sy + ny * o0, z0), (sx + nx * o1, sy + ny * o1, z1)
        if point < 1:
            faces.append((b0, b1, s1, s0))
        if point > 0:
            faces.append((s0, s1, (tx, ty, 0)))
    return _facets(f, faces, sep)


def ice_golem(strike):
    """A creature of ice, facing left: a body grown from crystal columns, their points
    standing up jagged over the shoulders and back, legs and arms of cut crystal, a head of
    faceted ice with glowing eyes, fists of clustered shards.  Striking, it leans in and
    raises its shard-fist high.  On the cyan floor."""
    f = _figure()
    dx = -3 if strike else 0

    def m(x, y):
        return (x + dx, y)

    def columns(table, point=0.35):
        for base, tip, w in table:
            ice_column(f, m(*base), m(*tip), w, point)

    def shards(table):
        for base, tip, w in table:
            ice_shard(f, m(*base), m(*tip), w)
    # behind everything: the crystals of the back and the far arm
    columns((((45, 36), (60, 13), 8), ((49, 42), (62, 30), 6), ((41, 32), (47, 3), 9)))
    columns((((50, 25), (55, 45), 9),), point=0)
    shards((((51, 45), (50, 54), 4), ((55, 44), (58, 52), 4)))
    # legs: blocks of ice, the feet splayed
    ice_chunk(f, [m(22, 42), m(33, 42), m(33, 52), m(32, 60), m(19, 60), m(21, 52)], m(25, 47))
    ice_chunk(f, [m(37, 42), m(46, 42), m(47, 52), m(49, 60), m(37, 60), m(36, 52)], m(40, 47))
    shards((((24, 50), (17, 47), 4),))
    # the body: a great central crystal and the one of the near shoulder
    columns((((35, 47), (34, 9), 17),), point=0.3)
    columns((((31, 44), (21, 15), 12),), point=0.35)
    ice_chunk(f, [m(25, 38), m(34, 36), m(45, 39), m(42, 47), m(28, 47)], m(33, 40), slope=0.3)
    # the heart of frost
    f.stamp(34 + dx, 26, ['..0..', '.090.', '09f90', '.090.', '..0..'])
    # near arm and its shard-fist; raised, the arm rises behind the head
    if strike:
        ice_column(f, m(20, 27), (9, 13), 10, point=0)
        ice_shard(f, (9, 21), (3, 27), 4)
        ice_chunk(f, [(1, 11), (5, 4), (14, 3), (17, 10), (13, 17), (4, 18)], (7, 8))
        for base, tip, w in (((4, 6), (0, -1), 5), ((10, 4), (11, -2), 5), ((15, 7), (21, 2), 5),
                             ((2, 14), (-2, 19), 4)):
            ice_shard(f, base, tip, w)
        for x, y in ((24, 4), (20, 13)):
            ice_glint(f, x, y, big=(x == 24))
    else:
        ice_column(f, m(21, 21), m(16, 38), 9, point=0)
        ice_chunk(f, [m(10, 36), m(22, 35), m(24, 43), m(18, 48), m(9, 46)], m(14, 39))
        shards((((12, 45), (9, 53), 4), ((17, 47), (17, 55), 4), ((22, 44), (25, 51), 4)))
    # head, thrust forward between the shoulders (lower and further in when striking)
    if strike:
        ice_head(f, 17 + dx, 10, True)
    else:
        ice_head(f, 16, 7, False)
    # a closed outline (corners too) and a dark haze on the floor around it part the ice from
    # the cyan floor, whose bright bevels and black joints are of the golem's own colours
    f.outline(0, diag=True)
    return lay(f, background(17), shadow=(34 + dx, 61, 17, 3), aura=(3, 1))


# ------------------------------------------------------------------ octopus
# Lit magenta with a white gloss on the top-left and dark magenta (the colour the recolour
# changes) on the shadow side, so the octopus stays bright over the blue water.
OCTO = (15, 13, 5, 0)
OCTO_LV = (0.82, 0.05, -0.9, 0.1)


def octopus(strike):
    """A great dark magenta octopus rising from cyan water
    (body colour 5: recoloured magenta)."""
    f = _figure()
    O = OCTO
    # tentacles behind, curling out of the water
    if strike:
        arms = [
            bezier((30, 40, 4), (12, 38, 3), (4, 24, 2), n=16, p3=(12, 14, 1)),
            bezier((28, 44, 4), (10, 50, 3), (2, 44, 2), n=16, p3=(3, 36, 1)),
            bezier((42, 40, 4), (56, 34, 3), (60, 22, 2), n=16, p3=(54, 16, 1)),
            bezier((44, 46, 4), (58, 50, 3), (62, 42, 1.5), n=14),
        ]
    else:
        arms = [
            bezier((28, 42, 4), (14, 40, 3), (10, 28, 2), n=16, p3=(16, 22, 1)),
            bezier((28, 46, 4), (14, 52, 3), (6, 46, 2), n=16, p3=(8, 40, 1)),
            bezier((42, 42, 4), (54, 38, 3), (58, 28, 2), n=16, p3=(52, 24, 1)),
            bezier((44, 46, 4), (56, 52, 3), (62, 44, 1.5), n=14),
        ]
    for a in arms:
        f.fill(tube(a), O, sep=0, levels=OCTO_LV)
        for x, y, r in a[2:-3:2]:
            f.set(int(x), int(y + r * 0.5), 7)
    # mantle
    cy = 22 if strike else 24
    f.fill(union(ellipse(36, cy, 13, 14), ellipse(35, cy + 14, 11, 7)), O, sep=0, levels=OCTO_LV)
    f.paint([(32, cy - 8), (33, cy - 9), (30, cy - 5)], 15)
    for x, y in ((42, cy - 6), (44, cy - 1), (40, cy + 3), (46, cy + 6)):
        f.paint([(x, y), (x + 1, y), (x, y + 1)], 0)
    # eyes: big, yellow, slit pupils
    for ex in (26, 37):
        f.fill(ellipse(ex, cy + 12, 3.6, 3.4), ((15, 14, 6)), sep=0)
        f.paint([(ex - 1, cy + 10), (ex - 1, cy + 11), (ex - 1, cy + 12), (ex - 1, cy + 13)], 0)
    f.paint(line_pts(22, cy + 7, 29, cy + 9) + line_pts(33, cy + 9, 40, cy + 7), 0)
    # front tentacles
    if strike:
        front = [bezier((30, cy + 18, 4.2), (18, cy + 22, 3.2), (6, cy + 12, 2.2), n=16, p3=(2, cy + 2, 1.2)),
                 bezier((38, cy + 18, 4.2), (34, cy + 30, 3.2), (18, cy + 34, 2.2), n=16, p3=(10, 62, 1.2))]
    else:
        front = [bezier((30, cy + 18, 4.2), (22, cy + 26, 3.2), (14, cy + 30, 2.2), n=16, p3=(18, 63, 1.2)),
                 bezier((38, cy + 18, 4.2), (40, cy + 28, 3.2), (46, cy + 30, 2.2), n=16, p3=(40, 63, 1.2))]
    for a in front:
        f.fill(tube(a), O, sep=0, levels=OCTO_LV)
        for x, y, r in a[2:-2:2]:
            f.set(int(x), int(y + r * 0.55), 7)
            f.set(int(x) + 1, int(y + r * 0.55), 8)
    f.outline(0)
    out = lay(f, background(10))
    pool(out, 33, 52, 32, 11)
    _water_line(out, f, 50 if not strike else 52)
    return out


def cyan_water(x, y):
    """The churned cyan water around a sea creature."""
    band = y // 5
    u = (x + band * 3) % 11
    if y % 5 == 1 and u < 5:
        return 15 if u == 0 else 11
    if y % 5 == 3 and (x + band * 5) % 13 < 3:
        return 11
    return 3


def pool(out, cx, cy, rx, ry):
    """Cyan ripples spreading from the creature over the arena's water, the
    water churned to cyan foam close to it."""
    for y in range(out.h):
        for x in range(out.w):
            if out.part[y][x]:
                continue
            d = math.sqrt(((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2)
            if d > 1.0:
                continue
            ring = d * 4.0 % 1.0
            ang = math.atan2(y + 0.5 - cy, (x + 0.5 - cx) * ry / rx)
            broken = math.sin(ang * 9 + d * 7) > 0.55
            if ring < 0.22 and not broken:
                out.px[y][x] = 15 if d < 0.5 else 11
            elif d < 0.42:
                out.px[y][x] = cyan_water(x, y)


def _water_line(out, fig, y0):
    """Water laps over the lower body: foam at y0, below it the body shows as
    a dark shape under the arena's water."""
    bg = [[DARKER[c] for c in r] for r in background(10)]
    for y in range(y0, 64):
        for x in range(64):
            if fig.part[y][x] != 0 and (y > y0 + 1 or (x + y) % 3):
                out.px[y][x] = bg[y][x]
                out.part[y][x] = 0
    for x in range(64):
        if any(fig.part[yy][x] for yy in range(y0 - 1, min(64, y0 + 3))):
            out.px[y0][x] = 15 if x % 4 else 11
            if y0 + 1 < 64:
                out.px[y0 + 1][x] = 11 if x % 3 else 15


# ------------------------------------------------------------------ sea serpent
def sea_serpent(strike):
    """A dark magenta sea serpent, coils rising from cyan water, fanged head with
    a fin crest (body colour 5: recoloured blue)."""
    f = _figure()
    # lit magenta, white gloss, dark magenta shadow (the recolour's colour: its blue copy keeps
    # the lit magenta over the blue water)
    S = ((15, 13, 5, 0))
    LV = (0.85, 0.02, -0.9, 0.1)
    # humps of the body in the water behind the neck
    f.fill(tube(bezier((44, 56, 4), (50, 40, 4.5), (58, 56, 3.5), n=14)), S, sep=0, levels=LV)
    f.fill(tube(bezier((56, 56, 3), (60, 48, 2.5), (63, 46, 1), n=8)), S, sep=0, levels=LV)
    if strike:
        neck = bezier((36, 60, 6), (44, 30, 5), (20, 22, 4), n=20, p3=(12, 26, 3.6))
        hx, hy = 9, 26
    else:
        neck = bezier((36, 60, 6.2), (10, 46, 5.2), (50, 30, 4.4), n=24, p3=(28, 15, 3.8))
        hx, hy = 22, 14
    # dorsal fin along the neck (red), behind the neck
    for i in range(4, len(neck) - 3, 3):
        x, y, r = neck[i]
        f.fill(poly([(x + r * 0.4, y - r * 0.2), (x + r + 2.5, y - r - 0.5), (x + r * 0.8, y + 1.5)], 0.8), ((12, 4, 0)))
    f.fill(tube(neck), S, sep=0, levels=LV)
    # belly scales in light grey on the inner side
    for i in range(2, len(neck) - 2):
        x, y, r = neck[i]
        f.set(int(x - r * 0.6), int(y + r * 0.3), 7)
        if i % 2:
            f.set(int(x - r * 0.6) + 1, int(y + r * 0.3), 8)
    # head: long jaw pointing left, with a crest
    f.fill(poly([(hx + 4, hy - 4), (hx + 12, hy - 10), (hx + 13, hy - 3), (hx + 8, hy)], 1), ((12, 4, 0)), sep=0)
    if strike:
        f.fill(poly([(hx + 7, hy - 4), (hx - 2, hy - 6), (hx - 7, hy - 5), (hx - 6, hy - 1), (hx + 6, hy + 1)], 1.5), S, sep=0, levels=LV)
        f.fill(poly([(hx + 6, hy + 2), (hx - 5, hy + 4), (hx - 6, hy + 8), (hx + 6, hy + 7)], 1.5), S, sep=0, levels=LV)
        f.paint([(x, hy) for x in range(hx - 5, hx + 6)] + [(x, hy + 1) for x in range(hx - 4, hx + 6)]
                + [(x, hy + 2) for x in range(hx - 3, hx + 3)], 4)
        for x in range(hx - 6, hx + 5, 2):
            f.set(x, hy - 1, 15)
            f.set(x + 1, hy + 3, 15)
        f.fill(ellipse(hx + 2, hy - 4.5, 1.6, 1.2), ((14, 14, 6)))
        f.set(hx + 2, hy - 5, 0)
    else:
        f.fill(union(ellipse(hx + 2, hy, 6.5, 4.5), poly([(hx - 2, hy - 2), (hx - 10, hy + 1), (hx - 10, hy + 4),
                                                         (hx, hy + 4)], 1.5)), S, sep=0, levels=LV)
        f.line(hx - 9, hy + 3, hx, hy + 3, 0)
        for x in range(hx - 8, hx, 2):
            f.set(x, hy + 4, 15)
        f.fill(ellipse(hx + 1, hy - 1.5, 1.8, 1.3), ((14, 14, 6)))
        f.set(hx, hy - 2, 0)
        f.paint([(hx - 9, hy), (hx - 8, hy)], 0)
    f.outline(0)
    out = lay(f, background(10))
    pool(out, 36, 55, 30, 9)
    _water_line(out, f, 52)
    return out


# ------------------------------------------------------------------ rock golem
# Red sandstone: ochre (olive, yellow at the brightest edges) where the light falls, dark red
# faces turned away from it, dithered between, so the golem stands out from the dark red lava.
ROCK = (14, 6, 4, 0)


def _boulder(f, cx, cy, rx, ry, seed, sep=0):
    """An angular rock: an irregular polygon with bevelled, faceted shading."""
    pts = []
    k = seed
    n = 7
    for i in range(n):
        k = (k * 1103515245 + 12345) & 0x7fffffff
        a = i * 2 * math.pi / n + (k % 100) / 400.0
        r = 0.82 + ((k >> 8) % 30) / 100.0
        pts.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    shape = poly(pts, 2.2)
    f.fill(shape, ROCK, sep=sep, levels=(0.8, 0.3, -0.75, 0.22))
    # the face turned from the light: ochre and dark red in a checker (red-brown at a glance)
    for (x, y) in shape:
        if f.inside(x, y) and f.px[y][x] == 6 and (x - cx) / rx + (y - cy) / ry > 0.1 and (x + y) % 2 == 0:
            f.px[y][x] = 4
    # a crack across the face, glowing with the fire inside
    k = (k * 1103515245 + 12345) & 0x7fffffff
    x0 = cx - rx * 0.4 + (k % 5)
    crack = line_pts(x0, cy - ry * 0.3, x0 + rx * 0.3, cy + ry * 0.1)
    f.paint(crack, 12)
    f.paint([(x + 1, y) for x, y in crack], 0)
    f.set(*crack[len(crack) // 2], 14)


def rock_golem(strike):
    """A golem of red sandstone boulders with burning eyes and cracks of fire."""
    f = _figure()
    dx = -3 if strike else 0
    # legs
    _boulder(f, 26 + dx, 53, 7, 8, 3)
    _boulder(f, 43 + dx, 53, 7, 8, 5)
    _boulder(f, 24 + dx, 59, 8, 4, 9)
    _boulder(f, 45 + dx, 59, 7, 4, 11)
    # back arm
    _boulder(f, 50 + dx, 24, 7, 6.5, 13)
    _boulder(f, 53 + dx, 37, 6, 7, 17)
    _boulder(f, 52 + dx, 48, 6.5, 5.5, 19)
    # body: a heap of stones
    _boulder(f, 34 + dx, 40, 13, 9, 21)
    _boulder(f, 34 + dx, 27, 15, 11, 23)
    # cracks glowing with fire
    for pts in (((30, 24), (33, 29), (31, 34), (34, 40)), ((40, 28), (43, 33), (41, 37)), ((24, 34), (27, 39))):
        pts = [(x + dx, y) for x, y in pts]
        for a, b in zip(pts, pts[1:]):
            f.paint(line_pts(*a, *b), 14)
            f.paint([(x + 1, y) for x, y in line_pts(*a, *b)], 12)
    # head
    hx, hy = 29 + dx - (2 if strike else 0), 13
    _boulder(f, hx, hy, 8.5, 7, 29)
    x0, y0 = int(hx - 6), int(hy - 2)
    f.stamp(x0, y0, ['0000.0000',
                     '.0ee0.0ee0',
                     '..00...00.',
                     '..........',
                     '.0000000..' if not strike else '000000000.',
                     '..........' if not strike else '0eceecee0.',
                     '..........' if not strike else '.0000000..'], key={'e': 14, 'c': 12})
    # fist arm
    if strike:
        # the fist thrown forward at the party, dust and chips flying
        _boulder(f, 17 + dx, 24, 6.5, 6, 31)
        _boulder(f, 7.5, 25, 7.5, 8, 37)
        for x, y in ((1, 14), (3, 11), (6, 13), (1, 37), (5, 39), (10, 36)):
            f.paint([(x, y), (x + 1, y)], 12)
            f.set(x, y + 1, 0)
    else:
        _boulder(f, 18, 28, 6.5, 6.5, 31)
        _boulder(f, 14, 41, 8, 8, 37)
    f.outline(0)
    return lay(f, background(25))


TABLE = [
    (1, 'purple axe demon on dark red rock, normal', axe_demon, False),
    (2, 'purple axe demon on dark red rock, striking', axe_demon, True),
    (3, 'olive ogre with a club on dark red rock, normal', ogre, False),
    (4, 'olive ogre with a club on dark red rock, striking', ogre, True),
    (5, 'ice golem on the cyan floor, normal', ice_golem, False),
    (6, 'ice golem on the cyan floor, striking', ice_golem, True),
    (7, 'purple octopus rising from the water, normal', octopus, False),
    (8, 'purple octopus rising from the water, striking', octopus, True),
    (9, 'purple sea serpent rising from the water, normal', sea_serpent, False),
    (10, 'purple sea serpent rising from the water, striking', sea_serpent, True),
    (11, 'dark red rock golem of red sandstone lit ochre, normal', rock_golem, False),
    (12, 'dark red rock golem of red sandstone lit ochre, striking', rock_golem, True),
]


def build():
    import monsters_giant
    return [('L5', n, d, fn(s)) for n, d, fn, s in TABLE] + monsters_giant.build()
