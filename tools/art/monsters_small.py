"""Small foes of ImageList3 (32x32 on the dark blue mask, facing left)."""
import math

from monsters_px import (Pic, ellipse, circle, poly, tube, bezier, union, minus,
                         flatn, line_pts, poly_pts, bevel)


def finish(p):
    p.outline(0)
    return p


# Green hide lit from the top-left: green over the half turned to the light, dark green (the
# colour the recolours change) over the rest, black only in the deepest fold, so the green hide
# reads on grass and the recoloured ones (dark cyan, olive) show their own colour on dark ground.
LIT_GREEN = (10, 2, 2, 0)
GREEN_LV = (0.56, 0.1, -0.8, 0.1)


# ------------------------------------------------------------------ goblin
def goblin(strike):
    """Dark green goblin with a curved dagger (body colour 2: recoloured to cyan)."""
    p = Pic(32, 32)
    dx = -3 if strike else 0
    ln = 1 if strike else 0
    G = LIT_GREEN
    # back arm
    p.fill(tube([(21 + dx, 16 + ln, 1.8), (24 + dx, 20, 1.6), (23 + dx, 23, 1.5)]), G, levels=GREEN_LV)
    # legs, crouched
    if strike:
        legs = [[(19 + dx, 23, 2.3), (22 + dx, 26, 2.0), (25 + dx, 28.5, 1.8)],
                [(14 + dx, 23, 2.3), (11 + dx, 26, 2.0), (9 + dx, 28.5, 1.9)]]
        feet = [(7.5 + dx, 29.3, 2.8), (26 + dx, 29.3, 2.2)]
    else:
        legs = [[(19, 23, 2.3), (21, 26, 2.0), (20, 28.5, 1.8)],
                [(14, 23, 2.3), (12, 26, 2.0), (12, 28.5, 1.9)]]
        feet = [(10.5, 29.3, 2.8), (19.5, 29.3, 2.4)]
    for l in legs:
        p.fill(tube(l), G, sep=0, levels=GREEN_LV)
    for fx, fy, fr in feet:
        p.fill(ellipse(fx, fy, fr, 1.4), G, sep=0, levels=GREEN_LV)
    # torso, hunched
    p.fill(ellipse(17 + dx, 19 + ln, 5.8, 5.4), G, levels=GREEN_LV)
    # ragged loincloth
    t = [(11.5, 21), (22.5, 21), (23, 26), (21, 25), (19, 26.5), (17, 25), (15, 26.5),
         (13, 25), (11, 26)]
    p.fill(poly([(x + dx, y) for x, y in t], 2), 'gold', sep=0)
    p.line(11 + dx, 21, 22 + dx, 21, 4)
    p.set(17 + dx, 21, 14)
    # head: big, ears out to the sides
    hx, hy = 12.5 + dx + (-1 if strike else 0), 10.5 + ln
    p.fill(poly([(hx - 4, hy - 2), (hx - 10.5, hy - 3.5), (hx - 7, hy - 1), (hx - 4, hy + 2)], 1.2), G, levels=GREEN_LV)
    p.fill(poly([(hx + 4.5, hy - 2.5), (hx + 11, hy - 5), (hx + 8, hy - 1), (hx + 5, hy + 2)], 1.2), G, levels=GREEN_LV)
    p.fill(ellipse(hx, hy, 6.2, 5.6), G, sep=0, levels=GREEN_LV)
    # hooked nose
    p.fill(poly([(hx - 4.5, hy - 0.5), (hx - 8.5, hy + 2.5), (hx - 5, hy + 3)], 1), G, sep=0, levels=GREEN_LV)
    x0, y0 = int(hx - 5), int(hy - 2)
    p.stamp(x0, y0, ['000.000',
                     '.e0.ce0'], key={'c': 14})
    if strike:
        p.stamp(x0 + 1, y0 + 4, ['000000',
                                 '0f4f40',
                                 '044440',
                                 '.0f0f0'])
    else:
        p.stamp(x0 + 1, y0 + 5, ['0f0f0f',
                                 '.0000.'])
    # front arm and dagger
    if strike:
        p.fill(tube([(14 + dx, 17 + ln, 2.0), (10 + dx, 18, 1.7), (7.5 + dx, 18.5, 1.6)]), G, sep=0, levels=GREEN_LV)
        hx0 = 6 + dx
        p.paint([(hx0, 17), (hx0, 18), (hx0, 19), (hx0, 20)], 4)
        p.paint([(x, 18) for x in range(1, hx0)] + [(x, 17) for x in range(2, hx0)], 7)
        p.paint([(x, 17) for x in range(2, hx0 - 1)], 15)
    else:
        p.fill(tube([(13, 17, 2.0), (10, 20, 1.7), (8, 21.5, 1.6)]), G, sep=0, levels=GREEN_LV)
        blade = [(7, 19), (6, 18), (6, 17), (5, 16), (5, 15), (5, 14), (6, 13)]
        p.paint(blade, 7)
        p.paint([(x - 1, y) for x, y in blade[1:-1]], 15)
        p.paint([(6, 20), (7, 20), (8, 20), (5, 20)], 4)
    return finish(p)


# ------------------------------------------------------------------ slime
def slime(strike):
    """Green slime blob with a face; striking: it rears up and opens wide."""
    p = Pic(32, 32)
    if strike:
        body = union(ellipse(14, 21, 11, 9), ellipse(8, 27, 7, 3.5))
        p.fill(body, ((10, 10, 2, 0)), levels=(0.72, 0.2, -0.3))
        p.stamp(6, 15, ['.000...000',
                        '0f00...0f00',
                        '.00.....00'])
        p.stamp(6, 20, ['0000000000',
                        '0ff4444ff0',
                        '.04444440',
                        '..0ff0f0'])
    else:
        body = union(ellipse(16, 23.5, 12, 7.5), ellipse(15, 27, 13, 3.6))
        p.fill(body, ((10, 10, 2, 0)), levels=(0.72, 0.2, -0.3))
        p.stamp(9, 20, ['.00...00',
                        '0f0...0f0',
                        '.0.....0.'])
        p.stamp(10, 25, ['0....0', '.0000'])
    # shine
    p.paint([(9, 18) if not strike else (7, 14), (10, 17) if not strike else (8, 13)], 15)
    return finish(p)




# ------------------------------------------------------------------ tree monster
def _tree_body(p, lean=0):
    W = 'wood'
    # roots
    for path in ([(12, 26, 2), (8, 28, 1.6), (4, 29.5, 1.1)], [(20, 26, 2), (24, 28, 1.6), (28, 29.5, 1.1)],
                 [(16, 27, 2), (15, 29, 1.7)]):
        p.fill(tube(path), W, levels=(0.9, 0.1, -0.4))
    trunk = poly([(11, 29.5), (12.5, 24), (12 + lean, 13), (21 + lean, 13), (20.5, 24), (22, 29.5)], 2.5)
    p.fill(trunk, W, sep=0, levels=(0.9, 0.1, -0.4))
    for x, y0, y1 in ((14, 24, 28), (19, 22, 28), (17, 25, 29)):
        p.line(x, y0, x, y1, 4)


