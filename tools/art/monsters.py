#!/usr/bin/env python3
"""Generator of every monster picture of the game.

Writes assets/list3_monsters.txt (the small foes of ImageList3, 32x32 on the
dark blue mask), assets/list5.txt (the large foes, 64x64, drawn whole) and
assets/list6.txt (the giant fiend, 192x256, drawn whole).

    python3 tools/art/monsters.py          # write the three asset files

Small foes face left, towards the party; the second picture of each pair is
the striking frame.  Bodies that the startup recolouring changes are drawn in
the replaced colour, so the recoloured copies read as variants.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import monsters_px as px  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, 'assets')


import monsters_small as sm  # noqa: E402


SMALL = []  # (number, description, function, strike)


def _reg(n, desc, fn, strike):
    SMALL.append((n, desc, fn, strike))


def register_small():
    for n, desc, fn, strike in sm.TABLE:
        _reg(n, desc, fn, strike)


register_small()
SMALL_NUMBERS = {n for n, _, _, _ in SMALL}


def mask_inside(pic):
    """Mask pixels inside a small foe's figure: they would show the ground through the body."""
    return [(x, y) for y in range(pic.h) for x in range(pic.w) if pic.part[y][x] and pic.px[y][x] == px.MASK]


def build_small():
    out = []
    for n, desc, fn, strike in SMALL:
        pic = fn(strike)
        holes = mask_inside(pic)
        if holes:
            raise px.ArtError('L3 %d: the mask colour inside the figure at %s' % (n, holes[:4]))
        out.append(('L3', n, desc, pic))
    return out


# The pictures each file holds: the small foes of the table, large foes 1..12, the giant 1..2.
EXPECTED = {'L5': set(range(1, 13)), 'L6': {1, 2}}


def build_all():
    import monsters_big
    res = build_small() + monsters_big.build()
    for lst, numbers in EXPECTED.items():
        drawn = {n for l, n, _, _ in res if l == lst}
        if drawn != numbers:
            raise px.ArtError('%s: drawn %s, the list needs %s' % (lst, sorted(drawn), sorted(numbers)))
    return res


def main():
    pics = build_all()
    l3 = sorted([e for e in pics if e[0] == 'L3'], key=lambda e: e[1])
    l5 = sorted([e for e in pics if e[0] == 'L5'], key=lambda e: e[1])
    l6 = sorted([e for e in pics if e[0] == 'L6'], key=lambda e: e[1])
    px.write_assets(os.path.join(ASSETS, 'list3_monsters.txt'),
                    ['Small foes of ImageList3: 32x32 on the dark blue mask (colour 1 is transparent).',
                     'Made by tools/art/monsters.py; edit the generator, then run it again.',
                     'Foes face left; the second picture of a pair is the striking frame.'], l3, (32, 32))
    px.write_assets(os.path.join(ASSETS, 'list5.txt'),
                    ['Large foes of ImageList5: 64x64, drawn whole with their own background.',
                     'Made by tools/art/monsters_big.py (run tools/art/monsters.py).'], l5, (64, 64))
    px.write_assets(os.path.join(ASSETS, 'list6.txt'),
                    ['The giant final fiend of ImageList6: 192x256, drawn whole with its own background.',
                     'Made by tools/art/monsters_giant.py (run tools/art/monsters.py).'], l6, (192, 256))


if __name__ == '__main__':
    main()
