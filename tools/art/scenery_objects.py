"""Objects, weapon shapes and battle effects of ImageList3 (the non-monster pictures).

Every picture is drawn on the dark blue mask (colour 1), never uses 1 inside its silhouette,
and gets a 1-pixel black outline. Weapon shapes sit where a right-facing person's hand is (the
right half of the cell); effects laid over a foe are bold, outlined and centred.
"""
import math

from scenery_px import Pic, hash2, STONE, METAL, WOOD, GOLD, RED, GREEN, CYAN, BLUE
from scenery_ground import draw_star


def finish(p, diagonal=False):
    p.outline(0, diagonal=diagonal)
    return p


def wood_box(p, x0, y0, x1, y1, plank=4):
    """A wooden block with horizontal planks, lit on its top and left edges."""
    p.lit_rect(x0, y0, x1, y1, WOOD, bottom=False)
    for y in range(y0 + plank - 1, y1 + 1, plank):
        p.hline(x0 + 1, x1 - 1, y, WOOD[2])


# --- furniture and buildings ------------------------------------------------------------------

def chest(open_):
    p = Pic()
    if open_:
        # the lid stands open behind the box, its inside in shadow
        p.rect(6, 5, 25, 13, 4)
        p.hline(6, 25, 5, 6)
        p.rect(8, 7, 23, 12, 0)
        p.hline(8, 23, 7, 4)
        for x in (9, 22):
            p.vline(x, 5, 13, 8)
        # the box, its dark empty inside seen from above
        wood_box(p, 4, 14, 27, 27)
        p.rect(6, 15, 25, 18, 0)
        p.hline(6, 25, 18, 4)
        p.set(7, 16, 6)
        p.set(8, 16, 6)
    else:
        # rounded lid
        for y in range(8, 16):
            inset = {8: 3, 9: 1, 10: 0}.get(y, 0)
            p.hline(4 + inset, 27 - inset, y, 6)
        p.hline(7, 24, 8, 14)
        p.hline(5, 26, 9, 14)
        p.vline(4, 10, 15, 14)
        p.vline(27, 10, 15, 4)
        p.hline(4, 27, 15, 4)
        p.hline(5, 26, 12, 4)
        wood_box(p, 4, 16, 27, 27)
    # metal bands and corners
    top = 14 if open_ else 8
    for x in (8, 23):
        p.rect(x, top, x + 1, 27, 7)
        p.vline(x, top, 27, 15)
        p.vline(x + 1, top, 27, 8)
    # the lock
    ly = 16 if open_ else 14
    p.rect(14, ly, 17, ly + 4, 14)
    p.vline(17, ly, ly + 4, 6)
    p.hline(14, 17, ly + 4, 6)
    p.set(15, ly + 2, 0)
    p.set(16, ly + 2, 0)
    p.set(15, ly + 3, 0)
    return finish(p)


def bed(sleeper):
    p = Pic()
    hi, base, sh = WOOD
    # frame with headboard at the top, seen from above
    p.rect(6, 2, 25, 29, base)
    p.rect(6, 2, 25, 5, sh)
    p.hline(6, 25, 2, hi)
    p.vline(6, 2, 29, hi)
    p.vline(25, 2, 29, sh)
    p.hline(6, 25, 29, sh)
    # the mattress
    p.rect(8, 6, 23, 28, 7)
    # pillow
    p.rect(9, 7, 22, 12, 15)
    p.hline(9, 22, 12, 7)
    p.vline(22, 7, 12, 7)
    p.set(9, 7, 7)
    p.set(22, 7, 8)
    # blanket, folded back at its top edge
    hb, bb, sb = RED
    p.rect(8, 14, 23, 28, bb)
    p.hline(8, 23, 14, 15)
    p.hline(8, 23, 15, 7)
    p.vline(8, 16, 28, hb)
    p.vline(23, 16, 28, sb)
    for y in (20, 25):
        p.hline(10, 21, y, sb)
    if sleeper:
        # a head on the pillow: red-brown hair, white face, eyes shut
        p.ellipse(15.5, 10.5, 5.6, 5.0, 0)
        p.ellipse(15.5, 10.5, 4.6, 4.0, 15)
        for y in range(5, 16):
            for x in range(9, 23):
                if p.get(x, y) == 15 and y <= 8 and ((x - 15.5) / 4.6) ** 2 + ((y - 10.5) / 4) ** 2 <= 1:
                    p.set(x, y, 12 if (x < 14 and y < 8) else 4)
        p.vline(11, 8, 11, 4)
        p.vline(20, 8, 11, 4)
        for x in range(12, 20):
            if p.get(x, 13) == 15 and x >= 17:
                p.set(x, 13, 7)
        p.vline(19, 9, 13, 7)
        p.hline(13, 14, 10, 0)
        p.hline(17, 18, 10, 0)
        p.set(15, 12, 7)
        p.set(16, 12, 7)
        # the body under the blanket: a raised hump, lit on the left
        p.ellipse(15.5, 21, 6, 6.5, bb)
        for y in range(15, 28):
            for x in range(9, 23):
                if ((x - 15.5) / 6) ** 2 + ((y - 21) / 6.5) ** 2 <= 1:
                    p.set(x, y, hb if x < 13 and y < 22 else sb if x > 19 or y > 25 else bb)
        p.hline(8, 23, 14, 15)
        # "z" of sleep floating above the headboard
    p = finish(p)
    if sleeper:
        z = Pic()
        for x, y in [(25, 0), (26, 0), (27, 0), (26, 1), (25, 2), (26, 2), (27, 2)]:
            z.set(x, y + 1, 15)
        z.outline(0)
        p.blit(z, 0, 0)
    return p