def tree_monster(strike):
    """Walking tree with a carved face, branch arms and a leafy crown."""
    p = Pic(32, 32)
    lean = -2 if strike else 0
    W, G = 'wood', 'green'
    # back branch arm
    if strike:
        p.fill(tube([(21, 16, 1.7), (25, 12, 1.3), (27, 8, 1)]), W)
        p.fill(tube([(25, 12, 1), (29, 11, 0.8)]), W)
    else:
        p.fill(tube([(21, 17, 1.7), (26, 15, 1.3), (29, 11, 1)]), W)
        p.fill(tube([(26, 15, 1), (29, 16, 0.7)]), W)
    _tree_body(p, lean // 2)
    # crown
    cx = 16 + lean
    crown = union(ellipse(cx, 7.5, 10, 5.5), ellipse(cx - 6, 9, 5, 4), ellipse(cx + 6, 9, 5, 4),
                  ellipse(cx - 1, 3.5, 6, 3.2))
    p.fill(crown, G, sep=0, levels=(0.65, 0.05, -0.5))
    for x, y in ((cx - 6, 6), (cx - 2, 4), (cx + 3, 6), (cx - 8, 10), (cx + 7, 9), (cx + 1, 9)):
        p.paint([(x, y), (x + 1, y), (x, y + 1)], 10)
        p.paint([(x + 1, y + 2), (x + 2, y + 1)], 0)
    # face
    fx = 12 + lean // 2
    if strike:
        p.stamp(fx, 15, ['00...00',
                         '0e0.0e0',
                         '.00..00',
                         '.......',
                         '.00000.',
                         '0e4e4e0',
                         '0444440',
                         '.0e0e0.'])
    else:
        p.stamp(fx, 15, ['.0...0.',
                         '0e0.0e0',
                         '.0...0.',
                         '.......',
                         '.00000.',
                         '..0.0..'])
    # front branch arm with twig claws
    if strike:
        p.fill(tube([(13, 18, 2), (8, 20, 1.5), (4, 21, 1.2)]), W, sep=0)
        for tx, ty in ((1, 19), (1, 22), (2, 24)):
            p.line(4, 21, tx, ty, 6)
    else:
        p.fill(tube([(13, 17, 2), (7, 15, 1.5), (4, 12, 1.2)]), W, sep=0)
        for tx, ty in ((2, 9), (4, 9), (1, 12)):
            p.line(4, 12, tx, ty, 6)
    return finish(p)


def tree_elder():
    """The old dead tree monster: bare twisted branches like claws, hollow
    burning eyes and a gaping mouth in grey-brown bark."""
    p = Pic(32, 32)
    W = ((7, 8, 4, 0))
    LV = (0.93, 0.1, -0.4)
    # branches: a crown of bare twisted limbs
    for path in ([(14, 12, 2.2), (10, 7, 1.6), (5, 5, 1.1), (2, 1.5, 0.6)],
                 [(17, 11, 2.2), (18, 5, 1.5), (15, 1.5, 0.7)],
                 [(19, 12, 2.2), (24, 7, 1.6), (29, 5, 1.0), (30, 1.5, 0.6)],
                 [(10, 7, 1.0), (7, 9, 0.7), (4, 10, 0.5)],
                 [(24, 7, 1.0), (26, 10, 0.8), (29, 11, 0.5)],
                 [(18, 5, 0.9), (21, 2, 0.6)]):
        p.fill(tube(path), W, levels=LV)
    for path in ([(12, 26, 2), (8, 28, 1.6), (4, 29.5, 1.1)], [(20, 26, 2), (24, 28, 1.6), (28, 29.5, 1.1)],
                 [(16, 27, 2), (15, 29, 1.7)]):
        p.fill(tube(path), W, levels=LV)
    p.fill(poly([(11, 29.5), (12.5, 23), (12, 12), (21, 12), (20.5, 23), (22, 29.5)], 2.5), W, sep=0, levels=LV)
    for x, y0, y1 in ((14, 23, 28), (19, 22, 28), (17, 25, 29), (13, 13, 16), (20, 12, 15)):
        p.line(x, y0, x, y1, 0)
    # a few last leaves
    p.paint([(3, 9), (29, 10), (21, 1), (6, 4)], 2)
    p.stamp(12, 14, ['000.000',
                     '0ce0ec0',
                     '.00.00.',
                     '...0...',
                     '.00000.',
                     '0c444c0',
                     '0444440',
                     '.0c0c0.'], key={'c': 12, 'e': 14})
    return finish(p)


# ------------------------------------------------------------------ red demon
# Red hide lit by the fire it lives in: yellow where the light falls, red and yellow in a
# checker (orange at a glance) for the lit body, dark red in the shadow (colour 4: recoloured
# magenta and green), so the demon glows against the dark red of the lava.
DEMON = (14, 12, 4)
DEMON_LV = (0.6, -0.6, -1, 0.12)


def orange_hide(p, parts):
    """The red of the given parts in a checker with yellow."""
    for y in range(p.h):
        for x in range(p.w):
            if p.part[y][x] in parts and p.px[y][x] == 12 and (x + y) % 2 == 0:
                p.px[y][x] = 14


def red_demon(strike):
    """Horned winged imp of red hide lit by fire, dark red bat wings (colour 4: recoloured
    magenta and green)."""
    p = Pic(32, 32)
    dx = -2 if strike else 0
    B = DEMON
    hide = set()

    def fill(shape, sep=None):
        hide.add(p.fill(shape, B, sep=sep, levels=DEMON_LV))
    # wings behind
    wy = -3 if strike else 0
    wing_r = [(19, 12 + wy), (29, 4 + wy), (29.5, 8 + wy), (27.5, 12 + wy), (25.5, 15 + wy), (22, 17)]
    wing_l = [(14, 12 + wy), (6, 5 + wy), (5.5, 9 + wy), (7, 13 + wy), (9.5, 15.5 + wy), (14, 16)]
    # bat wings: a dark red membrane (the colour the recolours change) on bright finger bones
    for w in (wing_r, wing_l):
        web = poly([(x + dx, y) for x, y in w], 1.5)
        p.fill(web, (12, 4, 0), levels=(0.7, -0.6, -1, 0.1))
        # the arm bone along the leading edge catches the light
        p.paint([(x, y) for (x, y) in web if (x, y - 1) not in web], 14)
    for x0, y0, x1, y1 in ((20, 13 + wy // 2, 29, 5 + wy), (20, 14, 28, 13 + wy), (13, 13, 6, 6 + wy),
                           (13, 14, 7, 14 + wy), (20, 15, 26, 17 + wy // 2), (13, 15, 9, 16 + wy // 2)):
        p.line(x0 + dx, y0, x1 + dx, y1, 14)
    # tail
    fill(tube(bezier((20, 24, 1.8), (28, 26, 1.4), (27, 18, 1.0), n=10)))
    p.stamp(25, 15, ['.e.', 'eee', 'c.c'], key={'e': 14, 'c': 12})
    # legs: goat-like
    lg = [[(15 + dx, 23, 2.5), (14 + dx, 26, 2.1), (13 + dx, 29, 1.7)],
          [(19 + dx, 23, 2.5), (21 + dx, 26, 2.1), (20 + dx, 29, 1.7)]]
    for l in lg:
        fill(tube(l))
    p.paint([(12 + dx, 30), (13 + dx, 30), (19 + dx, 30), (20 + dx, 30)], 8)   # hooves
    # body
    fill(ellipse(17 + dx, 19, 5.4, 5.6))
    p.paint([(16 + dx, 19), (17 + dx, 19), (16 + dx, 21), (17 + dx, 21)], 12)
    # head
    hx, hy = 15.5 + dx, 10
    fill(ellipse(hx, hy, 5.0, 4.6))
    # horns, bone coloured
    p.fill(tube([(hx - 2.5, hy - 3, 1.1), (hx - 4.5, hy - 6, 0.8), (hx - 3.5, hy - 8, 0.5)]), 'bone')
    p.fill(tube([(hx + 2.5, hy - 3, 1.1), (hx + 4.5, hy - 6, 0.8), (hx + 5.5, hy - 8, 0.5)]), 'bone')
    x0, y0 = int(hx - 4), int(hy - 1)
    p.stamp(x0, y0, ['.ee.ee.',
                     '..0..0.'], key={'e': 14})
    if strike:
        p.stamp(x0 + 1, y0 + 3, ['f0000f', '0cece0', '.f00f.'], key={'c': 12, 'e': 14})
    else:
        p.stamp(x0 + 1, y0 + 3, ['f0000f', '.0000.'])
    # arms with claws
    if strike:
        fill(tube([(14 + dx, 17, 2.1), (9 + dx, 17, 1.7), (5 + dx, 16, 1.5)]))
        p.stamp(1, 14, ['f..', '.f.', 'f..', '.f.'])
        p.stamp(2 + dx + 2, 14, ['.'])
    else:
        fill(tube([(14, 17, 2.1), (11, 20, 1.7), (9, 21, 1.5)]))
        p.paint([(7, 21), (8, 22), (7, 23)], 15)
    fill(tube([(21 + dx, 17, 2.0), (23 + dx, 20, 1.6), (23 + dx, 22, 1.4)]))
    orange_hide(p, hide)
    p.rim_light({12: 14, 4: 12, 14: 15}, parts=hide, depth=3)
    return finish(p)


# ------------------------------------------------------------------ man-eating plant
def maneater(strike):
    """Flytrap head on a curling stalk, leaves at the root; striking it lunges with open jaws."""
    p = Pic(32, 32)
    G = 'green'
    # leaves at the base
    for pts in ([(15, 29), (5, 27), (2, 23), (9, 25), (16, 27)], [(16, 29), (27, 27), (30, 22), (23, 25), (15, 27)],
                [(14, 30), (8, 30.5), (11, 28)], [(17, 30), (25, 30.5), (21, 28)]):
        p.fill(poly(pts, 1.5), G, sep=0)
    if strike:
        stalk = bezier((16, 29, 2), (24, 18, 1.8), (11, 14, 1.6), n=16)
        hx, hy = 8, 12
    else:
        stalk = bezier((16, 29, 2), (22, 20, 1.8), (16, 13, 1.6), n=16)
        hx, hy = 13, 10
    p.fill(tube(stalk), G, sep=0)
    # small leaf on the stalk
    p.fill(poly([(20, 21), (26, 17), (24, 21)], 1), G, sep=0)
    if strike:
        # jaws wide open towards the party
        top = [(hx + 6, hy - 1), (hx + 2, hy - 8), (hx - 5, hy - 9), (hx - 7, hy - 6), (hx - 1, hy - 5), (hx + 3, hy)]
        bot = [(hx + 6, hy + 1), (hx + 2, hy + 7), (hx - 5, hy + 8), (hx - 7, hy + 6), (hx - 1, hy + 4), (hx + 3, hy + 1)]
        p.fill(poly([(hx + 5, hy - 2), (hx - 3, hy - 5), (hx - 4, hy + 5), (hx + 5, hy + 2)], 1), ((12, 4, 0)))
        p.fill(poly(top, 1.5), G, sep=0)
        p.fill(poly(bot, 1.5), G, sep=0)
        # red lips and teeth
        for k in range(-5, 2):
            p.set(hx + k, hy - 5 + (0 if k > -2 else 0), 12)
            p.set(hx + k, hy + 4, 12)
        for k in range(-6, 2, 2):
            p.set(hx + k, hy - 4, 15)
            p.set(hx + k + 1, hy + 3, 15)
        p.line(hx + 4, hy - 1, hx - 3, hy + 1, 12)
        p.paint([(hx - 4, hy + 1), (hx - 5, hy + 2)], 12)
    else:
        head = union(ellipse(hx, hy - 2, 7, 4.5), ellipse(hx, hy + 2.5, 6.5, 4))
        p.fill(head, G, sep=0)
        # closed jaws: a red seam of lips with teeth
        p.line(hx - 7, hy, hx + 6, hy + 1, 0)
        p.line(hx - 6, hy + 1, hx + 5, hy + 2, 12)
        for k in range(-6, 6, 2):
            p.set(hx + k, hy + 1 + (1 if k > 0 else 0), 15)
            p.set(hx + k + 1, hy + (1 if k > 0 else 0), 15)
        # spots
        p.paint([(hx - 2, hy - 4), (hx + 2, hy - 5), (hx + 4, hy - 3), (hx - 1, hy + 4), (hx + 3, hy + 4)], 14)
        p.stamp(int(hx - 4), int(hy - 3), ['0e0'], key={'e': 12})
    return finish(p)


# ------------------------------------------------------------------ skeleton warrior
BONE = (15, 7, 8, 0)   # light grey bones, grey in shadow (colour 8: recoloured black), black in the deepest


def skeleton(strike):
    """Skeleton warrior with a rusty sword and a round shield; grey bones."""
    p = Pic(32, 32)
    dx = -2 if strike else 0
    B = BONE
    # legs
    p.fill(tube([(15 + dx, 21, 1.4), (14 + dx, 25, 1.2), (13 + dx, 29, 1.2)]), B)
    p.fill(tube([(19 + dx, 21, 1.4), (20 + dx + (2 if strike else 0), 25, 1.2), (21 + dx + (3 if strike else 0), 29, 1.2)]), B)
    p.paint([(11 + dx, 30), (12 + dx, 30), (13 + dx, 30)], 8)
    p.paint([(21 + dx + (3 if strike else 0), 30), (22 + dx + (3 if strike else 0), 30)], 8)
    p.stamp(14 + dx, 24, ['0'])
    # pelvis
    p.fill(ellipse(17 + dx, 20.5, 3.5, 1.8), B, sep=8)
    # back arm with the shield
    p.fill(tube([(20 + dx, 13, 1.1), (22 + dx, 16, 0.9), (22 + dx, 19, 0.9)]), B)
    p.fill(ellipse(24 + dx, 18, 4.5, 5.5), BONE, sep=0)
    p.fill(ellipse(24 + dx, 18, 2.8, 3.6), ((14, 6, 6)))
    p.set(24 + dx, 18, 8)
    # spine and ribs
    p.fill(flatn([(17 + dx, y) for y in range(12, 20)]), B, flat=True)
    for k, y in enumerate((13, 15, 17)):
        w = 4 - (k == 2)
        p.fill(tube([(17 + dx - w, y + 0.5, 0.6), (17 + dx, y + 0.2, 0.7), (17 + dx + w, y + 0.5, 0.6)]), B)
    p.fill(flatn([(17 + dx, y) for y in range(12, 20)]), ((8, 8, 8)), flat=True)
    # skull
    hx, hy = 15.5 + dx, 8
    p.fill(ellipse(hx, hy, 4, 3.8), ((15, 7, 8)), sep=0)
    p.fill(ellipse(hx - 0.5, hy + 3.2, 2.6, 1.4), ((7, 8, 8)), sep=0)
    p.stamp(int(hx - 3), int(hy - 1), ['00.00',
                                       '0c.0c',
                                       '..0..'], key={'c': 12})
    if strike:
        p.stamp(int(hx - 2), int(hy + 3), ['f0f0', '0000'])
    else:
        p.stamp(int(hx - 2), int(hy + 3), ['0f0f'])
    # a dented helmet rim
    p.fill(poly([(hx - 4.5, hy - 2), (hx - 3, hy - 5), (hx + 3, hy - 5), (hx + 4.5, hy - 2)], 1), 'stone', sep=0)
    p.set(int(hx), int(hy - 6), 12)
    p.set(int(hx) + 1, int(hy - 6), 12)
    p.set(int(hx) + 1, int(hy - 7), 12)
    # sword arm
    if strike:
        p.fill(tube([(14 + dx, 13, 1.1), (10 + dx, 15, 0.9), (6 + dx, 15, 0.9)]), B, sep=8)
        p.paint([(4 + dx, y) for y in range(13, 18)], 6)
        p.paint([(x, 15) for x in range(0, 4 + dx)], 7)
        p.paint([(x, 14) for x in range(1, 4 + dx)], 15)
    else:
        p.fill(tube([(14, 13, 1.1), (11, 16, 0.9), (10, 19, 0.9)]), B, sep=8)
        p.paint([(8, 19), (9, 19), (10, 19), (11, 19), (12, 19)], 6)
        p.paint([(10, y) for y in range(20, 22)], 4)
        p.paint([(9, y) for y in range(6, 19)], 7)
        p.paint([(10, y) for y in range(7, 19)], 15)
        p.set(9, 5, 15)
    # the light from the top-left rims the bones in light grey, which the black copy keeps
    p.rim_light({8: 7, 7: 15})
    return finish(p)


# ------------------------------------------------------------------ bush creature
def bush_creature():
    """A round green bush with glaring eyes, a mouth of thorns and root feet."""
    p = Pic(32, 32)
    G = 'green'
    for x in (11, 20):
        p.fill(tube([(x, 24, 1.5), (x - 1, 28, 1.2), (x - 3, 29.5, 1)]), 'wood')
    body = union(ellipse(16, 17, 12, 9.5), ellipse(8, 13, 5, 4.5), ellipse(24, 13, 5, 4.5),
                 ellipse(16, 9, 6, 4.5), ellipse(10, 22, 5, 3.5), ellipse(22, 22, 5, 3.5))
    p.fill(body, G, sep=0, levels=(0.62, 0.0, -0.6))
    for x, y in ((7, 11), (12, 8), (18, 7), (23, 11), (26, 17), (5, 18), (20, 21), (12, 22), (17, 12)):
        p.paint([(x, y), (x + 1, y), (x, y + 1)], 10)
        p.paint([(x + 1, y + 1), (x + 2, y + 1)], 0)
    p.stamp(7, 12, ['.000.....000.',
                    '0eee0...0eee0',
                    '0e0e0...0e0e0',
                    '.000.....000.',
                    '.............',
                    '...0000000...',
                    '...0f0f0f0...',
                    '....0...0....'], key={'e': 14})
    p.paint([(9, 23), (21, 9), (26, 21)], 12)
    return finish(p)


# ------------------------------------------------------------------ red flower monster
def flower_monster():
    """A big red flower with a fanged face in its heart, leaf arms and a stem."""
    p = Pic(32, 32)
    G = 'green'
    p.fill(tube([(16, 30, 1.6), (17, 25, 1.5), (16, 19, 1.5)]), G)
    p.fill(poly([(16, 25), (6, 21), (3, 24), (9, 26)], 1.2), G, sep=0)
    p.fill(poly([(17, 24), (26, 20), (29, 23), (23, 26)], 1.2), G, sep=0)
    p.fill(poly([(15, 30), (9, 30.5), (12, 28)], 1), G)
    p.fill(poly([(17, 30), (23, 30.5), (20, 28)], 1), G)
    cx, cy = 15, 11
    for a in range(8):
        t = a * math.pi / 4 + 0.3
        ex, ey = cx + math.cos(t) * 7, cy + math.sin(t) * 6.5
        p.fill(ellipse(ex, ey, 4, 4), 'red', sep=0)
    p.fill(ellipse(cx, cy, 5, 4.8), 'gold', sep=0)
    p.stamp(cx - 4, cy - 2, ['.00.00.',
                             '0c0.0c0',
                             '.......',
                             '0000000',
                             '.f0f0f.'], key={'c': 12})
    return finish(p)


# ------------------------------------------------------------------ orc
def orc(strike):
    """Burly dark green orc with tusks, a grey shoulder plate and an axe
    (body colour 2: recoloured to olive)."""
    p = Pic(32, 32)
    G = LIT_GREEN
    dx = -2 if strike else 0
    # axe behind (normal: held up at the back; striking: swung down in front later)
    if not strike:
        p.fill(tube([(24, 24, 0.9), (24, 4, 0.9)]), ((4, 4, 0)))
        p.fill(poly([(24, 3), (30, 1.5), (31, 8), (30, 12), (24, 9)], 1.2), 'metal', sep=0)
        p.line(25, 4, 25, 8, 8)
    # legs
    p.fill(tube([(14 + dx, 23, 2.4), (13 + dx, 27, 2.2), (12 + dx, 29, 2.2)]), G, levels=GREEN_LV)
    p.fill(tube([(20 + dx, 23, 2.4), (21 + dx + (2 if strike else 0), 27, 2.2), (21 + dx + (3 if strike else 0), 29, 2.2)]), G, sep=0, levels=GREEN_LV)
    p.fill(ellipse(11 + dx, 29.5, 3, 1.3), G, sep=0, levels=GREEN_LV)
    p.fill(ellipse(22 + dx + (3 if strike else 0), 29.5, 2.8, 1.3), G, sep=0, levels=GREEN_LV)
    # torso: broad
    p.fill(union(ellipse(17 + dx, 17, 7.5, 6.5), ellipse(17 + dx, 21, 6, 3)), G, sep=0, levels=GREEN_LV)
    # belt and loincloth
    p.fill(poly([(13 + dx, 22), (21 + dx, 22), (20 + dx, 25.5), (17 + dx, 24.5), (14 + dx, 25.5)], 1.2),
           'gold', sep=0)
    p.line(12 + dx, 22, 22 + dx, 22, 4)
    p.paint([(16 + dx, 22), (17 + dx, 22)], 7)
    # head: low between the shoulders
    hx, hy = 13 + dx - (1 if strike else 0), 10.5 + (1 if strike else 0)
    p.fill(ellipse(hx, hy, 5.2, 5), G, sep=0, levels=GREEN_LV)
    p.fill(ellipse(hx - 1, hy + 3, 4.5, 2.5), G, sep=0, levels=GREEN_LV)
    p.fill(poly([(hx + 3.5, hy - 2), (hx + 7.5, hy - 4), (hx + 5, hy + 1)], 1), G, levels=GREEN_LV)
    x0, y0 = int(hx - 5), int(hy - 2)
    p.stamp(x0, y0, ['.00...00',
                     '.c0..c0.',
                     '....0...'], key={'c': 12})
    if strike:
        p.stamp(x0, y0 + 4, ['.f0000f.',
                             '.044440.',
                             '..0000..'])
    else:
        p.stamp(x0, y0 + 4, ['.f....f.',
                             '.f0000f.'])
    # shoulder plate
    p.fill(ellipse(21.5 + dx, 12.5, 2.8, 2.2), 'metal', sep=0)
    p.set(21 + dx, 12, 0)
    # arms
    if strike:
        p.fill(tube([(12 + dx, 15, 2.3), (8 + dx, 14, 2), (5.5, 15, 1.8)]), G, sep=0, levels=GREEN_LV)
        # the axe raised high over the party, about to fall
        p.fill(tube([(7, 19, 0.9), (4, 3, 0.9)]), ((4, 4, 0)))
        p.fill(poly([(5, 2), (0.5, 1), (0, 7), (1, 12), (6, 9)], 1.2), 'metal', sep=0)
        p.line(1, 3, 1, 9, 15)
        p.fill(ellipse(5.5, 16, 2, 1.8), G, sep=0, levels=GREEN_LV)
        p.paint([(9, 1), (10, 3), (11, 6)], 15)
    else:
        p.fill(tube([(11, 15, 2.3), (9, 19, 2), (10, 22, 1.8)]), G, sep=0, levels=GREEN_LV)
        p.fill(tube([(22, 15, 2.2), (24, 18, 2), (24, 20, 1.8)]), G, sep=0, levels=GREEN_LV)
    return finish(p)


# ------------------------------------------------------------------ knight
def knight(strike, blue=False):
    """Armoured knight with sword and shield.  blue: the blue knight with a
    horned great helm and a great sword."""
    p = Pic(32, 32)
    M = ((11, 9, 0)) if blue else 'metal'
    C = ((14, 6, 0)) if blue else 'red'
    dx = -2 if strike else 0
    # legs
    p.fill(tube([(15 + dx, 22, 1.8), (14 + dx, 26, 1.6), (13 + dx, 29, 1.6)]), M, sep=0)
    p.fill(tube([(19 + dx, 22, 1.8), (20 + dx + (2 if strike else 0), 26, 1.6), (21 + dx + (3 if strike else 0), 29, 1.6)]), M, sep=0)
    p.fill(ellipse(12 + dx, 29.6, 2.4, 1.2), M, sep=0)
    p.fill(ellipse(22 + dx + (3 if strike else 0), 29.6, 2, 1.2), M, sep=0)
    # torso and tabard
    p.fill(union(ellipse(17 + dx, 16, 5, 5), ellipse(17 + dx, 20, 4.2, 3)), M, sep=0)
    p.fill(poly([(14 + dx, 13), (20 + dx, 13), (21 + dx, 24), (17 + dx, 25.5), (13 + dx, 24)], 1.5), C, sep=0)
    if blue:
        p.paint([(17 + dx, y) for y in range(15, 22)] + [(x, 17) for x in range(15 + dx, 20 + dx)], 15)
    else:
        p.paint([(17 + dx, y) for y in range(15, 22)] + [(x, 17) for x in range(15 + dx, 20 + dx)], 14)
    p.line(13 + dx, 21, 21 + dx, 21, 0)
    # helmet
    hx, hy = 16 + dx, 8
    if blue:
        p.fill(poly([(hx - 1.5, hy - 3.5), (hx - 5, hy - 7), (hx - 3.5, hy - 2.5)], 1), 'bone')
        p.fill(poly([(hx + 2.5, hy - 3.5), (hx + 6, hy - 7), (hx + 4.5, hy - 2.5)], 1), 'bone')
    else:
        p.fill(tube(bezier((hx + 1, hy - 4, 1.3), (hx + 5, hy - 7, 1.2), (hx + 8, hy - 3, 0.8), n=10)), 'red')
    p.fill(union(ellipse(hx, hy, 4.2, 4.5), ellipse(hx, hy + 2, 4, 3)), M, sep=0)
    p.line(int(hx - 4), int(hy), int(hx + 1), int(hy), 0)
    p.paint([(int(hx - 3), int(hy + 2)), (int(hx - 3), int(hy + 3)), (int(hx - 1), int(hy + 2))], 0)
    if blue:
        p.set(int(hx - 3), int(hy), 12)
        p.set(int(hx - 1), int(hy), 12)
    # shield on the back arm
    sx = 23 + dx
    if blue:
        p.fill(tube([(21 + dx, 13, 1.5), (23 + dx, 17, 1.3)]), M)
    else:
        p.fill(poly([(sx - 4, 13), (sx + 4, 13), (sx + 4, 19), (sx, 24), (sx - 4, 19)], 1.5), 'red', sep=0)
        p.paint([(sx, y) for y in range(14, 22)] + [(x, 17) for x in range(sx - 3, sx + 4)], 14)
    # sword arm
    if strike:
        p.fill(tube([(14 + dx, 13, 1.6), (10 + dx, 13, 1.4), (6 + dx, 12, 1.4)]), M, sep=0)
        hxh = 5 + dx
        p.paint([(hxh, 10), (hxh, 11), (hxh, 12), (hxh, 13), (hxh, 14)], 6 if not blue else 14)
        L = 5 if not blue else 3
        p.paint([(x, 12) for x in range(0, hxh)], 7)
        p.paint([(x, 11) for x in range(0, hxh)], 15)
        if blue:
            p.paint([(x, 13) for x in range(0, hxh)], 8)
        for x, y in ((4, 6), (2, 7), (6, 5)):
            p.set(x, y, 15)
    else:
        p.fill(tube([(13, 13, 1.6), (11, 17, 1.4), (11, 20, 1.4)]), M, sep=0)
        p.paint([(8, 20), (9, 20), (10, 20), (11, 20), (12, 20), (13, 20)], 6 if not blue else 14)
        top = 5 if not blue else 2
        p.paint([(10, y) for y in range(top, 20)], 7)
        p.paint([(11, y) for y in range(top + 1, 20)], 15)
        if blue:
            p.paint([(9, y) for y in range(top + 1, 20)], 8)
        p.paint([(11, 21), (11, 22)], 4)
    return finish(p)


def blue_knight(strike):
    return knight(strike, blue=True)


# ------------------------------------------------------------------ wizard
def wizard(strike):
    """Sorcerer in a red robe and pointed hat with a grey beard and an orb staff."""
    p = Pic(32, 32)
    R = 'red'
    # robe
    robe = poly([(11, 29.5), (13, 15), (21, 15), (24, 29.5)], 2)
    p.fill(robe, R, sep=0)
    p.line(12, 28, 23, 28, 14)
    p.paint([(16, 20), (19, 24), (14, 25), (21, 19)], 14)
    # back arm
    p.fill(tube([(21, 16, 1.6), (23, 20, 1.4), (22, 23, 1.3)]), R, sep=0)
    # head
    p.fill(ellipse(16, 11, 3.6, 3.4), 'skin', sep=0)
    p.stamp(13, 10, ['0.0'])
    # beard
    p.fill(poly([(12.5, 12), (19, 12), (18, 19), (15, 21), (13, 17)], 1.2), ((15, 7, 8)), sep=0)
    # hat
    tip = (22, 0.5) if strike else (21, 1)
    p.fill(poly([(10, 9.5), (22, 9.5), (18, 5), tip, (15, 4)], 1.5), R, sep=0)
    p.fill(ellipse(16, 9.5, 7, 1.3), R, sep=0)
    p.paint([(16, 6), (18, 3)], 14)
    # staff and casting hand
    if strike:
        p.fill(tube([(14, 15, 1.5), (10, 12, 1.3), (7, 9, 1.2)]), R, sep=0)
        p.paint([(6, y) for y in range(5, 25)], 4)
        p.paint([(7, y) for y in range(7, 24)], 6)
        p.fill(circle(6.5, 4, 2.5), ((15, 11, 3)), sep=0)
        for x, y in ((2, 2), (1, 6), (3, 9), (10, 2), (2, 12)):
            p.paint([(x, y), (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], 14)
            p.set(x, y, 15)
    else:
        p.fill(tube([(14, 16, 1.5), (11, 19, 1.3), (9, 19, 1.2)]), R, sep=0)
        p.paint([(8, y) for y in range(7, 30)], 4)
        p.paint([(9, y) for y in range(8, 18)], 6)
        p.fill(circle(8.5, 6, 2.4), ((15, 11, 3)), sep=0)
        p.set(8, 19, 15)
    return finish(p)


# ------------------------------------------------------------------ necromancer
def necromancer(strike):
    """Hooded necromancer in dark purple, a bony face and a skull-topped staff."""
    p = Pic(32, 32)
    P = 'purple'
    robe = poly([(10, 29.5), (13, 12), (21, 12), (25, 29.5), (21, 28), (17, 29.5), (14, 28)], 2)
    p.fill(robe, P, sep=0)
    p.fill(tube([(21, 14, 1.8), (24, 19, 1.5), (23, 23, 1.3)]), P, sep=0)
    # hood
    p.fill(union(ellipse(16.5, 9, 5, 5.5), poly([(13, 4), (19, 4), (22, 1.5), (20, 7)], 1)), P, sep=0)
    # face in the shadow of the hood
    p.fill(ellipse(15, 10, 3, 3.2), ((0, 0, 0)), flat=True)
    p.stamp(13, 9, ['7.7', '...', '080'])
    p.stamp(13, 9, ['c.c'] if strike else ['e.e'], key={'c': 12, 'e': 14})
    # sash with skulls
    p.line(13, 18, 23, 20, 8)
    p.paint([(15, 18), (19, 19)], 15)
    if strike:
        p.fill(tube([(14, 14, 1.6), (10, 11, 1.3), (7, 9, 1.2)]), P, sep=0)
        p.paint([(6, y) for y in range(7, 24)], 6)
        p.paint([(5, y) for y in range(8, 24)], 4)
        sk = (5, 2)
        for x, y in ((1, 2), (1, 8), (10, 1), (11, 6)):
            p.paint([(x, y), (x + 1, y), (x, y + 1)], 10)
    else:
        p.fill(tube([(14, 14, 1.6), (11, 18, 1.3), (9, 18, 1.2)]), P, sep=0)
        p.paint([(8, y) for y in range(8, 30)], 6)
        p.paint([(7, y) for y in range(9, 30)], 4)
        sk = (7, 3)
    p.fill(union(ellipse(sk[0], sk[1] + 1.5, 2.8, 2.5), ellipse(sk[0], sk[1] + 3.5, 1.8, 1.5)), ((15, 7, 8)), sep=0)
    p.stamp(sk[0] - 2, sk[1] + 1, ['0.0', '.0.'] if not strike else ['a.a', '.0.'], key={'a': 10})
    p.paint([(x, sk[1] + 5) for x in range(sk[0] - 1, sk[0] + 2)], 7)
    return finish(p)


# ------------------------------------------------------------------ boy
def boy(strike):
    """A pale cursed boy with hollow eyes, messy hair and a ragged shirt."""
    p = Pic(32, 32)
    dx = -2 if strike else 0
    S = ((7, 7, 8))
    # legs
    p.fill(tube([(15 + dx, 22, 1.4), (14 + dx, 26, 1.3), (14 + dx, 29, 1.3)]), S)
    p.fill(tube([(18 + dx, 22, 1.4), (19 + dx + (2 if strike else 0), 26, 1.3), (19 + dx + (3 if strike else 0), 29, 1.3)]), S, sep=0)
    p.fill(poly([(13 + dx, 20), (20 + dx, 20), (21 + dx, 24), (12 + dx, 24)], 1), ((6, 4, 0)), sep=0)
    # shirt, torn
    p.fill(poly([(13 + dx, 14), (20 + dx, 14), (21 + dx, 21), (19 + dx, 20), (17 + dx, 22), (15 + dx, 20), (12.5 + dx, 21)], 1.5),
           ((11, 3, 0)), sep=0)
    # head
    hx, hy = 16 + dx, 9.5
    p.fill(ellipse(hx, hy, 4.4, 4.6), S, sep=0)
    p.fill(poly([(hx - 5, hy - 1), (hx - 4, hy - 5), (hx, hy - 6.5), (hx + 5, hy - 4), (hx + 5, hy + 1), (hx + 3, hy - 2),
                 (hx, hy - 3), (hx - 3, hy - 2)], 1), ((6, 4, 0)), sep=0)
    p.stamp(int(hx - 4), int(hy - 1), ['00.00', '0c.0c', '.....'], key={'c': 12})
    if strike:
        p.stamp(int(hx - 3), int(hy + 2), ['0000', '0440', '.00.'])
    else:
        p.stamp(int(hx - 3), int(hy + 2), ['.0f0'])
    # arms
    if strike:
        p.fill(tube([(14 + dx, 15, 1.3), (9 + dx, 14, 1.1), (5 + dx, 13, 1.1)]), S, sep=0)
        p.fill(tube([(19 + dx, 15, 1.3), (14 + dx, 17, 1.1), (8 + dx, 17, 1.1)]), S, sep=0)
        p.paint([(2 + dx, 12), (2 + dx, 14), (5 + dx, 16), (5 + dx, 18)], 15)
    else:
        p.fill(tube([(13, 15, 1.3), (11, 18, 1.1), (10, 21, 1.1)]), S, sep=0)
        p.fill(tube([(20, 15, 1.3), (22, 18, 1.1), (22, 21, 1.1)]), S, sep=0)
    return finish(p)


# ------------------------------------------------------------------ ghost
def ghost(strike):
    """A pale ghost with a wavy tail and hollow black eyes: white where the light from the
    top-left falls, light grey over the body, grey in the folds turned away; its arms are
    shaded forms of their own in front of the body, parted from it by a grey fold, not by a
    black line.  Striking, it looms and wails, arms thrown forward."""
    p = Pic(32, 32)
    W = (15, 7, 8)
    LV = (0.55, -0.35, -1, 0.12)
    dx = -3 if strike else 0
    body = union(ellipse(17 + dx, 12, 8, 8), poly([(9 + dx, 12), (25 + dx, 12), (28 + dx, 24), (24 + dx, 26), (20 + dx, 29),
                                                     (16 + dx, 26), (13 + dx, 28), (10 + dx, 24)], 2))
    p.fill(body, W, levels=LV)
    p.fill(poly([(27 + dx, 22), (31, 27), (30, 29), (26 + dx, 27)], 1), W, levels=LV)
    # the hem: grey folds between the tongues of the tail
    for x, y in ((13 + dx, 26), (16 + dx, 25), (20 + dx, 27), (24 + dx, 25)):
        p.paint([(x, y), (x, y - 1)], 8)
    if strike:
        p.fill(tube([(11 + dx, 15, 2), (5 + dx, 13, 1.6), (2, 11, 1.2)]), W, sep=8, levels=LV)
        p.fill(tube([(22 + dx, 16, 2), (14 + dx, 19, 1.6), (4, 19, 1.2)]), W, sep=8, levels=LV)
        p.stamp(10 + dx, 8, ['00..00',
                             '00..00',
                             '......',
                             '.0000.',
                             '.0cc0.',
                             '.0000.'], key={'c': 4})
    else:
        p.fill(tube([(11, 15, 2), (7, 19, 1.6), (6, 22, 1.2)]), W, sep=8, levels=LV)
        p.fill(tube([(23, 15, 2), (26, 19, 1.6), (27, 21, 1.2)]), W, sep=8, levels=LV)
        p.stamp(11, 9, ['00..00',
                        '00..00',
                        '......',
                        '..00..',
                        '..00..'])
    p.rim_light({7: 15})
    return finish(p)


# ------------------------------------------------------------------ tentacle
def tentacle(strike):
    """A dark magenta tentacle rising from a swirl of water, pale suckers on its
    inner side (body colour 5: recoloured magenta)."""
    p = Pic(32, 32)
    # lit magenta with a white gloss on the top-left, dark magenta (the colour the recolour
    # changes) for the shadow side: the tentacle stays bright over the blue water
    T = ((15, 13, 5, 0))
    # the water ring
    p.fill(ellipse(18, 28.5, 10, 2.6), ((15, 11, 3)), levels=(0.6, 0.25, -1))
    if strike:
        path = bezier((19, 29, 4.6), (26, 10, 3.6), (12, 2, 2.6), n=18, p3=(4, 11, 1.4))
        curl = bezier((4, 11, 1.4), (1.5, 16, 1.1), (6, 17, 0.8), n=6)
    else:
        path = bezier((18, 29, 4.6), (10, 18, 3.8), (27, 12, 2.8), n=18, p3=(18, 3.5, 1.5))
        curl = bezier((18, 3.5, 1.5), (12, 2, 1.2), (12.5, 8, 0.9), n=6)
    p.fill(tube(path + curl), T, levels=(0.8, 0.12, -0.85, 0.1))
    # suckers along the left edge of the curve
    pts = path[2:-2:2]
    for i, (x, y, r) in enumerate(pts):
        j = min(i * 2 + 3, len(path) - 1)
        nx, ny = path[j][0] - x, path[j][1] - y
        ln = math.hypot(nx, ny) or 1
        # the inner side: to the left of travel
        sx, sy = x + ny / ln * (r * 0.55), y - nx / ln * (r * 0.55)
        if r > 1.4:
            p.set(int(sx), int(sy), 7)
            p.set(int(sx) + 1, int(sy), 8)
    # foam
    p.paint([(9, 28), (11, 27), (26, 27), (28, 28), (14, 30), (23, 30)], 15)
    if strike:
        for x, y in ((6, 20), (3, 22), (9, 23)):
            p.set(x, y, 11)
    return finish(p)


# ------------------------------------------------------------------ fire spirit
FIRE = (15, 14, 12, 4)   # white-hot, yellow, red edges (colour 12: recoloured magenta), dark red roots


def fire_spirit(strike):
    """A living flame with a dark face; striking it flares up and lashes out."""
    p = Pic(32, 32)
    dx = -3 if strike else 0
    cx = 17 + dx
    top = 1 if strike else 3
    body = union(ellipse(cx, 21, 8, 7.8),
                 poly([(cx - 7.5, 19), (cx - 4, 11), (cx - 1, 8), (cx + 1, top), (cx + 4, 9), (cx + 7.5, 18)], 1))
    # side tongues curling up
    body = union(body, poly([(cx - 6, 17), (cx - 10, 11), (cx - 8, 6), (cx - 8.5, 12), (cx - 3, 14)], 1))
    body = union(body, poly([(cx + 5, 16), (cx + 9, 9), (cx + 11, 5), (cx + 10, 12), (cx + 7.5, 19)], 1))
    body = union(body, poly([(cx - 1, 10), (cx - 4, 5), (cx - 3, 2), (cx - 2, 6), (cx + 1, 8)], 1))
    if strike:
        body = union(body, tube([(cx - 5, 20, 2.6), (cx - 9, 19, 2.0), (2, 17, 1.3), (0.8, 15, 0.8)]))
        body = union(body, tube([(cx + 5, 20, 2.4), (cx + 10, 17, 1.6), (cx + 12, 13, 0.8)]))
    else:
        body = union(body, tube([(cx - 6, 20, 2.4), (cx - 10, 18, 1.8), (cx - 11, 15, 1.0)]))
        body = union(body, tube([(cx + 6, 20, 2.4), (cx + 10, 18, 1.8), (cx + 11, 15, 1.0)]))
    body = union(body, tube(bezier((cx, 27, 4), (cx + 5, 29.5, 2.5), (cx + 9, 29, 0.8), n=8)))
    # Yellow flame lit white on the top-left, red only in a thin band on the lower right, so
    # the flame reads as bright fire on the dark lava and on grass alike.
    p.fill(body, FIRE, levels=(0.8, -0.2, -0.93, 0.12))
    # the flame's skin is red where it faces away from the light and at the tongues' tips
    for (x, y) in body:
        if not p.inside(x, y):
            continue
        away = (x + 1, y) not in body
        tip = (x, y - 1) not in body and y < 15
        if (away or tip) and p.px[y][x] in (14, 15):
            p.px[y][x] = 12
    # inner licks: red tongues running up inside the flame, white-hot heart
    for x0, y0, x1, y1 in ((cx + 1, top + 5, cx + 2, 12), (cx - 8, 9, cx - 7, 13), (cx + 9, 8, cx + 8, 13)):
        p.paint(line_pts(x0, y0, x1, y1), 12)
    p.fill(ellipse(cx - 0.5, 24, 3.2, 3.2), ((15, 15, 14)), levels=(0.8, 0.3, -1))
    # dark face
    fx = cx - 5
    if strike:
        p.stamp(fx, 16, ['00..00.',
                         '.00..00',
                         '.......',
                         '.00000.',
                         '.0e4e0.',
                         '..000..'], key={'e': 14})
    else:
        p.stamp(fx, 16, ['00...00',
                         '00...00',
                         '.......',
                         '..000..'])
    for x, y in ((3 + dx + 3, 4), (28, 2), (2, 24)):
        p.set(x, y, 14)
    return finish(p)


# ------------------------------------------------------------------ snake
def snake(strike):
    """A coiled dark green snake, head raised, yellow belly
    (body colour 2: recoloured to dark magenta)."""
    p = Pic(32, 32)
    G = ((10, 2, 0))
    # the coils
    p.fill(ellipse(17, 27, 11, 3.5), G, sep=0, levels=(0.9, 0.1, -0.5))
    p.fill(ellipse(18, 23.5, 8.5, 3.2), G, sep=0, levels=(0.9, 0.1, -0.5))
    if strike:
        neck = bezier((20, 22, 2.6), (22, 12, 2.3), (9, 11, 2.1), n=14)
        hx, hy = 6, 11
    else:
        neck = bezier((20, 22, 2.6), (24, 14, 2.3), (15, 8, 2.1), n=14)
        hx, hy = 12, 8
    p.fill(tube(neck), G, sep=0, levels=(0.9, 0.1, -0.5))
    # belly stripe down the front of the neck
    for x, y, r in neck[3:-1]:
        p.set(int(x - r * 0.5), int(y + r * 0.6), 14)
    for x in range(9, 26, 2):
        p.set(x, 29, 6)
    # diamond marks along the back
    for x, y in ((11, 26), (16, 25), (22, 26), (14, 22), (20, 22)):
        p.paint([(x, y), (x + 1, y - 1), (x + 2, y)], 0)
    # head: wedge pointing left
    if strike:
        p.fill(poly([(hx + 6, hy - 2.5), (hx - 2, hy - 3.5), (hx - 5, hy - 5), (hx - 5.5, hy - 3), (hx - 2, hy - 1)],
                    1.2), G, sep=0)
        p.fill(poly([(hx + 6, hy + 2), (hx - 2, hy + 1), (hx - 5, hy + 3), (hx - 4.5, hy + 5), (hx, hy + 3.5)], 1.2), G, sep=0)
        p.paint([(hx - 1, hy - 1), (hx, hy), (hx + 1, hy), (hx + 2, hy + 1), (hx - 2, hy + 1)], 4)
        p.paint([(hx - 4, hy - 2), (hx - 4, hy + 2)], 15)
        p.set(hx + 2, hy - 3, 14)
        p.paint([(hx - 6, hy), (hx - 7, hy - 1), (hx - 7, hy + 1)], 12)
    else:
        p.fill(union(ellipse(hx, hy, 4.6, 3.2), ellipse(hx - 2.5, hy + 1, 3, 2.2)), G, sep=0)
        p.set(hx - 1, hy - 1, 14)
        p.set(hx - 1, hy - 2, 0)
        p.paint([(hx - 5, hy + 2), (hx - 4, hy + 2)], 0)
        p.paint([(hx - 6, hy + 3), (hx - 7, hy + 2), (hx - 7, hy + 4)], 12)
    return finish(p)


# ------------------------------------------------------------------ cloud creature
def cloud(strike):
    """An angry storm cloud; striking it darkens and throws lightning."""
    p = Pic(32, 32)
    W = ((15, 7, 8)) if not strike else ((7, 8, 0))
    dx = -2 if strike else 0
    body = union(ellipse(16 + dx, 15, 12, 6), ellipse(10 + dx, 11, 6, 5.5), ellipse(19 + dx, 8.5, 7, 6.5),
                 ellipse(26 + dx, 13, 4.5, 4.5), ellipse(7 + dx, 16, 5, 4))
    p.fill(body, W, levels=(0.7, 0.15, -0.6))
    p.stamp(9 + dx, 11, ['00...00',
                         '.e0..e0',
                         '.......',
                         '..000..',
                         '.0...0.'], key={'e': 14 if strike else 15})
    if strike:
        bolt = [(8, 20), (6, 24), (8, 24), (4, 30), (11, 22), (9, 22), (11, 20)]
        p.fill(poly(bolt, 1), ((15, 14, 14)), levels=(0.7, 0.3, -1))
        for x, y in ((17, 22), (16, 25), (21, 23), (20, 27), (25, 21)):
            p.paint([(x, y), (x - 1, y + 1)], 11)
    else:
        for x, y in ((12, 22), (18, 23), (24, 21), (15, 26)):
            p.paint([(x, y), (x - 1, y + 1)], 11)
    return finish(p)


# ------------------------------------------------------------------ yellow bird
BIRD = (15, 14, 6)   # yellow feathers (colour 14: recoloured dark green)


def bird(strike):
    """A fierce yellow hawk; striking it dives at the party, beak open, talons out."""
    p = Pic(32, 32)
    B = BIRD
    LV = (0.85, 0.0, -1)
    BEAK = (15, 7, 8)
    if strike:
        # wings swept up and back
        p.fill(poly([(17, 13), (24, 1), (29, 1), (27, 7), (30, 9), (24, 16)], 1.5), B, sep=0, levels=LV)
        p.fill(poly([(23, 16), (31, 13), (31, 19), (25, 20)], 1.2), B, sep=0, levels=LV)
        p.fill(ellipse(17, 16.5, 7.5, 4.5), B, sep=0, levels=LV)
        p.fill(poly([(12, 13), (14, 2), (19, 1), (19, 6), (21, 12), (18, 16)], 1.5), B, sep=0, levels=LV)
        for k in range(4):
            p.line(14 + k * 1, 4 + k * 2, 18, 12, 6)
        # head low, beak open
        p.fill(ellipse(9, 15, 4, 3.6), B, sep=0, levels=LV)
        p.stamp(0, 12, ['...0000',
                        '..0ff70',
                        '.0f7780',
                        '.07004c',
                        '.0.0444',
                        '...0770',
                        '....000'], key={'c': 12})
        p.stamp(7, 13, ['000', '.c0'], key={'c': 12})
        # talons reaching forward
        for x0, y0 in ((14, 20), (18, 21)):
            p.paint(line_pts(x0, y0, x0 - 5, y0 + 5), 6)
            p.paint([(x0 - 6, y0 + 5), (x0 - 6, y0 + 7), (x0 - 4, y0 + 7), (x0 - 7, y0 + 6)], 0)
    else:
        # tail fan
        p.fill(poly([(21, 19), (29, 25), (30, 29), (25, 28), (20, 23)], 1.2), B, sep=0, levels=LV)
        p.paint(line_pts(22, 21, 28, 28) + line_pts(21, 23, 25, 28), 6)
        # far wing raised behind
        p.fill(poly([(18, 12), (25, 3), (29, 4), (26, 12), (22, 17)], 1.5), B, sep=0, levels=LV)
        p.fill(ellipse(17, 17, 7, 6), B, sep=0, levels=LV)
        # near wing, folded half open
        p.fill(poly([(13, 14), (19, 7), (27, 9), (25, 16), (18, 22), (13, 20)], 1.6), B, sep=0, levels=LV)
        for k in range(3):
            p.line(16 + k * 3, 11 + k, 15 + k * 3, 19, 6)
        # head: hooked beak, a fierce brow
        p.fill(ellipse(11, 10, 4.6, 4.2), B, sep=0, levels=LV)
        p.fill(poly([(12, 6.5), (15, 3), (15.5, 7)], 0.8), B, levels=LV)
        p.stamp(1, 7, ['....000',
                       '...0ff7',
                       '..0f777',
                       '.0f7880',
                       '.070000',
                       '..0....'])
        p.stamp(8, 8, ['000', '.c0'], key={'c': 12})
        # legs and talons
        for x0 in (15, 19):
            p.paint([(x0, 23), (x0, 24), (x0, 25), (x0, 26)], 6)
            p.paint([(x0 - 2, 27), (x0 - 1, 27), (x0, 27), (x0 + 1, 27)], 0)
    return finish(p)


TABLE = [
    (4, 'goblin with a dagger, normal', goblin, False),
    (5, 'goblin with a dagger, striking', goblin, True),
    (9, 'tree monster, normal', tree_monster, False),
    (10, 'tree monster, striking', tree_monster, True),
    (20, 'red demon, normal', red_demon, False),
    (21, 'red demon, striking', red_demon, True),
    (23, 'man-eating plant, normal', maneater, False),
    (24, 'man-eating plant, striking', maneater, True),
    (25, 'skeleton warrior, normal', skeleton, False),
    (26, 'skeleton warrior, striking', skeleton, True),
    (33, 'green bush creature', lambda _s: bush_creature(), False),
    (34, 'red flower monster', lambda _s: flower_monster(), False),
    (38, 'green slime, normal', slime, False),
    (39, 'green slime, striking', slime, True),
    (41, 'orc with an axe, normal', orc, False),
    (42, 'orc with an axe, striking', orc, True),
    (45, 'knight, normal', knight, False),
    (46, 'knight, striking', knight, True),
    (47, 'wizard, normal', wizard, False),
    (48, 'wizard, casting', wizard, True),
    (50, 'necromancer with a skull staff, normal', necromancer, False),
    (51, 'necromancer with a skull staff, casting', necromancer, True),
    (53, 'cursed boy, normal', boy, False),
    (54, 'cursed boy, striking', boy, True),
    (55, 'ghost, normal', ghost, False),
    (56, 'ghost, striking', ghost, True),
    (65, 'blue knight, normal', blue_knight, False),
    (66, 'blue knight, striking', blue_knight, True),
    (63, 'tentacle, normal', tentacle, False),
    (64, 'tentacle, striking', tentacle, True),
    (67, 'fire spirit, normal', fire_spirit, False),
    (68, 'fire spirit, striking', fire_spirit, True),
    (69, 'snake, normal', snake, False),
    (70, 'snake, striking', snake, True),
    (71, 'cloud creature, normal', cloud, False),
    (72, 'cloud creature, striking', cloud, True),
    (73, 'yellow bird, normal', bird, False),
    (74, 'yellow bird, striking', bird, True),
    (75, 'old dead tree monster', lambda _s: tree_elder(), False),
]
