"""The misc pictures: the maker's logo, the menu arrow, the window icon and the blank picture."""
import math

from scenery_px import Pic, FONT5x7, MASK
from scenery_ground import draw_star

STUDIO = "TALLOWMOTH"  # the invented maker's name on the logo
SUBTITLE = "GAMES"


def arrow():
    """The menu arrow: a white triangle pointing right, base on column 16 over all 32 rows,
    tip on column 31 at rows 15 and 16; the rest transparent."""
    p = Pic()
    for x in range(16, 32):
        for y in range(x - 16, 47 - x + 1):
            p.set(x, y, 15)
    return p


def icon():
    """The window icon: a gold star."""
    p = Pic()
    draw_star(p, 15.5, 16.8, 15.0, 6.2, (15, 14, 6))
    return p


def image1():
    return Pic(32, 32, MASK)


def text_width(text, scale, gap):
    return len(text) * (5 * scale + gap) - gap


def draw_text(p, x, y, text, scale, gap, face, shade, shadow):
    """Block letters from the 5x7 font: a drop shadow to the bottom-right, a lit upper half."""
    for layer in ("shadow", "face"):
        cx = x
        for ch in text:
            rows = FONT5x7[ch]
            for r, row in enumerate(rows):
                for c, bit in enumerate(row):
                    if bit != "1":
                        continue
                    for j in range(scale):
                        for i in range(scale):
                            px, py = cx + c * scale + i, y + r * scale + j
                            if layer == "shadow":
                                p.set(px + 2, py + 2, shadow)
                            else:
                                lower = r * scale + j >= 7 * scale * 0.55
                                edge = (j == 0 and (r == 0 or rows[r - 1][c] != "1"))
                                p.set(px, py, 15 if edge else shade if lower else face)
            cx += 5 * scale + gap


def moth(p, cx, cy):
    """The emblem's moth, symmetric about cx, wings spread above a candle flame."""
    from scenery_px import Pic as _Pic
    layer = _Pic(p.w, p.h)
    for side in (-1, 1):
        def pt(dx, dy):
            return (cx + side * dx, cy + dy)
        upper = [pt(1.5, -7), pt(14, -17), pt(31, -19), pt(33, -14), pt(27, 2), pt(1.5, 2)]
        lower = [pt(1.5, 1), pt(22, 5), pt(20, 14), pt(12, 19), pt(1.5, 11)]
        lit, mid, dark = (15, 7, 8) if side < 0 else (7, 8, 8)
        layer.poly(upper, mid)
        layer.poly(lower, dark if side > 0 else 8)
        # the leading edge of the upper wing catches the light
        layer.line(*pt(2, -8), *pt(14, -18), lit)
        layer.line(*pt(14, -18), *pt(31, -20), lit)
        # bands across the wings
        layer.line(*pt(8, -4), *pt(27, -12), 6)
        layer.line(*pt(6, 4), *pt(18, 8), 6)
        # eye spots: gold ringed, dark red heart
        ex, ey = pt(19, -6)
        layer.disc(ex, ey, 3.2, 14)
        layer.disc(ex, ey, 1.6, 4)
        lx, ly = pt(13, 11)
        layer.disc(lx, ly, 1.8, 14)
    layer.outline(0)
    p.blit(layer, 0, 0)
    # body and antennae
    p.ellipse(cx, cy + 2, 2.6, 12, 6)
    for y in range(int(cy - 8), int(cy + 14), 3):
        p.hline(int(cx - 2), int(cx + 1), y, 4)
    p.vline(int(cx - 1), int(cy - 9), int(cy + 12), 14)
    p.disc(cx, cy - 11, 2.6, 6)
    p.set(int(cx - 1), int(cy - 12), 14)
    for side in (-1, 1):
        for i in range(9):
            p.set(int(cx + side * (1 + i * 0.8)), int(cy - 13 - i), 7)
        p.set(int(cx + side * 8), int(cy - 22), 15)


def logo():
    """The maker's logo, 433 x 102: a moth emblem in a gold ring, the studio name beside it."""
    p = Pic(433, 102, 0)
    ecx, ecy = 56.5, 51.0
    # the ring: gold, lit from the top-left
    for y in range(102):
        for x in range(120):
            d = math.hypot(x + 0.5 - ecx, y + 0.5 - ecy)
            if 42 <= d <= 48:
                lit = -((x + 0.5 - ecx) + (y + 0.5 - ecy)) / (d * 1.4142)
                c = 14 if lit > 0.25 else 6 if lit > -0.5 else 4
                if d < 43 or d > 47:
                    c = 6 if c == 14 else 4 if c == 6 else 4
                p.set(x, y, c)
            elif 38 <= d < 42:
                p.set(x, y, 4 if ((math.degrees(math.atan2(y - ecy, x - ecx)) + 360) % 30) < 15 else 0)
    # the candle flame at the heart of the ring, under the moth
    for y in range(int(ecy + 14), int(ecy + 36)):
        t = (ecy + 36 - y) / 22.0
        half = 6 * math.sin(math.pi * min(1.0, 0.2 + t)) * (1 - t) ** 0.3
        for x in range(int(ecx - 8), int(ecx + 9)):
            dx = abs(x + 0.5 - ecx)
            if dx <= half:
                r = dx / max(half, 0.5)
                p.set(x, y, 15 if r < 0.3 and t < 0.55 else 14 if r < 0.6 else 12)
    moth(p, ecx, ecy - 6)
    # lettering
    scale, gap = 5, 5
    tw = text_width(STUDIO, scale, gap)
    tx = 124 + (433 - 124 - 8 - tw) // 2
    draw_text(p, tx, 20, STUDIO, scale, gap, 14, 6, 4)
    # a rule under the name, then the subtitle in spaced small capitals
    p.hline(tx, tx + tw, 63, 6)
    p.hline(tx + 2, tx + tw + 2, 64, 4)
    sw = text_width(SUBTITLE, 3, 12)
    draw_text(p, tx + (tw - sw) // 2, 72, SUBTITLE, 3, 12, 7, 8, 4)
    # small stars either side of the subtitle
    for sx in (tx + 20, tx + tw - 20):
        for dx, dy in [(0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)]:
            p.set(sx + dx, 82 + dy, 14 if (dx, dy) != (0, 0) else 15)
    return p
