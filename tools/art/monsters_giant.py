"""The giant final fiend of ImageList6: 192x256, drawn whole on its own background.

A horned demon lord in blackened armour with bat wings, a great sword and a
hand of fire, standing in flames on the cyan floor of its hall.  Frame 2 is
the blow on the whole party: a roar and a sweep of the burning sword.
"""
import math

from monsters_px import (Pic, ellipse, circle, poly, tube, bezier, union, minus,
                         flatn, line_pts, poly_pts)
import monsters_big as mb

SKIN = (12, 4, 0)          # red hide
HIDE_LV = (0.76, 0.0, -0.5, 0.18)
ARMOUR = (8, 0, 0)         # blackened iron, grey where the light falls
DARKARM = (8, 0, 0)
IRON_LV = (0.55, 0.2, -1)
GOLD = (14, 6, 0)
BONE = (15, 7, 8)
WING = (13, 5, 0)
FIRE = (14, 12, 4)
HOT = (15, 14, 12)


def _muscle(f, pts, c=0):
    for a, b in zip(pts, pts[1:]):
        f.paint(line_pts(*a, *b), c)


def _flames(f, x0, x1, base, height, seed, hot=True):
    """Licking flame tongues from x0 to x1 rising from the base line."""
    x = x0
    k = seed
    while x < x1:
        k = (k * 1103515245 + 12345) & 0x7fffffff
        w = 8 + k % 9
        h = height * (0.3 + (k >> 8) % 71 / 100.0)
        lean = ((k >> 4) % 13) - 6
        path = bezier((x, base, w * 0.5), (x - lean * 0.6, base - h * 0.5, w * 0.36), (x + lean * 1.6, base - h, 0.4), n=16)
        f.fill(tube(path), FIRE, levels=(0.55, -0.1, -1))
        if hot and h > 9:
            inner = bezier((x, base, w * 0.25), (x + lean * 0.8, base - h * 0.35, w * 0.18), (x + lean * 1.2, base - h * 0.6, 0.3),
                           n=10)
            f.fill(tube(inner), ((15, 14, 14)), levels=(0.7, -0.5, -1))
        x += int(w * 0.55) + (k >> 12) % 4


