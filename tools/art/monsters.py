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


def fallback_ground(n):
    """A plain stand-in for a ground tile when the ground file lacks it."""
    base = {9: 2, 10: 3, 11: 8, 16: 2, 17: 3, 25: 4}.get(n, 2)
    rows = [[base] * 32 for _ in range(32)]
    for y in range(0, 32, 4):
        for x in range((y * 3) % 7, 32, 7):
            rows[y][x] = {2: 10, 3: 11, 8: 7, 4: 12}[base]
    return rows


def build_small():
    out = []
    for n, desc, fn, strike in SMALL:
        out.append(('L3', n, desc, fn(strike)))
    return out


def build_all():
    res = build_small()
    try:
        import monsters_big
        res += monsters_big.build()
    except ImportError:
        pass
    return res


def main():
    pics = build_all()
    l3 = sorted([e for e in pics if e[0] == 'L3'], key=lambda e: e[1])
    px.write_assets(os.path.join(ASSETS, 'list3_monsters.txt'),
                    ['Small foes of ImageList3: 32x32 on the dark blue mask (colour 1 is transparent).',
                     'Made by tools/art/monsters.py; edit the generator, then run it again.',
                     'Foes face left; the second picture of a pair is the striking frame.'], l3)
    l5 = sorted([e for e in pics if e[0] == 'L5'], key=lambda e: e[1])
    if l5:
        px.write_assets(os.path.join(ASSETS, 'list5.txt'),
                        ['Large foes of ImageList5: 64x64, drawn whole with their own background.',
                         'Made by tools/art/monsters_big.py (run tools/art/monsters.py).'], l5)
    l6 = sorted([e for e in pics if e[0] == 'L6'], key=lambda e: e[1])
    if l6:
        px.write_assets(os.path.join(ASSETS, 'list6.txt'),
                        ['The giant final fiend of ImageList6: 192x256, drawn whole with its own background.',
                         'Made by tools/art/monsters_giant.py (run tools/art/monsters.py).'], l6)


if __name__ == '__main__':
    main()
