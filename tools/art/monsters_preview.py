#!/usr/bin/env python3
"""Previews of the monster pictures: contact sheets, the recolouring check and
mock battles.  Writes PNG files into a directory (default /tmp).

    python3 tools/art/monsters_preview.py [outdir]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import monsters_px as px  # noqa: E402
import monsters  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), 'assets')

# The recolouring table of startup: (list, source, replace, by, new number).
RECOLOURS = [
    ('L3', 4, 2, 3, 78), ('L3', 5, 2, 3, 79), ('L3', 41, 2, 6, 80), ('L3', 42, 2, 6, 81),
    ('L3', 20, 4, 5, 82), ('L3', 21, 4, 5, 83), ('L3', 73, 14, 2, 84), ('L3', 74, 14, 2, 85),
    ('L5', 7, 5, 13, 13), ('L5', 8, 5, 13, 14), ('L5', 9, 5, 9, 15), ('L5', 10, 5, 9, 16),
    ('L3', 63, 5, 13, 86), ('L3', 64, 5, 13, 87), ('L3', 67, 12, 13, 88), ('L3', 68, 12, 13, 89),
    ('L5', 1, 5, 12, 17), ('L5', 2, 5, 12, 18), ('L3', 20, 4, 2, 90), ('L3', 21, 4, 2, 91),
    ('L3', 25, 8, 0, 92), ('L3', 26, 8, 0, 93), ('L3', 69, 2, 5, 94), ('L3', 70, 2, 5, 95),
]


def recolour(rows, a, b):
    return [[b if c == a else c for c in r] for r in rows]


PARTS = {}  # figure masks of the monster pictures: part grids, 0 = background


def all_pictures():
    """Every picture of the other art files plus mine, {(list, n): rows}."""
    pics = {}
    for name in os.listdir(ASSETS) if os.path.isdir(ASSETS) else []:
        if name.endswith('.txt'):
            pics.update(px.read_assets(os.path.join(ASSETS, name)))
    for lst, num, _, pic in monsters.build_all():
        pics[(lst, num)] = [r[:] for r in pic.px]
        PARTS[(lst, num)] = pic.part
    for lst, src, a, b, new in RECOLOURS:
        if (lst, src) in pics:
            pics[(lst, new)] = recolour(pics[(lst, src)], a, b)
    return pics


def contact(pics, keys, cols, path, scale, bg=(60, 60, 60), label=True):
    keys = [k for k in keys if k in pics]
    if not keys:
        return
    w = max(len(pics[k][0]) for k in keys)
    h = max(len(pics[k]) for k in keys)
    cw, ch = w + 4, h + (10 if label else 4)
    rows = (len(keys) + cols - 1) // cols
    s = px.Sheet(cols * cw + 4, rows * ch + 4, bg)
    for i, k in enumerate(keys):
        x, y = 4 + (i % cols) * cw, 4 + (i // cols) * ch
        s.blit(pics[k], x, y)
        if label:
            s.text('%d' % k[1], x, y + h + 2, (230, 230, 230))
    s.save(path, scale)


def body_share(rows, colour, parts=None):
    """Share of the colour among the pixels of the body (not mask, not black;
    with parts, only the figure's pixels count, not its background)."""
    if parts:
        body = [c for r, pr in zip(rows, parts) for c, q in zip(r, pr) if q and c != 0]
    else:
        body = [c for r in rows for c in r if c not in (1, 0)]
    return sum(1 for c in body if c == colour) / max(1, len(body))


def recolour_sheet(pics, path):
    """Source and result side by side for each of the 24 calls."""
    cells = []
    for lst, src, a, b, new in RECOLOURS:
        if (lst, src) not in pics:
            continue
        cells.append((pics[(lst, src)], pics[(lst, new)], '%s %d>%d' % (lst, src, new),
                      body_share(pics[(lst, src)], a, PARTS.get((lst, src)))))
    cw, ch = 64 * 2 + 12, 64 + 16
    cols = 6
    s = px.Sheet(cols * cw + 4, ((len(cells) + cols - 1) // cols) * ch + 4, (60, 60, 60))
    report = []
    for i, (a, b, name, share) in enumerate(cells):
        x, y = 4 + (i % cols) * cw, 4 + (i // cols) * ch
        s.blit(a, x, y)
        s.blit(b, x + len(a[0]) + 4, y)
        s.text('%s %d%%' % (name, round(share * 100)), x, y + 66, (230, 230, 230))
        report.append('%-12s replaced colour covers %3d%% of the body' % (name, round(share * 100)))
    s.save(path, 1)
    s.save(path.replace('.png', '_3x.png'), 3)
    return report


def ground(pics, n):
    if ('L2', n) not in pics:
        raise px.ArtError('no ground L2 %d in assets/list2.txt' % n)
    return pics[('L2', n)]


def compose(base, top):
    return [[t if t != 1 else b for b, t in zip(br, tr)] for br, tr in zip(base, top)]


def battle(pics, gnum, foes, path, strike=None, party=True):
    """A 480x352 arena: ground everywhere, the party in column 2, foes by slot.

    foes: list of (slot, list, picture).  strike: (list, picture, member) to
    show a foe's striking picture beside member t."""
    s = px.Sheet(480, 352, (0, 0, 0))
    g = ground(pics, gnum)
    for r in range(11):
        for c in range(15):
            s.blit(g, c * 32, r * 32)
    if party:
        for k, ss in enumerate((5, 12, 15, 16)):
            p = pics.get(('L1.%d' % ss, 4))
            if p:
                s.blit(compose(g, p), 64, (2 * k + 2) * 32)
    for slot, lst, num in foes:
        if (lst, num) not in pics:
            continue
        col, row = (6, 9, 12)[slot // 4], (2, 4, 6, 8)[slot % 4]
        p = pics[(lst, num)]
        if lst == 'L3':
            p = compose(g, p)
        s.blit(p, col * 32, row * 32)
    if strike and strike[:2] in pics:
        lst, num, t = strike
        p = pics[(lst, num)]
        if lst == 'L3':
            s.blit(compose(g, p), 96, (2 * t + 2) * 32)
        elif lst == 'L5':
            s.blit(p, 96, (2 * t + 2) * 32)
        else:
            s.blit(p, 96, 32)
    s.save(path, 1)
    s.save(path.replace('.png', '_2x.png'), 2)


def mask_faults():
    """Pixels of colour 1 inside a small foe's body (it would show as a hole)."""
    faults = []
    for lst, num, _, pic in monsters.build_all():
        if lst != 'L3':
            continue
        for y in range(pic.h):
            for x in range(pic.w):
                if pic.part[y][x] and pic.px[y][x] == px.MASK:
                    faults.append('%s %d: mask colour inside the body at %d,%d' % (lst, num, x, y))
    return faults


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '/tmp'
    os.makedirs(out, exist_ok=True)
    pics = all_pictures()
    faults = mask_faults()
    print('\n'.join(faults) if faults else 'no mask colour inside any small foe')
    l3 = sorted(n for l, n in pics if l == 'L3' and n in monsters.SMALL_NUMBERS)
    keys = [('L3', n) for n in l3]
    contact(pics, keys, 10, os.path.join(out, 'mon_l3.png'), 1)
    contact(pics, keys, 10, os.path.join(out, 'mon_l3_3x.png'), 3)
    # over grass, as they appear in battle
    grass = ground(pics, 9)
    gp = dict(pics)
    for k in keys:
        gp[k] = compose(grass, pics[k])
    contact(gp, keys, 10, os.path.join(out, 'mon_l3_grass_3x.png'), 3)
    rk = [('L3', n) for n in range(78, 96)]
    contact(pics, rk, 10, os.path.join(out, 'mon_l3_recol_3x.png'), 3)
    l5 = [('L5', n) for n in range(1, 19)]
    contact(pics, l5, 6, os.path.join(out, 'mon_l5.png'), 1)
    contact(pics, l5, 6, os.path.join(out, 'mon_l5_2x.png'), 2)
    l6 = [('L6', 1), ('L6', 2)]
    contact(pics, l6, 2, os.path.join(out, 'mon_l6.png'), 1)
    contact(pics, l6, 2, os.path.join(out, 'mon_l6_2x.png'), 2)
    for line in recolour_sheet(pics, os.path.join(out, 'mon_recolour.png')):
        print(line)
    # mock battles
    battle(pics, 9, [(4, 'L3', 4), (5, 'L3', 38), (6, 'L3', 41), (0, 'L3', 45), (1, 'L3', 47),
                     (8, 'L3', 53), (9, 'L3', 55), (10, 'L3', 73), (11, 'L3', 71), (2, 'L3', 23),
                     (3, 'L3', 50), (7, 'L3', 9)],
           os.path.join(out, 'mon_battle_grass.png'), strike=('L3', 5, 1))
    battle(pics, 25, [(0, 'L3', 20), (1, 'L3', 25), (2, 'L3', 67), (3, 'L3', 69),
                      (4, 'L5', 1), (6, 'L5', 3), (8, 'L5', 11), (10, 'L5', 17)],
           os.path.join(out, 'mon_battle_lava.png'), strike=('L5', 2, 2))
    battle(pics, 10, [(0, 'L3', 63), (1, 'L3', 86), (2, 'L3', 63), (3, 'L3', 86),
                      (4, 'L5', 7), (6, 'L5', 9), (8, 'L5', 13), (10, 'L5', 15)],
           os.path.join(out, 'mon_battle_water.png'), strike=('L5', 8, 0))
    battle(pics, 17, [(0, 'L6', 1)], os.path.join(out, 'mon_battle_fiend.png'))
    battle(pics, 17, [], os.path.join(out, 'mon_battle_fiend_strike.png'), strike=('L6', 2, 0))
    battle(pics, 17, [(4, 'L5', 5), (6, 'L5', 6), (0, 'L3', 65), (1, 'L3', 66), (2, 'L3', 92),
                      (3, 'L3', 93), (8, 'L3', 88), (9, 'L3', 89), (10, 'L3', 94), (11, 'L3', 95)],
           os.path.join(out, 'mon_battle_cyan.png'))
    battle(pics, 16, [(4, 'L3', 9), (5, 'L3', 10), (6, 'L3', 33), (7, 'L3', 34), (0, 'L3', 75),
                      (1, 'L3', 24), (8, 'L3', 78), (9, 'L3', 80), (10, 'L3', 82), (11, 'L3', 84),
                      (2, 'L3', 90), (3, 'L3', 39)],
           os.path.join(out, 'mon_battle_tree.png'))


if __name__ == '__main__':
    main()