def well():
    """6: a round stone well (also the mouth of a cave on the open world)."""
    p = Pic()
    cx, cy, rx, ry = 15.5, 17.5, 13.5, 11.5
    hi, base, sh = STONE
    for y in range(32):
        for x in range(32):
            u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = math.hypot(u, v)
            if d > 1:
                continue
            if d > 0.62:
                # the rim: stones lit from the top-left on the outside, shaded inside
                ang = math.atan2(v, u)
                seg = int((ang + math.pi) / (2 * math.pi) * 14)
                edge = ((ang + math.pi) / (2 * math.pi) * 14) % 1.0
                lit = -(u + v) / max(d, 0.01)
                if edge < 0.12 or 0.79 < d < 0.83:
                    c = sh
                elif d > 0.9:
                    c = hi if lit > 0.2 else base if lit > -0.6 else sh
                else:
                    c = hi if lit > 0.55 else base
                if c == base and hash2(x, y, seg) < 0.08:
                    c = hi
                p.set(x, y, c)
            else:
                # the shaft: dark, a glint of water deep down, lit wall at the far (bottom) side
                lit = v
                c = 0
                if d > 0.48 and v > 0.2:
                    c = 8
                p.set(x, y, c)
    p.ellipse(15.5, 20.0, 3.0, 1.2, 3)
    p.set(14, 20, 11)
    p.set(15, 20, 9)
    return finish(p)


def signpost():
    p = Pic()
    hi, base, sh = WOOD
    p.lit_rect(14, 15, 17, 29, WOOD, top=False, bottom=False)  # post
    p.rect(12, 29, 19, 30, sh)
    p.lit_rect(4, 4, 27, 16, WOOD)  # board
    p.hline(5, 26, 15, sh)
    # lettering burnt into the board
    for y, (a, b) in [(7, (7, 24)), (10, (7, 20)), (13, (7, 22))]:
        for x in range(a, b + 1):
            if (x * 7 + y) % 5 != 0:
                p.set(x, y, 4)
    # nails
    p.set(6, 6, 0)
    p.set(25, 6, 0)
    return finish(p)


def house():
    """8: a small house with a red roof (a town on the open world)."""
    p = Pic()
    # walls
    p.rect(5, 15, 26, 29, 15)
    p.vline(26, 15, 29, 7)
    p.vline(25, 16, 29, 7)
    p.hline(5, 26, 29, 7)
    # chimney
    p.rect(20, 2, 23, 9, 8)
    p.vline(20, 2, 9, 7)
    p.hline(20, 23, 2, 7)
    # roof: a lit left slope and a shaded right slope, tiles in rows
    hr, br, sr = RED
    p.poly([(2, 16), (15.5, 4), (29.5, 16)], br)
    for y in range(4, 17):
        for x in range(2, 30):
            if p.get(x, y) == br:
                if x < 16:
                    p.set(x, y, hr if (y % 3 != 0) else br)
                else:
                    p.set(x, y, br if (y % 3 != 0) else sr)
    p.hline(2, 29, 16, sr)
    p.hline(2, 29, 15, 0)
    # door
    p.rect(8, 20, 12, 28, 6)
    p.vline(8, 20, 28, 14)
    p.vline(12, 20, 28, 4)
    p.hline(8, 12, 20, 4)
    p.set(11, 24, 14)
    # window
    p.rect(17, 19, 23, 24, 0)
    p.rect(18, 20, 22, 23, 9)
    p.vline(20, 20, 23, 0)
    p.hline(18, 22, 21, 0)
    p.set(18, 20, 11)
    p.set(21, 22, 11)
    # doorstep
    p.hline(7, 13, 29, 8)
    return finish(p)


def stairs(dark):
    """13: stairs going down, a stairwell sunk in the floor whose steps fall away into the dark;
    14: grey stairs going up, raised steps narrowing towards the top, seen from the front."""
    p = Pic()
    if dark:
        # the stone rim round the opening, lit on its upper-left, outlined in black by finish()
        p.rect(2, 2, 29, 29, 8)
        p.hline(2, 29, 2, 7)
        p.vline(2, 2, 29, 7)
        p.hline(2, 29, 29, 0)
        p.vline(29, 2, 29, 0)
        # the well: the nearest step at the bottom, each farther one lower and darker
        p.rect(5, 5, 26, 26, 0)
        treads = [(22, 25, 7, 8), (18, 21, 8, 8), (14, 17, 8, 0), (10, 13, 0, 0)]
        for i, (y0, y1, nose, face) in enumerate(treads):
            # farther steps lie deeper, so the well's walls close in on them
            x0, x1 = 6 + 2 * i, 25 - 2 * i
            p.rect(x0, y0, x1, y1, face)
            p.hline(x0, x1, y0, nose)
            p.hline(x0, x1, y1, 0)
        return finish(p)
    steps = 6
    for i in range(steps):
        # step 0 is the nearest (bottom, widest); farther steps are narrower
        y1 = 29 - i * 27 // steps
        y0 = 29 - (i + 1) * 27 // steps + 1
        inset = 2 + i
        x0, x1 = inset, 31 - inset
        p.rect(x0, y0, x1, y1, 7)
        p.hline(x0, x1, y0, 15)
        p.vline(x0, y0, y1, 15)
        p.vline(x1, y0, y1, 8)
        p.hline(x0, x1, y1, 0)
    return finish(p)