def fiend(strike):
    f = Pic(192, 256)
    dx = -6 if strike else 0
    wy = -10 if strike else 0
    # ---------------------------------------------------------- wings
    for side in (-1, 1):
        ax, ay = 96 + side * 34 + dx, 86
        wrist = (96 + side * 66 + dx, 30 + wy)
        tip = (96 + side * 92 + dx * 0.5, 6 + wy)
        fingers = [(96 + side * 94, 70 + wy // 2), (96 + side * 88, 112), (96 + side * 70, 136), (96 + side * 48, 130)]
        memb = [(ax, ay), wrist, tip]
        for fx, fy in fingers:
            memb.append((fx, fy))
        memb.append((ax + side * 4, ay + 30))
        # scalloped lower edge between the fingers
        shape = poly_pts(memb)
        for (f0, f1) in zip([tip] + fingers[:-1], fingers):
            mx, my = (f0[0] + f1[0]) / 2, (f0[1] + f1[1]) / 2
            cut = ellipse(mx - side * 4, my + 2, abs(f1[0] - f0[0]) * 0.45 + 6, abs(f1[1] - f0[1]) * 0.4 + 6)
            shape -= {p for p in cut if p not in poly_pts([wrist, f0, f1])}
        # the membrane: lit along its upper edge, in shadow towards the scallops
        top = min(y for _, y in shape)
        bot = max(y for _, y in shape)
        memb_n = {}
        for (x, y) in shape:
            t = (y - top) / max(1, bot - top)
            memb_n[(x, y)] = (side * 0.1, -0.9 + 1.6 * t, 0.45)
        f.fill(memb_n, WING, levels=(0.78, 0.0, -1, 0.12))
        # membrane folds: darker streaks towards the body
        for fx, fy in fingers:
            mxx, myy = (wrist[0] + fx) / 2, (wrist[1] + fy) / 2
            f.paint([p for p in line_pts(mxx + side * 6, myy, ax, ay + 10) if p in shape], 0)
        # the wing arm and finger bones
        f.fill(tube([(ax, ay, 6), (wrist[0], wrist[1], 4), (tip[0], tip[1], 1.5)]), SKIN, sep=0, levels=HIDE_LV)
        for fx, fy in fingers:
            f.fill(tube([(wrist[0], wrist[1], 3), (fx, fy, 1.2)]), SKIN, levels=HIDE_LV)
        # wrist claw
        f.fill(poly([(wrist[0] - 3, wrist[1] - 2), (wrist[0] + side * 6, wrist[1] - 12), (wrist[0] + 3, wrist[1] + 1)], 1),
               BONE)
    # ---------------------------------------------------------- tail
    f.fill(tube(bezier((116 + dx, 166, 9), (186, 214, 6), (186, 150, 3.5), n=30)
                + bezier((186, 150, 3.5), (184, 132, 2.5), (172, 126, 1.5), n=10)), SKIN, sep=0, levels=HIDE_LV)
    f.fill(poly([(166, 118), (178, 112), (176, 130), (170, 128)], 1.5), BONE, sep=0)
    # ---------------------------------------------------------- legs
    legs = [((78, 168), (62, 204), (66, 236), (52, 246)), ((116, 168), (132, 204), (126, 236), (138, 246))]
    if strike:
        legs[0] = ((78, 168), (56, 200), (50, 234), (36, 246))
    for hip, knee, ank, foot in legs:
        hp = (hip[0] + dx, hip[1])
        f.fill(tube([(hp[0], hp[1], 15), (knee[0] + dx, knee[1], 11)]), SKIN, sep=0, levels=HIDE_LV)
        f.fill(tube([(knee[0] + dx, knee[1], 10), (ank[0] + dx, ank[1], 7)]), SKIN, sep=0, levels=HIDE_LV)
        # greave
        f.fill(tube([(knee[0] + dx, knee[1] + 4, 10.5), (ank[0] + dx, ank[1] - 6, 8)]), ARMOUR, sep=0, levels=IRON_LV)
        f.fill(circle(knee[0] + dx, knee[1], 8), ARMOUR, sep=0, levels=IRON_LV)
        f.fill(poly([(knee[0] + dx - 4, knee[1] - 4), (knee[0] + dx - 10, knee[1] - 16), (knee[0] + dx + 3, knee[1] - 6)], 1),
               BONE, sep=0)
        # clawed foot
        fx, fy = foot[0] + dx, foot[1]
        f.fill(ellipse(fx + 4, fy, 15, 7), SKIN, sep=0, levels=HIDE_LV)
        for k in range(3):
            cx = fx - 10 + k * 8
            f.fill(poly([(cx, fy + 2), (cx - 6, fy + 7), (cx + 3, fy + 6)], 0.8), BONE)
        # thigh muscle lines
        _muscle(f, [(hp[0] - 6, hp[1] + 6), (knee[0] + dx - 4, knee[1] - 10)], 4)
    # ---------------------------------------------------------- torso
    tx = 96 + dx
    f.fill(ellipse(tx, 160, 30, 13), SKIN, sep=0, levels=HIDE_LV)
    f.fill(union(ellipse(tx, 136, 27, 24), ellipse(tx, 104, 44, 28)), SKIN, sep=0, levels=HIDE_LV)
    # abdomen: the ridges of the muscles
    for row in range(4):
        y = 122 + row * 9
        for side in (-1, 1):
            _muscle(f, [(tx + side * 2, y + 4), (tx + side * 13, y + 3 - row)], 4)
            _muscle(f, [(tx + side * 2, y + 5), (tx + side * 12, y + 4 - row)], 0)
        f.paint([(tx - 10, y - 1), (tx - 9, y - 2), (tx + 5, y - 1)], 12)
    _muscle(f, [(tx, 92), (tx, 156)])
    _muscle(f, [(tx - 40, 104), (tx - 24, 118), (tx - 4, 116)])
    _muscle(f, [(tx + 40, 104), (tx + 24, 118), (tx + 4, 116)])
    # armour: a gorget with a gold rim and a skull on it
    f.fill(poly([(tx - 30, 84), (tx + 30, 84), (tx + 22, 98), (tx - 22, 98)], 3), ARMOUR, sep=0, levels=IRON_LV)
    f.line(tx - 26, 96, tx + 26, 96, 6)
    f.line(tx - 29, 85, tx + 29, 85, 14)
    sk = (tx - 2, 92)
    f.fill(ellipse(sk[0], sk[1], 6, 5), BONE, sep=0)
    f.fill(ellipse(sk[0], sk[1] + 5, 4, 2.5), BONE, sep=0)
    f.stamp(sk[0] - 4, sk[1] - 1, ['000.000', '0c0.0c0', '...0...', '.0f0f0.'], key={'c': 12})
    # scars on the hide
    f.paint(line_pts(tx + 14, 100, tx + 26, 112), 0)
    f.paint(line_pts(tx + 15, 100, tx + 27, 112), 12)
    # belt and loincloth
    f.fill(poly([(tx - 32, 152), (tx + 32, 152), (tx + 30, 162), (tx - 30, 162)], 2), DARKARM, sep=0)
    f.line(tx - 31, 153, tx + 31, 153, 6)
    f.fill(ellipse(tx, 157, 8, 7), GOLD, sep=0)
    f.stamp(tx - 4, 154, ['0...0', '.0.0.', '..0..', '.000.'])
    for side in (-1, 1):
        hx0 = tx + side * 26
        f.paint(line_pts(hx0, 160, hx0 + side * 2, 170), 8)
        f.fill(ellipse(hx0 + side * 2, 174, 5, 4.5), BONE, sep=0)
        f.fill(ellipse(hx0 + side * 2, 178.5, 3, 2), BONE, sep=0)
        f.stamp(hx0 + side * 2 - 3, 173, ['00.00', '.....', '.0f0.'])
    cloth = [(tx - 22, 162), (tx + 22, 162), (tx + 18, 196), (tx + 10, 188), (tx + 4, 200), (tx - 4, 190), (tx - 12, 202),
             (tx - 18, 188)]
    f.fill(poly(cloth, 3), ((12, 4, 0)), sep=0)
    for x in range(-16, 18, 8):
        f.line(tx + x, 166, tx + x + (2 if x > 0 else -2), 186, 0)
    # ---------------------------------------------------------- right (far) arm: hand of fire
    rs = (142 + dx, 94)
    if strike:
        re, rh = (166 + dx, 110), (158 + dx, 74)
    else:
        re, rh = (162 + dx, 128), (160 + dx, 160)
    f.fill(tube([(rs[0], rs[1], 12), (re[0], re[1], 9)]), SKIN, sep=0, levels=HIDE_LV)
    f.fill(tube([(re[0], re[1], 9), (rh[0], rh[1], 8)]), SKIN, sep=0, levels=HIDE_LV)
    f.fill(tube([(re[0] + (rh[0] - re[0]) * 0.15, re[1] + (rh[1] - re[1]) * 0.15, 9.5),
                 (re[0] + (rh[0] - re[0]) * 0.8, re[1] + (rh[1] - re[1]) * 0.8, 8.5)]), ARMOUR, sep=0, levels=IRON_LV)
    f.fill(circle(rh[0], rh[1] + (-4 if strike else 4), 9), SKIN, sep=0, levels=HIDE_LV)
    cy = rh[1] + (-4 if strike else 4)
    for k in range(4):
        ang = (-2.2 + k * 0.35) if strike else (1.0 + k * 0.35)
        x1, y1 = rh[0] + math.cos(ang) * 17, cy + math.sin(ang) * 17
        f.fill(tube([(rh[0] + math.cos(ang) * 7, cy + math.sin(ang) * 7, 2.6), (x1, y1, 1.6)]), SKIN, levels=HIDE_LV)
        f.fill(poly([(x1 - 2, y1), (x1 + math.cos(ang) * 6, y1 + math.sin(ang) * 6), (x1 + 2, y1)], 0.5), BONE)
    # a ball of fire above the palm: white-hot heart, yellow body, red only at the rim and the
    # tongues' tips, and a black ring round it where it does not burn out in a tongue, so the
    # ball stays a clear shape over the red of the wing behind it
    fb = (rh[0] - 2, (cy - 24) if strike else (cy - 20))
    rb = 12 if strike else 9
    ball = circle(fb[0], fb[1], rb)
    f.fill(ball, HOT, levels=(0.55, -0.45, -1, 0.15))
    f.fill(circle(fb[0] - 2, fb[1] - 2, rb * 0.5), ((15, 15, 14)), levels=(0.7, 0.1, -1))
    fire = set(ball)
    for k in range(6):
        ang = k * 1.05 + 0.4
        tongue = poly([(fb[0] + math.cos(ang - 0.3) * (rb - 1), fb[1] + math.sin(ang - 0.3) * (rb - 1)),
                       (fb[0] + math.cos(ang) * (rb + 6), fb[1] + math.sin(ang) * (rb + 6) - 4),
                       (fb[0] + math.cos(ang + 0.3) * (rb - 1), fb[1] + math.sin(ang + 0.3) * (rb - 1))], 1)
        f.fill(minus(tongue, ball), HOT, levels=(0.75, -0.2, -1))
        fire |= set(tongue)
    ring = [(x, y) for y in range(int(fb[1] - rb - 10), int(fb[1] + rb + 11))
            for x in range(int(fb[0] - rb - 10), int(fb[0] + rb + 11))
            if (x, y) not in fire and any((x + ex, y + ey) in fire for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    f.paint(ring, 0)
    # ---------------------------------------------------------- pauldrons
    for side in (-1, 1):
        px_, py_ = 96 + side * 46 + dx, 88
        for k in (-10, 0, 10):
            f.fill(poly([(px_ + k - 5, py_ - 6), (px_ + k * 1.5 + side * 4, py_ - 28 + abs(k) * 0.8),
                         (px_ + k + 5, py_ - 6)], 1.5), BONE, sep=0)
        f.fill(ellipse(px_, py_, 22, 15), ARMOUR, sep=0, levels=IRON_LV)
        f.fill(ellipse(px_, py_ + 8, 19, 8), ARMOUR, sep=0, levels=IRON_LV)
        f.paint([(x, py_ + 1) for x in range(px_ - 20, px_ + 21)], 6)
        for k in (-14, -5, 5, 14):
            f.set(px_ + k, py_ - 4, 15)
            f.set(px_ + k, py_ + 9, 7)
    # ---------------------------------------------------------- head
    hx, hy = 90 + dx - (4 if strike else 0), 56 + (4 if strike else 0)
    # horns: great curving horns with rings
    for side in (-1, 1):
        base = (hx + side * 12, hy - 12)
        c1 = (hx + side * 44, hy - 20)
        end = (hx + side * 40, hy - 54 + (0 if side < 0 else -4))
        hp = bezier((base[0], base[1], 8), (c1[0], c1[1], 5.5), (end[0], end[1], 1.2), n=30)
        f.fill(tube(hp), BONE, sep=0, levels=(0.6, 0.0, -0.5))
        for i in range(3, len(hp) - 6, 3):
            x, y, r = hp[i]
            x2, y2, _ = hp[i + 1]
            nx, ny = -(y2 - y), (x2 - x)
            ln = math.hypot(nx, ny) or 1
            f.paint(line_pts(x - nx / ln * r * 0.9, y - ny / ln * r * 0.9, x + nx / ln * r * 0.9, y + ny / ln * r * 0.9), 8)
    # skull of the head, heavy jaw, cheekbones
    f.fill(union(ellipse(hx, hy, 19, 19), ellipse(hx - 2, hy + 17, 16, 11)), SKIN, sep=0, levels=HIDE_LV)
    for side in (-1, 1):
        f.fill(ellipse(hx + side * 13 - 2, hy + 8, 6, 5), SKIN, sep=4, levels=HIDE_LV)
    # ears
    f.fill(poly([(hx - 17, hy - 2), (hx - 32, hy - 12), (hx - 18, hy + 7)], 1), SKIN, sep=0, levels=HIDE_LV)
    f.fill(poly([(hx + 17, hy - 2), (hx + 31, hy - 14), (hx + 18, hy + 7)], 1), SKIN, sep=0, levels=HIDE_LV)
    # iron crown circlet
    f.fill(poly([(hx - 17, hy - 11), (hx + 17, hy - 11), (hx + 16, hy - 5), (hx - 16, hy - 5)], 1), GOLD, sep=0)
    for k in (-12, -4, 4, 12):
        f.fill(poly([(hx + k - 3, hy - 11), (hx + k, hy - 21), (hx + k + 3, hy - 11)], 0.8), GOLD, sep=0)
    for k in (-8, 0, 8):
        f.paint([(hx + k, hy - 8), (hx + k + 1, hy - 8)], 12)
    # brow, eyes, nose, maw (turned a little to the left)
    ex, ey = int(hx - 16), int(hy - 3)
    eye_key = {'e': 14, 'w': 15, 'c': 12}
    f.stamp(ex, ey, ['.000000000.......000000000..',
                     '..000000000.....00000000000.',
                     '..0cweeeec00...00ceeeewc0...',
                     '...0ceeeec0....0ceeeec0.....',
                     '....00ccc0......0ccc00......',
                     '......000........000........'], key=eye_key)
    f.stamp(ex + 11, ey + 8, ['.0..0.', '00..00', '.0000.'])
    for k in range(3):
        _muscle(f, [(ex + 3 + k * 2, ey - 4 + k), (ex + 12, ey - 1 + k)], 4)
        _muscle(f, [(ex + 26 - k * 2, ey - 4 + k), (ex + 17, ey - 1 + k)], 4)
    if strike:
        f.stamp(ex + 3, ey + 13, ['.00000000000000000000.',
                                  '0f0ff0f000000000f0ff0f0',
                                  '0.f0f04444444444440f0f0',
                                  '0..f0444444cccc44440f00',
                                  '0.0044444cccccccc4440..',
                                  '0..04444444cc444444400.',
                                  '0.f0f444444444444440f0.',
                                  '.0ff0f0f0f000f0f0f0ff0.',
                                  '..0000000000000000000..'], key={'c': 12})
    else:
        f.stamp(ex + 4, ey + 14, ['00000000000000000000',
                                  '0f0ff0f0f00f0f0ff0f0',
                                  '.0.f0.0.0000.0.0f0..',
                                  '..0f0.......f0.0f...',
                                  '..0f0000000000f00...',
                                  '...0.........0......'])
    # chin spikes
    for k in (-8, -1, 6):
        f.fill(poly([(hx - 2 + k - 2.5, hy + 26), (hx - 2 + k, hy + 34), (hx - 2 + k + 2.5, hy + 26)], 0.5), BONE)
    if strike:
        # the sweep of the blow: a burning crescent down the left side, thick in
        # the middle and thin at its ends, trailing the sword
        for y in range(14, 236):
            t = (y - 14) / 222.0
            cx = 74 - 68 * math.sin(math.pi * (0.08 + 0.84 * t))
            w = 2 + 18 * math.sin(math.pi * t)
            for x in range(int(cx), int(cx + w) + 1):
                if not (0 <= x < 192):
                    continue
                u = (x - cx) / max(w, 1)
                # white leading edge, yellow, then red dithered into dark red at the trailing
                # edge: one solid crescent, no loose pixels round it
                c = 15 if u < 0.22 else 14 if u < 0.5 else 12 if u < 0.72 else \
                    (12 if (x + y) % 2 and u < 0.86 else 4)
                f.set(x, y, c, part=2)
    # ---------------------------------------------------------- sword arm (near side) and the great sword
    ls = (50 + dx, 96)
    if strike:
        le, lh = (30 + dx, 128), (38, 158)
        blade_end = (6, 246)
    else:
        le, lh = (36 + dx, 128), (44 + dx, 160)
        blade_end = (34 + dx, 250)
    hilt_top = (lh[0] + (lh[0] - blade_end[0]) * 0.12, lh[1] - 22)
    bl = math.hypot(blade_end[0] - lh[0], blade_end[1] - lh[1])
    ux, uy = (blade_end[0] - lh[0]) / bl, (blade_end[1] - lh[1]) / bl
    nx, ny = -uy, ux
    # blade
    b0 = (lh[0] + ux * 10, lh[1] + uy * 10)
    blade = [(b0[0] + nx * 7, b0[1] + ny * 7), (blade_end[0] + nx * 2 - ux * 10, blade_end[1] + ny * 2 - uy * 10),
             blade_end, (blade_end[0] - nx * 2 - ux * 10, blade_end[1] - ny * 2 - uy * 10),
             (b0[0] - nx * 7, b0[1] - ny * 7)]
    f.fill(poly(blade, 2), ((15, 7, 8)), sep=0, levels=(0.5, 0.0, -1))
    # the fuller with a red rune glow
    f.paint(line_pts(b0[0] + ux * 6, b0[1] + uy * 6, blade_end[0] - ux * 20, blade_end[1] - uy * 20), 12)
    f.paint(line_pts(b0[0] + ux * 6 + nx, b0[1] + uy * 6 + ny, blade_end[0] - ux * 20 + nx,
                     blade_end[1] - uy * 20 + ny), 4)
    # jagged edge teeth
    for k in range(3, int(bl) - 16, 9):
        x, y = b0[0] + ux * k + nx * 7.5, b0[1] + uy * k + ny * 7.5
        f.fill(poly([(x, y), (x + nx * 4 + ux * 3, y + ny * 4 + uy * 3), (x + ux * 6, y + uy * 6)], 0.5), ((15, 7, 8)))
    # crossguard with horns and the grip
    f.fill(tube([(lh[0] - nx * 16 - ux * 3, lh[1] - ny * 16 - uy * 3, 2.5), (lh[0] + ux * 8, lh[1] + uy * 8, 4),
                 (lh[0] + nx * 16 - ux * 3, lh[1] + ny * 16 - uy * 3, 2.5)]), GOLD, sep=0)
    f.fill(tube([(lh[0] - ux * 18, lh[1] - uy * 18, 3), (lh[0], lh[1], 3)]), ((6, 4, 0)), sep=0)
    f.fill(circle(lh[0] - ux * 20, lh[1] - uy * 20, 4), ((15, 12, 4)), sep=0)
    # the arm over the grip
    f.fill(tube([(ls[0], ls[1], 12), (le[0], le[1], 9)]), SKIN, sep=0, levels=HIDE_LV)
    f.fill(tube([(le[0], le[1], 9), (lh[0], lh[1], 8)]), SKIN, sep=0, levels=HIDE_LV)
    f.fill(tube([(le[0] + (lh[0] - le[0]) * 0.15, le[1] + (lh[1] - le[1]) * 0.15, 9.5),
                 (le[0] + (lh[0] - le[0]) * 0.8, le[1] + (lh[1] - le[1]) * 0.8, 8.5)]), ARMOUR, sep=0, levels=IRON_LV)
    f.fill(circle(lh[0], lh[1], 9.5), SKIN, sep=0, levels=HIDE_LV)
    f.paint(line_pts(lh[0] - 6, lh[1] - 2, lh[0] + 6, lh[1] - 2) + line_pts(lh[0] - 6, lh[1] + 3, lh[0] + 6, lh[1] + 3), 0)
    # spikes along the iron bracers
    for (e0, h0) in ((le, lh), (re, rh)):
        for t in (0.3, 0.55):
            x = e0[0] + (h0[0] - e0[0]) * t
            y = e0[1] + (h0[1] - e0[1]) * t
            f.fill(poly([(x - 2, y - 2), (x + 11, y - 3 + t * 4), (x + 2, y + 3)], 0.6), BONE)
    # embers drifting up in the haze
    k = 5 if strike else 9
    for _ in range(26):
        k = (k * 1103515245 + 12345) & 0x7fffffff
        x, y = 6 + k % 180, 120 + (k >> 9) % 120
        if not f.part[y][x]:
            f.set(x, y, 14 if k % 3 else 12, part=3)
    # ---------------------------------------------------------- flames around the feet
    for fx0, fx1, sd in ((18 + dx, 86 + dx, 7), (104 + dx, 168, 3)):
        _flames(f, fx0, fx1, 252, 30 if strike else 22, sd)
    f.outline(0)
    bg = mb.background(17, 192, 256)
    out = mb.lay(f, bg, shadow=(96 + dx, 250, 80, 8), aura=(10, 3))
    return out


def f_part(f):
    return {(x, y) for y in range(f.h) for x in range(f.w) if f.part[y][x] != 0}


def mb_flat(pts):
    return {p: (0.0, -0.3, 0.95) for p in pts}


def build():
    return [('L6', 1, 'the final fiend, normal', fiend(False)),
            ('L6', 2, 'the final fiend, striking the whole party', fiend(True))]