def castle():
    """40: a grey stone castle with two towers and a gate (the castle gate on the open world)."""
    p = Pic()
    hi, base, sh = STONE
    # curtain wall
    p.rect(6, 13, 25, 29, base)
    # towers
    for x0 in (2, 22):
        p.rect(x0, 7, x0 + 7, 29, base)
        p.vline(x0, 7, 29, hi)
        p.vline(x0 + 7, 7, 29, sh)
        for bx in range(x0, x0 + 8, 3):
            p.rect(bx, 4, min(bx + 1, x0 + 7), 6, base)
            p.set(bx, 4, hi)
        p.rect(x0 + 3, 12, x0 + 4, 15, 0)
        # flags
        fx = x0 + 3
        p.vline(fx, 0, 3, 8)
        p.rect(fx + 1, 0, fx + 3, 1, 12)
        p.set(fx + 3, 1, 4)
    # crenellations of the wall
    for bx in range(10, 22, 3):
        p.rect(bx, 10, bx + 1, 12, base)
        p.set(bx, 10, hi)
    p.hline(10, 21, 13, hi)
    # stone courses
    for y in range(16, 29, 3):
        for x in range(3, 29):
            if p.get(x, y) == base and (x + (y // 3) * 2) % 5 != 0:
                p.set(x, y, sh if y % 2 else 8)
    for y in range(15, 29, 3):
        for x in range(3, 29):
            if p.get(x, y) == base and (x * 3 + y) % 7 == 0:
                p.set(x, y, hi)
    # the gate: an arch of darkness with a raised portcullis edge
    p.rect(12, 20, 19, 29, 0)
    p.ellipse(15.5, 20.5, 4.0, 4.0, 0)
    for x in (13, 15, 17):
        p.vline(x, 18, 21, 8)
    p.hline(12, 19, 21, 8)
    return finish(p)


def red_door():
    """43: a red wooden door in a stone frame."""
    p = Pic()
    hi, base, sh = STONE
    # frame
    p.rect(3, 3, 28, 31, base)
    p.ellipse(15.5, 12, 12.5, 10, base)
    p.vline(3, 8, 31, hi)
    p.vline(28, 8, 31, sh)
    # the door leaf
    hr, br, sr = RED
    p.rect(6, 11, 25, 31, br)
    p.ellipse(15.5, 12.5, 9.5, 8, br)
    for x in (10, 15, 20):
        p.vline(x, 6, 31, sr)
    for y in range(6, 32):
        for x in range(6, 26):
            if p.get(x, y) == br and (p.get(x - 1, y) in (base, hi, sh) or
                                      p.get(x, y - 1) in (base, hi, sh)):
                p.set(x, y, hr)
    # iron bands and a gold ring handle
    for y in (14, 25):
        p.hline(6, 25, y, 8)
        p.hline(6, 25, y + 1, 0)
    p.ring(21, 20, 1.0, 2.0, 14)
    p.set(22, 21, 6)
    return finish(p)


def counter():
    """44: a piece of a grey counter (pieces join side by side)."""
    p = Pic()
    hi, base, sh = METAL
    # the top slab
    p.rect(0, 10, 31, 15, base)
    p.hline(0, 31, 10, hi)
    p.hline(0, 31, 11, hi)
    p.hline(0, 31, 15, sh)
    # the front panels
    p.rect(0, 16, 31, 27, 8)
    for x in (0, 16):
        p.vline(x + 1, 17, 26, base)
        p.hline(x + 1, x + 14, 17, base)
        p.vline(x + 14, 17, 26, 0)
        p.hline(x + 1, x + 14, 26, 0)
    p.hline(0, 31, 27, 0)
    # outline only above and below, so pieces join
    p.hline(0, 31, 9, 0)
    p.hline(0, 31, 28, 0)
    return p


def table():
    """77: a circular wooden table seen from above and in front, an open book on it."""
    p = Pic()
    hi, base, sh = WOOD
    # three legs under the top
    for x in (6, 15, 25):
        p.lit_rect(x, 18, x + 1, 28, WOOD, top=False, bottom=False)
    cx, cy, rx, ry = 15.5, 13.5, 14.5, 8.5
    # the thick edge of the top, seen under its rim
    p.ellipse(cx, cy + 2.5, rx, ry, sh)
    for y in range(32):
        for x in range(32):
            u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = math.hypot(u, v)
            if d <= 1:
                c = base
                if d > 0.84 and (u + v) < 0:
                    c = hi
                elif d > 0.9:
                    c = 4
                elif hash2(x // 5, y, 77) < 0.18 and 0.2 < d < 0.8:
                    c = 4
                p.set(x, y, c)
    # an open book: two white pages, a dark spine, lines of writing
    p.rect(10, 10, 21, 15, 15)
    p.vline(15, 10, 15, 8)
    p.vline(16, 10, 15, 7)
    p.rect(17, 10, 21, 15, 7)
    p.hline(10, 21, 16, 0)
    for y in (11, 13):
        p.hline(11, 14, y, 8)
        p.hline(18, 20, y, 8)
    return finish(p)


def boat():
    """35: the boat, a small sailing boat."""
    p = Pic()
    hi, base, sh = WOOD
    # mast
    p.rect(15, 2, 16, 22, 6)
    p.vline(15, 2, 22, 14)
    # sail: white, shaded towards its trailing edge
    p.poly([(17, 3), (17, 19), (28, 19)], 15)
    for y in range(3, 20):
        for x in range(17, 29):
            if p.get(x, y) == 15 and (x - 17) > (y - 3) * 11 / 16 - 2.0:
                p.set(x, y, 7)
    p.poly([(14, 6), (14, 19), (5, 19)], 7)
    for y in range(6, 20):
        for x in range(5, 15):
            if p.get(x, y) == 7 and (14 - x) < (y - 6) * 9 / 13 - 2.0:
                p.set(x, y, 15)
    # pennant
    p.rect(17, 1, 20, 2, 12)
    p.set(20, 2, 4)
    # hull
    p.poly([(1, 20), (30.5, 20), (26, 28.5), (5, 28.5)], base)
    p.hline(1, 30, 20, hi)
    p.hline(2, 29, 21, hi)
    for y in (24,):
        p.hline(3, 28, y, sh)
    for y in range(22, 29):
        for x in range(0, 32):
            if p.get(x, y) == base and x > 24:
                p.set(x, y, sh)
    p.set(7, 23, 0)
    p.set(11, 23, 0)
    p.set(20, 23, 0)
    return finish(p)


# --- weapon shapes (laid over a right-facing person) -----------------------------------------------

def blade(p, x0, y0, x1, y1, width=1):
    """A steel blade from (x0, y0) to the tip (x1, y1), lit edge above, dark edge below."""
    hi, base, sh = METAL
    dx, dy = x1 - x0, y1 - y0
    n = max(abs(dx), abs(dy))
    for i in range(n + 1):
        x = x0 + dx * i / n
        y = y0 + dy * i / n
        p.set(round(x), round(y), hi)
        if width >= 1 and i < n - 1:
            # the flat of the blade on the shaded side (down / right of the edge)
            if abs(dx) >= abs(dy):
                p.set(round(x), round(y) + 1, base)
                if width >= 2:
                    p.set(round(x), round(y) + 2, sh)
            else:
                p.set(round(x) + 1, round(y), base)
                if width >= 2:
                    p.set(round(x) + 2, round(y), sh)


def sword(angle_up):
    """11 raised, pointing up and forward; 12 the cut, pointing forward with a swish."""
    p = Pic()
    if angle_up:
        # hilt at the hand (22, 19), blade to the upper right: an arrow pointing up-right
        for i in range(13):
            x, y = 22 + i * 0.62, 18 - i
            p.set(round(x), round(y), 15)
            p.set(round(x) + 1, round(y), 7)
            p.set(round(x) + 1, round(y) + 1, 8)
        p.set(30, 4, 15)
        p.set(30, 5, 7)
        # crossguard and grip
        p.hline(19, 25, 19, 14)
        p.hline(19, 25, 20, 6)
        p.rect(21, 21, 22, 23, 4)
        p.set(21, 24, 14)
    else:
        # the cut: a crescent swish sweeping down onto a blade that points straight ahead
        for deg in range(-85, -4):
            a = math.radians(deg)
            for r, c in [(14.5, 15), (13.5, 11), (12.5, 11 if deg > -60 else 1)]:
                if c != 1:
                    p.set(round(16 + r * math.cos(a)), round(17 + r * math.sin(a)), c)
        p.rect(13, 16, 15, 18, 4)
        p.set(13, 16, 12)
        p.vline(16, 13, 21, 14)
        p.vline(17, 13, 21, 6)
        for x in range(18, 31):
            p.set(x, 16, 15)
            p.set(x, 17, 7)
            p.set(x, 18, 8)
        p.set(31, 17, 15)
    return finish(p)


def dagger(thrust):
    """15 held up, 16 thrust forward."""
    p = Pic()
    if not thrust:
        p.vline(23, 9, 17, 15)
        p.vline(24, 10, 17, 7)
        p.set(23, 8, 15)
        p.hline(21, 26, 18, 14)
        p.hline(22, 25, 19, 6)
        p.rect(23, 20, 24, 22, 4)
    else:
        for x in range(21, 29):
            p.set(x, 17, 15)
            p.set(x, 18, 7)
        p.set(29, 17, 15)
        p.vline(20, 15, 20, 14)
        p.vline(19, 16, 19, 6)
        p.rect(17, 17, 18, 18, 4)
        # speed lines behind the thrust
        for y, a, b in [(12, 22, 27), (23, 21, 26)]:
            p.hline(a, b, y, 11)
    return finish(p)


def bow(drawn):
    """17 the bow drawn with an arrow nocked, 18 just released."""
    p = Pic()
    hi, base, sh = WOOD
    # the bow: an arc bulging forward (to the right)
    for y in range(4, 29):
        t = (y - 16) / 12.0
        x = 20 + round(6 * (1 - t * t))
        p.set(x, y, base)
        p.set(x + 1, y, sh)
        p.set(x - 1, y, hi if abs(t) < 0.8 else base)
    p.rect(25, 14, 27, 18, 4)  # the grip wrapped in leather
    string_x = 13 if drawn else 20
    for y in range(4, 29):
        t = abs(y - 16) / 12.0
        x = round(20 + (string_x - 20) * (1 - t))
        if y not in (16,):
            p.set(x, y, 15)
    if drawn:
        # the arrow along the string, its head past the bow
        for x in range(11, 30):
            p.set(x, 16, 6)
        p.set(10, 15, 12)
        p.set(10, 17, 12)
        p.set(11, 15, 12)
        p.set(11, 17, 12)
        p.set(30, 16, 15)
        p.set(29, 15, 7)
        p.set(29, 17, 8)
    else:
        p.set(20, 16, 15)
    return finish(p)


def arrow_flight():
    """19: an arrow striking the foe, flying to the right."""
    p = Pic()
    # shaft
    for x in range(4, 24):
        p.set(x, 15, 14)
        p.set(x, 16, 6)
    # fletching: red feathers at the tail
    for i in range(4):
        p.set(4 + i, 13 + (i // 2), 12)
        p.set(4 + i, 18 - (i // 2), 4)
        p.set(5 + i, 13 + (i // 2), 12)
        p.set(5 + i, 18 - (i // 2), 4)
    # head
    p.poly([(23, 12), (30, 16), (23, 20)], 7)
    for x in range(23, 30):
        p.set(x, 15, 15)
    p.set(29, 16, 8)
    # speed lines
    p.hline(0, 3, 12, 11)
    p.hline(0, 2, 19, 11)
    return finish(p)


def staff(strike):
    """27 raised, 28 swung forward: a wooden staff topped with a cyan gem."""
    p = Pic()
    hi, base, sh = WOOD
    if not strike:
        p.vline(24, 8, 28, base)
        p.vline(23, 9, 28, hi)
        p.vline(25, 9, 28, sh)
        p.shaded_disc(24, 5, 3.2, CYAN, shine=15)
        p.set(28, 2, 15)
    else:
        for i in range(16):
            x, y = 14 + i, 20 - i * 0.55
            p.set(x, round(y), base)
            p.set(x, round(y) + 1, sh)
            p.set(x, round(y) - 1, hi)
        p.shaded_disc(28.5, 10.5, 3.0, CYAN, shine=15)
        # a spark where the gem strikes
        for dx, dy in [(3, -3), (3, 3), (-1, -4)]:
            p.set(28 + dx, 10 + dy, 15)
    return finish(p)


def mace(strike):
    """36 raised, 37 swung forward: a spiked iron ball on a handle."""
    p = Pic()
    hi, base, sh = WOOD
    if not strike:
        p.vline(23, 12, 24, base)
        p.vline(22, 12, 24, hi)
        p.vline(24, 12, 24, sh)
        cx, cy = 23, 8
    else:
        for i in range(11):
            p.set(17 + i, 19 - i // 2, base)
            p.set(17 + i, 20 - i // 2, sh)
        cx, cy = 28, 13
    for dx, dy in [(0, -5), (0, 5), (-5, 0), (5, 0), (-4, -4), (4, -4), (-4, 4), (4, 4)]:
        p.line(cx, cy, cx + dx * 0.9, cy + dy * 0.9, 8)
    p.shaded_disc(cx, cy, 3.4, METAL, shine=15)
    if strike:
        for x, y in [(31, 6), (31, 20), (25, 4)]:
            p.set(x, y, 15)
    return finish(p)


# --- spell shapes and battle effects -----------------------------------------------------------

def glow_orb():
    """29: a white glowing orb, cast from the hands (right half of the cell)."""
    p = Pic()
    cx, cy = 23.5, 13.5
    for a in range(0, 360, 45):
        r0, r1 = 6.5, 9.5 if a % 90 == 0 else 8.0
        ra = math.radians(a)
        p.line(cx + r0 * math.cos(ra), cy + r0 * math.sin(ra),
               cx + r1 * math.cos(ra), cy + r1 * math.sin(ra), 11 if a % 90 else 15)
    p.shaded_disc(cx, cy, 5.0, (15, 15, 7))
    p.disc(cx - 1.2, cy - 1.2, 2.0, 15)
    return finish(p)


def flame(p, cx, base_y, h, w):
    """A flame shape: yellow heart, red body, dark red tips."""
    for y in range(int(base_y - h), int(base_y) + 1):
        t = (base_y - y) / h  # 0 at the bottom, 1 at the tip
        half = w * math.sin(math.pi * (0.15 + 0.85 * (1 - t)) ) * (1 - t) ** 0.4
        sway = 1.5 * math.sin(t * 5.0)
        for x in range(int(cx - w - 3), int(cx + w + 4)):
            dx = x + 0.5 - (cx + sway * t)
            if abs(dx) <= half:
                r = abs(dx) / max(half, 0.5)
                if r < 0.45 and t < 0.6:
                    c = 15 if r < 0.2 and t < 0.3 else 14
                elif r < 0.8 and t < 0.85:
                    c = 12
                else:
                    c = 4 if t > 0.5 or r > 0.9 else 12
                p.set(x, y, c)


def fire_cast():
    """31: fire gathered in the hand: a ball of fire held just above the open hand, white at its
    heart and lit from the top-left, flames licking up from it in short curling tongues that
    lean back with the throw, and embers rising. The fire spreads out from the ball, never
    trails under it, so it reads as flame held in a palm."""
    p = Pic()
    cx, cy, r = 23.0, 16.5, 5.2
    # the tongues of flame first, so the ball is drawn over their roots
    for root_x, top_y, lean, width in ((19.0, 3.0, -3.0, 3.0), (23.5, 0.5, -2.0, 3.6),
                                       (27.5, 4.5, -1.0, 2.6)):
        base_y = cy - 1.5
        h = base_y - top_y
        for y in range(int(top_y), int(base_y) + 1):
            t = min(1.0, (base_y - y) / h)         # 0 at the root, 1 at the tip
            half = width * (1 - t) ** 0.8 + 0.3
            mid = root_x + lean * t * t + 0.9 * math.sin(t * 3.2)
            for x in range(int(mid - half - 1), int(mid + half + 2)):
                d = abs(x + 0.5 - mid) / half
                if d > 1:
                    continue
                c = 14 if d < 0.5 and t < 0.55 else 12
                if t > 0.8 or (d > 0.75 and t > 0.45):
                    c = 4 if t > 0.9 else 12
                p.set(x, y, c)
    # the ball: red rim, yellow body, white heart nearer the light
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            u, v = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            d = u * u + v * v
            if d > 1:
                continue
            lit = -0.6 * u - 0.7 * v
            if d < 0.22 and lit > -0.2:
                c = 15
            elif d < 0.62 or lit > 0.35:
                c = 14
            elif lit < -0.45 and d > 0.8:
                c = 4
            else:
                c = 12
            p.set(x, y, c)
    # embers rising off the flame
    for x, y, c in ((15, 2, 14), (30, 2, 12)):
        p.set(x, y, c)
    return finish(p)


def red_spark():
    """57: a small red spark (cast for stone and plants)."""
    p = Pic()
    cx, cy = 24, 12
    for dx, dy, c in [(0, -5, 12), (0, -4, 12), (0, -3, 14), (0, 3, 14), (0, 4, 12), (0, 5, 12),
                      (-5, 0, 12), (-4, 0, 12), (-3, 0, 14), (3, 0, 14), (4, 0, 12), (5, 0, 12),
                      (-2, -2, 12), (2, -2, 12), (-2, 2, 12), (2, 2, 12), (-3, -3, 4),
                      (3, 3, 4), (3, -3, 4), (-3, 3, 4)]:
        p.set(cx + dx, cy + dy, c)
    p.rect(cx - 1, cy - 1, cx + 1, cy + 1, 14)
    p.set(cx, cy, 15)
    p.set(cx - 1, cy - 1, 15)
    return finish(p)


def holy_cross():
    """30: the exorcism: a white cross of light with sparkles."""
    p = Pic()
    # glow behind the cross
    p.rect(12, 3, 19, 28, 11)
    p.rect(5, 9, 26, 16, 11)
    # the cross
    p.rect(14, 4, 17, 27, 15)
    p.rect(6, 11, 25, 14, 15)
    p.vline(17, 4, 27, 7)
    p.hline(6, 25, 14, 7)
    p.set(17, 11, 15)
    p.rect(14, 11, 17, 14, 15)
    # sparkles at the corners
    for sx, sy in [(4, 3), (27, 4), (5, 24), (26, 25)]:
        for dx, dy in [(0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)]:
            p.set(sx + dx, sy + dy, 15 if (dx, dy) == (0, 0) else 11)
    return finish(p)


def sun_orb():
    """32: a red sun orb (fire on the foe): a burning ball with a corona of flames."""
    p = Pic()
    cx, cy = 15.5, 15.5
    for a in range(0, 360, 30):
        ra = math.radians(a + 15)
        pts = [(cx + 8 * math.cos(ra - 0.28), cy + 8 * math.sin(ra - 0.28)),
               (cx + 14.5 * math.cos(ra), cy + 14.5 * math.sin(ra)),
               (cx + 8 * math.cos(ra + 0.28), cy + 8 * math.sin(ra + 0.28))]
        p.poly(pts, 12 if a % 60 else 14)
    p.shaded_disc(cx, cy, 9.0, (14, 12, 4))
    p.disc(cx - 2.5, cy - 2.5, 3.0, 14)
    p.disc(cx - 3, cy - 3, 1.3, 15)
    return finish(p)


def burst():
    """49: a red burst (an explosion on a party member): jagged, yellow-hearted."""
    p = Pic()
    cx, cy = 15.5, 15.5
    pts = []
    for i in range(20):
        r = 15 if i % 2 == 0 else 7.5
        r *= 1.0 if i % 4 else 0.85
        a = math.radians(i * 18 + 5)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    p.poly(pts, 12)
    inner = [(cx + (x - cx) * 0.55, cy + (y - cy) * 0.55) for x, y in pts]
    p.poly(inner, 14)
    core = [(cx + (x - cx) * 0.25, cy + (y - cy) * 0.25) for x, y in pts]
    p.poly(core, 15)
    # dark red on the shaded (bottom-right) tips
    for y in range(32):
        for x in range(32):
            if p.get(x, y) == 12 and (x - cx) + (y - cy) > 12:
                p.set(x, y, 4)
    return finish(p)


def skull():
    """52: a skull (the necromancer's curse on a party member)."""
    p = Pic()
    hi, base, sh = METAL
    p.ellipse(15.5, 12.5, 10, 9.5, base)
    p.rect(9, 17, 22, 24, base)
    # lit crown, shaded right side and jaw
    for y in range(2, 26):
        for x in range(4, 28):
            if p.get(x, y) == base:
                u, v = (x - 15.5) / 10, (y - 12.5) / 9.5
                if u + v < -0.6:
                    p.set(x, y, hi)
                elif u > 0.55 or y >= 23:
                    p.set(x, y, sh)
    # eye sockets, nose, teeth
    p.ellipse(11.0, 14.0, 2.8, 3.0, 0)
    p.ellipse(20.0, 14.0, 2.8, 3.0, 0)
    p.set(10, 13, 12)
    p.set(19, 13, 12)
    p.rect(15, 18, 16, 19, 0)
    p.hline(11, 20, 22, 0)
    for x in (12, 14, 16, 18):
        p.vline(x, 21, 24, 0)
    p.hline(10, 21, 25, sh)
    p.set(8, 6, 15)
    return finish(p)


def boulder():
    """58: a red boulder hurled from the upper left."""
    p = Pic()
    # motion streaks behind it
    for i, (x0, y0) in enumerate([(0, 6), (2, 1), (0, 12)]):
        p.line(x0, y0, x0 + 6, y0 + 5, 7 if i != 1 else 15)
    cx, cy, r = 17.5, 17.5, 11
    pts = []
    for i in range(11):
        a = math.radians(i * 360 / 11 + 10)
        rr = r * (0.86 + 0.14 * hash2(i, 3, 58))
        pts.append((cx + rr * math.cos(a), cy + rr * 0.92 * math.sin(a)))
    p.poly(pts, 4)
    for y in range(32):
        for x in range(32):
            if p.get(x, y) == 4:
                u, v = (x - cx) / r, (y - cy) / r
                lit = -(u + v)
                if lit > 0.55:
                    p.set(x, y, 12)
                elif lit < -0.7:
                    p.set(x, y, 0)
    # cracks and pits
    p.line(14, 15, 18, 18, 0)
    p.line(18, 18, 17, 22, 0)
    p.line(21, 11, 23, 13, 0)
    p.set(12, 12, 14)
    p.set(13, 11, 14)
    return finish(p)


def whirlwind():
    """59: a whirlwind, a funnel of white and grey air with debris."""
    p = Pic()
    rows = list(range(3, 30))
    for y in rows:
        t = (y - 3) / 26.0  # 0 top, 1 bottom
        half = 13 * (1 - t) ** 1.3 + 1.5
        cx = 15.5 + 3.0 * math.sin(t * 4.0)
        for x in range(32):
            dx = x + 0.5 - cx
            if abs(dx) <= half:
                band = (y + int(dx * 0.6)) % 5
                r = dx / half
                if band == 0:
                    c = 8
                elif r < -0.25:
                    c = 15
                elif r > 0.55:
                    c = 8
                else:
                    c = 7
                p.set(x, y, c)
    # swirl gaps: transparent slits give the funnel its turning look
    for y in (8, 14, 19, 24):
        t = (y - 3) / 26.0
        half = 13 * (1 - t) ** 1.3 + 1.5
        cx = 15.5 + 3.0 * math.sin(t * 4.0)
        for x in range(int(cx - half * 0.2), int(cx + half) + 2):
            p.set(x, y, 1)
    # debris
    for x, y, c in [(1, 12, 6), (29, 1, 6), (27, 23, 4), (5, 28, 6)]:
        p.set(x, y, c)
        p.set(x + 1, y, c)
    return finish(p)


def ice_crystal():
    """60: a cluster of ice crystals."""
    p = Pic()

    def shard(cx, base_y, top_y, half, tilt):
        pts = [(cx - half + tilt * 0.3, base_y), (cx - half + tilt, top_y + half * 1.2),
               (cx + tilt, top_y), (cx + half + tilt, top_y + half * 1.2),
               (cx + half + tilt * 0.3, base_y)]
        layer = Pic()
        layer.poly(pts, 11)
        for y in range(32):
            for x in range(32):
                if layer.p[y][x] == 11:
                    mid = cx + tilt * (1 - (y - top_y) / max(base_y - top_y, 1))
                    if x + 0.5 > mid + 0.5:
                        layer.p[y][x] = 3
                    elif x + 0.5 < mid - half * 0.4:
                        layer.p[y][x] = 15
        layer.outline(0)
        p.blit(layer, 0, 0)

    shard(7.5, 28, 12, 3.2, -3)
    shard(24.5, 28, 10, 3.2, 3)
    shard(15.5, 29, 2, 4.5, 0)
    shard(11.5, 29, 18, 2.4, -1)
    shard(20.5, 29, 17, 2.4, 1)
    # glints
    for x, y in [(14, 7), (4, 8), (29, 5)]:
        p.set(x, y, 15)
    return p


def wave():
    """61: a curling wave breaking over the foe."""
    p = Pic()
    body = [(1, 29), (1, 20), (4, 13), (9, 7), (15, 4), (22, 3), (28, 5), (31, 9), (30, 13),
            (26, 11), (21, 10), (17, 13), (16, 19), (19, 24), (24, 27), (30, 28), (30, 29)]
    p.poly(body, 9)
    # shade: dark towards the bottom and inside the curl, cyan along the lit face
    for y in range(32):
        for x in range(32):
            if p.get(x, y) == 9:
                if y > 25:
                    p.set(x, y, 3 if (x + y) % 3 else 9)
                elif x < 8 and y < 24:
                    p.set(x, y, 11)
    # foam along the crest
    for x, y in [(9, 7), (10, 6), (11, 6), (12, 5), (13, 5), (14, 4), (15, 4), (16, 4), (17, 3),
                 (18, 3), (19, 3), (20, 3), (21, 3), (22, 3), (23, 4), (24, 4), (25, 4), (26, 5),
                 (27, 5), (28, 6), (29, 7), (30, 8), (30, 9), (29, 10), (28, 10), (27, 11),
                 (5, 11), (6, 10), (7, 9), (8, 8)]:
        p.set(x, y, 15)
        if p.get(x, y + 1) == 9:
            p.set(x, y + 1, 11)
    for x, y in [(22, 4), (24, 5), (19, 4), (26, 6), (12, 6)]:
        p.set(x, y, 11)
    # streaks of foam on the face
    for x, y in [(6, 16), (7, 17), (8, 19), (10, 22), (11, 24), (12, 25)]:
        p.set(x, y, 15)
    # the water line under the wave
    p.hline(0, 31, 29, 3)
    p.hline(2, 29, 30, 9)
    return finish(p)


def lightning():
    """62: a lightning bolt striking from above."""
    p = Pic()
    path = [(19, 0), (11, 13), (17, 13), (9, 27), (24, 10), (17, 10), (24, 0)]
    p.poly(path, 14)
    # white-hot core along the bolt's spine
    for x, y in [(18, 2), (17, 4), (16, 6), (15, 8), (14, 10), (13, 12), (15, 14), (14, 16),
                 (13, 18), (12, 20), (11, 22)]:
        p.set(x, y, 15)
    # shaded (right) edges
    for y in range(32):
        for x in range(31, 0, -1):
            if p.get(x, y) == 14:
                p.set(x, y, 6)
                break
    # sparks where it strikes
    for x, y in [(5, 25), (13, 29), (3, 30)]:
        p.set(x, y, 15)
    return finish(p, diagonal=True)


def star_circle():
    """76: a star in a circle (the summoned star)."""
    p = Pic()
    p.ring(15.5, 15.5, 12.6, 14.8, 14)
    for y in range(32):
        for x in range(32):
            if p.get(x, y) == 14:
                if (x - 15.5) + (y - 15.5) > 8:
                    p.set(x, y, 6)
                elif (x - 15.5) + (y - 15.5) < -12:
                    p.set(x, y, 15)
    p.ring(15.5, 15.5, 11.6, 12.6, 0)
    draw_star(p, 15.5, 16.2, 11.0, 4.5, (15, 14, 6))
    p.outline(0)
    return p


def objects():
    pics = {
        1: chest(False), 2: chest(True), 3: bed(False), 6: well(), 7: signpost(), 8: house(),
        11: sword(True), 12: sword(False), 13: stairs(True), 14: stairs(False),
        15: dagger(False), 16: dagger(True), 17: bow(True), 18: bow(False), 19: arrow_flight(),
        22: bed(True), 27: staff(False), 28: staff(True), 29: glow_orb(), 30: holy_cross(),
        31: fire_cast(), 32: sun_orb(), 35: boat(), 36: mace(False), 37: mace(True),
        40: castle(), 43: red_door(), 44: counter(), 49: burst(), 52: skull(), 57: red_spark(),
        58: boulder(), 59: whirlwind(), 60: ice_crystal(), 61: wave(), 62: lightning(),
        76: star_circle(), 77: table(),
    }
    return pics


DESCRIPTIONS = {
    1: "closed chest", 2: "open chest", 3: "bed", 6: "circular well (also a cave mouth)",
    7: "signpost", 8: "house (a town on the open world)",
    11: "sword raised, an arrow shape pointing up and forward",
    12: "sword cut, an arrow shape pointing forward", 13: "stairs, dark", 14: "stairs, grey",
    15: "dagger raised", 16: "dagger thrust", 17: "bow drawn with an arrow",
    18: "bow released", 19: "arrow in flight", 22: "a sleeper in a bed",
    27: "staff raised", 28: "staff swung", 29: "white glowing orb",
    30: "exorcism: a cross of light", 31: "fire in the hand", 32: "red sun orb",
    35: "the boat", 36: "mace raised", 37: "mace swung", 40: "castle", 43: "red door",
    44: "grey counter", 49: "red burst", 52: "skull", 57: "small red spark", 58: "red boulder",
    59: "whirlwind", 60: "ice crystal", 61: "wave", 62: "lightning bolt",
    76: "star in a circle", 77: "circular wooden table",
}
