#!/usr/bin/env python3
"""Draws the people of picture list 1 (eighteen sprite sets) and writes assets/list1.txt.

Every person is built from the same body templates (head, torso, arms, legs in the four facings
and the two step frames) and dressed with his own hair, headgear, clothes and carried things.
Pictures are first drawn as a map of materials; each material is then coloured from its ramp
(highlight on the top and left rims, shadow on the right rim, light from the top-left), and a
one-pixel black outline is put around the silhouette.  Facing left is the mirror of facing right,
shaded after mirroring so the light still comes from the top-left.

  python3 tools/art/people.py                 writes assets/list1.txt
  python3 tools/art/people.py --preview DIR   also writes contact sheets people_1x.png, people_3x.png
  python3 tools/art/people.py --battle DIR    also writes people_battle_9.png and _4.png: the
      class sets' pictures 9 and 4 on grass with each weapon and spell picture the battle lays
      over them
"""

import os
import struct
import sys
import zlib

SIZE = 32
MASK = '1'
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
    (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]

# Ramps: (highlight, base, shadow) colour numbers.
SKIN = ('f', 'f', '7')
SHADED_SKIN = ('7', '7', '8')
RED = ('c', '4', '0')
BRIGHT_RED = ('c', 'c', '4')
GREEN = ('a', '2', '0')
BRIGHT_GREEN = ('a', 'a', '2')
BLUE = ('9', '9', '0')
CYAN = ('b', 'b', '3')
DARK_CYAN = ('b', '3', '0')
PURPLE = ('d', '5', '0')
BRIGHT_PURPLE = ('d', 'd', '5')
YELLOW = ('e', 'e', '6')
GOLD = ('e', '6', '0')
METAL = ('f', '7', '8')
STONE = ('7', '8', '0')
WOOD = ('e', '6', '4')
BROWN = ('6', '4', '0')
DARK = ('8', '0', '0')
WHITE = ('f', 'f', '7')
GREY = ('7', '7', '8')
BLACK = ('0', '0', '0')

FIXED = {'e': BLACK, 'x': BLACK}
# Materials lit only on the upper-left part of their rim (hair: a shine, not a ring).
SPOT_LIT = ('h',)


class Canvas:
    """A picture in materials: each cell None (empty) or (material, tone); tone None = shaded
    by the rims, 'h' highlight, 'b' base, 's' shadow."""

    def __init__(self):
        self.cells = [[None] * SIZE for _ in range(SIZE)]

    def put(self, x, y, m, tone=None, under=False):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            if under and self.cells[y][x] is not None:
                return
            self.cells[y][x] = (m, tone)

    def span(self, y, x0, x1, m, tone=None, under=False):
        for x in range(x0, x1 + 1):
            self.put(x, y, m, tone, under)

    def rect(self, x0, y0, x1, y1, m, tone=None, under=False):
        for y in range(y0, y1 + 1):
            self.span(y, x0, x1, m, tone, under)

    def get(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            return self.cells[y][x]
        return None

    def stamp(self, rows, x0, under=False):
        """rows: {y: string}; '.' leaves the cell, a lower-case letter is a shaded material,
        an upper-case letter the same material in its shadow tone, a digit/other a fixed material."""
        for y, line in rows.items():
            for i, ch in enumerate(line):
                if ch == '.':
                    continue
                if ch == ' ':
                    self.cells[y][x0 + i] = None
                    continue
                if ch.isupper():
                    self.put(x0 + i, y, ch.lower(), 's', under)
                else:
                    self.put(x0 + i, y, ch, None, under)

    def mirrored(self):
        c = Canvas()
        for y in range(SIZE):
            c.cells[y] = list(reversed(self.cells[y]))
        return c

    def shifted(self, dy):
        c = Canvas()
        for y in range(SIZE):
            if 0 <= y - dy < SIZE:
                c.cells[y] = list(self.cells[y - dy])
        return c


def colourize(canvas, ramps):
    """Turns the material map into a 32x32 grid of colour digits with the black outline."""
    out = [[MASK] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            cell = canvas.cells[y][x]
            if cell is None:
                continue
            m, tone = cell
            ramp = FIXED.get(m) or ramps[m]
            hi, base, sh = ramp
            if tone is None:
                left, up, right = canvas.get(x - 1, y), canvas.get(x, y - 1), canvas.get(x + 1, y)
                if m in SPOT_LIT:
                    lit = (up is None and x <= 15) or (left is None and y <= 8)
                else:
                    lit = left is None or up is None
                if lit:
                    tone = 'h'
                elif right is None and sh != '0':
                    tone = 's'
                else:
                    tone = 'b'
            out[y][x] = {'h': hi, 'b': base, 's': sh}[tone]
    for y in range(SIZE):
        for x in range(SIZE):
            if out[y][x] != MASK:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < SIZE and 0 <= ny < SIZE and canvas.cells[ny][nx] is not None:
                    out[y][x] = '0'
                    break
    return [''.join(r) for r in out]


# ---------------------------------------------------------------------------------------------
# Body templates.  Facing codes: 'down', 'right', 'up' ('left' is the mirror of 'right').
# Step 1 is the standing pose shown by people on the map and by portraits; step 0 the stride.
# Each returns the hand positions (near hand, far hand) for carried things.
# ---------------------------------------------------------------------------------------------

def body_down(c, step, robe, back=False, stride=True, lead_right=False):
    """Facing down, or seen from behind (back).  Returns the hand positions (viewer's left,
    viewer's right).  stride=False keeps the small shuffle of the guard, who never walks."""
    if step == 0 and stride:
        return front_stride(c, robe, back, lead_right)
    c.span(14, 11, 20, 't')
    c.span(15, 10, 21, 't')
    c.span(15, 10, 11, 'a')
    c.span(15, 20, 21, 'a')
    # Arms: in the shuffle the viewer's-left arm swings forward (hangs lower), the other back.
    la_end, ra_end = (20, 20) if step == 1 else (21, 19)
    if back:
        la_end, ra_end = ra_end, la_end
    for y in range(16, la_end + 1):
        c.span(y, 10, 11, 'a')
        c.put(12, y, 't', 's')
    for y in range(16, ra_end + 1):
        c.span(y, 20, 21, 'a')
        c.put(19, y, 't', 's')
    for y in range(16, 23):
        c.span(y, 13, 18, 't')
        for x in (12, 19):
            if c.get(x, y) is None:
                c.put(x, y, 't')
    c.rect(10, la_end + 1, 11, la_end + 2, 'k')
    c.rect(20, ra_end + 1, 21, ra_end + 2, 'k')
    c.span(21, 12, 19, 'w')
    if robe:
        widths = [(12, 19), (12, 19), (11, 20), (11, 20), (11, 20), (10, 21), (10, 21)]
        for i, (a, b) in enumerate(widths):
            c.span(22 + i, a, b, 'r')
        if step == 1:
            c.span(29, 12, 14, 'b')
            c.span(29, 17, 19, 'b')
        else:
            lead = (11, 14) if not back else (17, 20)
            c.span(29, lead[0], lead[1], 'b')
            c.span(28, 10, 21, 'r')
        return (10, la_end + 1), (20, ra_end + 1)
    c.span(23, 12, 19, 'l')
    c.span(24, 12, 19, 'l')
    if step == 1:
        for y in range(25, 28):
            c.span(y, 12, 14, 'l')
            c.span(y, 17, 19, 'l')
        c.span(28, 12, 14, 'b')
        c.span(28, 17, 19, 'b')
        c.span(29, 11, 14, 'b')
        c.span(29, 17, 20, 'b')
    else:
        fwd_l = not back
        for y in range(25, 28):
            c.span(y, 12, 14, 'l')
            c.span(y, 17, 19, 'l')
        if fwd_l:
            c.span(28, 12, 14, 'b')
            c.span(29, 11, 14, 'b')
            c.rect(17, 26, 19, 26, 'l')
            c.span(27, 17, 19, 'b')
            c.span(28, 17, 20, 'b')
        else:
            c.span(28, 17, 19, 'b')
            c.span(29, 17, 20, 'b')
            c.span(27, 12, 14, 'b')
            c.span(28, 11, 14, 'b')
    return (10, la_end + 1), (20, ra_end + 1)


STRIDE_BOB = 1  # the body sinks this many rows while the legs are apart, seen from the front


def front_stride(c, robe, back, lead_right=False):
    """The stride seen from the front (or from behind): the body one row lower, the feet apart
    and both planted, the arms swung out a little. The picture is symmetric about the body's
    centre, so a walk of it and the standing picture steps on either foot alike instead of
    always leading with the same leg."""
    d = STRIDE_BOB
    c.span(14 + d, 11, 20, 't')
    c.span(15 + d, 10, 21, 't')
    for y in range(16, 23):
        c.span(y + d, 13, 18, 't')
        c.put(12, y + d, 't')
        c.put(19, y + d, 't')
    # the arms, each swung a pixel out from the body at the hand
    for y in range(15, 20):
        c.span(y + d, 10, 11, 'a')
        c.span(y + d, 20, 21, 'a')
    c.put(12, 20 + d, 't', 's')
    c.put(19, 20 + d, 't', 's')
    c.rect(9, 20 + d, 10, 21 + d, 'k')
    c.rect(21, 20 + d, 22, 21 + d, 'k')
    c.span(21 + d, 12, 19, 'w')
    if robe:
        for y, (a, b) in zip(range(22 + d, 30), [(12, 19), (11, 20), (11, 20), (10, 21), (10, 21),
                                                 (9, 22), (9, 22)]):
            c.span(y, a, b, 'r')
        c.span(30, 9, 11, 'b')
        c.span(30, 20, 22, 'b')
        return (9, 20 + d), (21, 20 + d)
    c.span(23 + d, 12, 19, 'l')
    c.span(24 + d, 12, 19, 'l')
    # the legs part below the hips, each foot out to its side
    for y, (a, b) in zip(range(26, 29), [(12, 14), (11, 13), (11, 13)]):
        c.span(y, a, b, 'l')
        c.span(y, 31 - b, 31 - a, 'l')
    c.span(29, 10, 13, 'b')
    c.span(29, 18, 21, 'b')
    c.span(30, 10, 13, 'b')
    c.span(30, 18, 21, 'b')
    return (9, 20 + d), (21, 20 + d)


def body_right(c, step, robe, ready=False):
    """Facing right.  Returns (near hand, far hand).  ready: the battle stance of a class set,
    standing with the feet together (the legs of step frame 1) and the near hand held forward
    where the battle's weapon pictures put their grip (the arms of step frame 0)."""
    c.span(14, 13, 18, 't')
    for y in range(15, 23):
        c.span(y, 13, 18, 't')
    c.span(21, 13, 18, 'w')
    arms = 0 if ready else step
    legs = 1 if ready else step
    if arms == 1:
        for y in range(15, 21):
            c.span(y, 15, 16, 'a')
            c.put(17, y, 'a', 's')
        c.span(15, 14, 17, 'a')
        c.rect(15, 21, 16, 22, 'k')
        near = (15, 21)
        far = None
    else:
        # near arm swings forward, far arm back behind the body
        for y in range(16, 19):
            c.put(12, y, 'a', 's')
        c.put(11, 19, 'a', 's')
        c.put(12, 19, 'a', 's')
        c.rect(10, 20, 11, 21, 'k')
        c.span(15, 14, 17, 'a')
        c.span(16, 15, 17, 'a')
        c.span(17, 16, 18, 'a')
        c.span(18, 17, 19, 'a')
        c.put(18, 16, 'a', 's')
        c.put(19, 17, 'a', 's')
        c.rect(19, 19, 20, 20, 'k')
        near = (19, 19)
        far = (10, 20)
    if robe:
        if legs == 1:
            widths = [(13, 18), (12, 18), (12, 19), (12, 19), (11, 19), (11, 20), (11, 20)]
        else:
            widths = [(13, 18), (12, 19), (12, 19), (11, 20), (11, 20), (10, 21), (10, 21)]
        for i, (a, b) in enumerate(widths):
            c.span(22 + i, a, b, 'r')
        if legs == 1:
            c.span(29, 15, 19, 'b')
        else:
            c.span(29, 9, 11, 'b')
            c.span(29, 18, 21, 'b')
        return near, far
    if legs == 1:
        for y in range(23, 28):
            c.span(y, 13, 17, 'l')
        c.put(17, 27, 'l', 's')
        c.span(28, 13, 18, 'b')
        c.span(29, 13, 19, 'b')
    else:
        c.span(23, 13, 18, 'l')
        # far leg (behind), going back
        for y, (a, b) in zip(range(24, 28), [(12, 14), (11, 13), (10, 12), (10, 12)]):
            c.span(y, a, b, 'l', 'b')
        c.span(28, 9, 12, 'b')
        c.span(29, 9, 13, 'b')
        # near leg, going forward
        for y, (a, b) in zip(range(24, 28), [(15, 18), (16, 19), (17, 19), (17, 19)]):
            c.span(y, a, b, 'l')
        c.span(28, 17, 20, 'b')
        c.span(29, 17, 21, 'b')
    return near, far


# ---------------------------------------------------------------------------------------------
# Heads: 16-column blocks starting at x = 8; the skull is x 11..20, rows 5..13.
# ---------------------------------------------------------------------------------------------
HX = 8

HEAD_BASE = {
    'down': {
        5: '.....ssssss.....',
        6: '....ssssssss....',
        7: '...ssssssssss...',
        8: '...ssssssssss...',
        9: '...ssessssesS...',
        10: '...ssessssesS...',
        11: '...sssssssssS...',
        12: '...ssssmmsssS...',
        13: '....sssssssS....',
    },
    'right': {
        5: '.....ssssss.....',
        6: '....ssssssss....',
        7: '...ssssssssss...',
        8: '...ssssssssss...',
        9: '...sssssssess...',
        10: '...sssssssesss..',
        11: '...ssssssssss...',
        12: '...ssssssssSm...',
        13: '....sssssssss...',
    },
    'up': {
        5: '.....ssssss.....',
        6: '....ssssssss....',
        7: '...ssssssssss...',
        8: '...ssssssssss...',
        9: '...sssssssssS...',
        10: '...sssssssssS...',
        11: '...sssssssssS...',
        12: '...sssssssssS...',
        13: '....sssssssS....',
    },
}

HAIR = {
    'short': {
        'down': {5: '.....hhhhhh.....', 6: '....hhhhhhhh....', 7: '...hhhhhhhhhh...',
                 8: '...hhhhhhhhhh...', 9: '...h........h...', 10: '...h........h...'},
        'right': {5: '.....hhhhhh.....', 6: '....hhhhhhhh....', 7: '...hhhhhhhhhh...',
                  8: '...hhhhhhhhh....', 9: '...hhhhhh.......', 10: '...hhhh.........',
                  11: '...hhhh.........', 12: '....hh..........'},
        'up': {5: '.....hhhhhh.....', 6: '....hhhhhhhh....', 7: '...hhhhhhhhhh...',
               8: '...hhhhhhhhhh...', 9: '...hhhhhhhhhh...', 10: '...hhhhhhhhhh...',
               11: '...hhhhhhhhhh...', 12: '...hhhhhhhhhh...'},
    },
    'long': {
        'down': {4: '......hhhh......', 5: '....hhhhhhhh....', 6: '...hhhhhhhhhh...',
                 7: '..hhhhhhhhhhhh..', 8: '..hhhhhhhhhhhh..', 9: '..hhh......hhh..',
                 10: '..hh........hh..', 11: '..hh........hh..', 12: '..hh........hh..',
                 13: '..hhh......hhh..', 14: '..hhh......hhh..', 15: '..hh........hh..',
                 16: '..hh........hh..', 17: '..H..........H..'},
        'right': {4: '......hhhh......', 5: '....hhhhhhhh....', 6: '...hhhhhhhhhh...',
                  7: '..hhhhhhhhhhh...', 8: '..hhhhhhhhhhh...', 9: '..hhhhhhh.......',
                  10: '..hhhhhh........', 11: '..hhhhhh........', 12: '..hhhhhh........',
                  13: '..hhhhhh........', 14: '..hhhhh.........', 15: '..hhhh..........',
                  16: '..hhhh..........', 17: '..HHH...........'},
        'up': {4: '......hhhh......', 5: '....hhhhhhhh....', 6: '...hhhhhhhhhh...',
               7: '..hhhhhhhhhhhh..', 8: '..hhhhhhhhhhhh..', 9: '..hhhhhhhhhhhh..',
               10: '..hhhhhhhhhhhh..', 11: '..hhhhhhhhhhhh..', 12: '..hhhhhhhhhhhh..',
               13: '..hhhhhhhhhhhh..', 14: '..hhhhhhhhhhhh..', 15: '...hhhhhhhhhh...',
               16: '...hhhhhhhhhh...', 17: '....HHHHHHHH....'},
    },
    'fringe': {  # bald on top, a ring of hair round the back and sides
        'down': {8: '...h........h...', 9: '...h........h...', 10: '...h........h...'},
        'right': {8: '...hhh..........', 9: '...hhhh.........', 10: '...hhhh.........',
                  11: '...hhh..........', 12: '....hh..........'},
        'up': {8: '...hhhhhhhhhh...', 9: '...hhhhhhhhhh...', 10: '...hhhhhhhhhh...',
               11: '...hhhhhhhhhh...', 12: '....hhhhhhhh....'},
    },
    'bald': {'down': {}, 'right': {}, 'up': {}},
}

# Headgear and faces, drawn over the hair.
GEAR = {
    'hood': {
        'down': {1: '.......oo.......', 2: '......oooo......', 3: '.....oooooo.....',
                 4: '....oooooooo....', 5: '...oooooooooo...', 6: '...oooooooooo...',
                 7: '..oooooooooooo..', 8: '..oooOOOOOOooo..',
                 9: '..oo........oo..', 10: '..oo........oo..', 11: '..oo........oo..',
                 12: '..oo........oo..', 13: '..ooo......ooo..', 14: '..oooooooooooo..'},
        'right': {1: '....oo..........', 2: '....ooo.........', 3: '....ooooo.......',
                  4: '...oooooooo.....', 5: '...oooooooooo...', 6: '..ooooooooooo...',
                  7: '..ooooooooooo...', 8: '..ooooooooOOO...',
                  9: '..ooooooo.......', 10: '..ooooooo.......', 11: '..ooooooo.......',
                  12: '..oooooooo......', 13: '..ooooooooo.....', 14: '.oooooooooo.....'},
        'up': {1: '.......oo.......', 2: '......oooo......', 3: '.....oooooo.....',
               4: '....oooooooo....', 5: '...oooooooooo...', 6: '...oooooooooo...',
               7: '..oooooooooooo..', 8: '..oooooooooooo..',
               9: '..oooooooooooo..', 10: '..oooooooooooo..', 11: '..oooooooooooo..',
               12: '..oooooooooooo..', 13: '..oooooooooooo..', 14: '..oooooooooooo..',
               15: '.....oooooo.....'},
    },
    'cowl': {  # a round hood drawn well forward, the face in its shadow
        'down': {3: '......oooo......', 4: '....oooooooo....', 5: '...oooooooooo...',
                 6: '..oooooooooooo..', 7: '..oooooooooooo..', 8: '..oooOOOOOOooo..',
                 9: '..ooO......Ooo..', 10: '..oo........oo..', 11: '..oo........oo..',
                 12: '..ooo......ooo..', 13: '..oooo....oooo..', 14: '.oooooooooooooo.',
                 15: '.oo..........oo.'},
        'right': {3: '.....oooo.......', 4: '...oooooooo.....', 5: '..oooooooooo....',
                  6: '..ooooooooooo...', 7: '..oooooooooooo..', 8: '..oooooooooOOO..',
                  9: '..oooooooO......', 10: '..ooooooo.......', 11: '..ooooooo.......',
                  12: '..oooooooo......', 13: '..ooooooooo.....', 14: '.ooooooooooo....',
                  15: '.oo.............'},
        'up': {3: '......oooo......', 4: '....oooooooo....', 5: '...oooooooooo...',
               6: '..oooooooooooo..', 7: '..oooooooooooo..', 8: '..oooooooooooo..',
               9: '..oooooooooooo..', 10: '..oooooooooooo..', 11: '..oooooooooooo..',
               12: '..oooooooooooo..', 13: '..oooooooooooo..', 14: '.oooooooooooooo.',
               15: '.oooooooooooooo.'},
    },
    'helmet': {
        'down': {2: '.......rr.......', 3: '......qrrq......', 4: '....qqqqqqqq....',
                 5: '...qqqqqqqqqq...', 6: '...qqqqqqqqqq...', 7: '...qqqqqqqqqq...',
                 8: '...QQQQQQQQQQ...', 9: '...qq..qq..qq...', 10: '...q...qq...q...',
                 11: '...q........q...'},
        'right': {2: '......rr........', 3: '.....rrqq.......', 4: '....qqqqqqqq....',
                  5: '...qqqqqqqqqq...', 6: '...qqqqqqqqqq...', 7: '...qqqqqqqqqq...',
                  8: '...QQQQQQQQQQ...', 9: '...qqqqqq...q...', 10: '...qqqqq....q...',
                  11: '...qqqqq........', 12: '....qqq.........'},
        'up': {2: '.......rr.......', 3: '......qrrq......', 4: '....qqqqqqqq....',
               5: '...qqqqqqqqqq...', 6: '...qqqqqqqqqq...', 7: '...qqqqqqqqqq...',
               8: '...QQQQQQQQQQ...', 9: '...qqqqqqqqqq...', 10: '...qqqqqqqqqq...',
               11: '...qqqqqqqqqq...', 12: '....qqqqqqqq....'},
    },
    'horned': {
        'down': {0: '.n............n.', 1: '.n............n.', 2: '.nn..........nn.',
                 3: '..nn..qqqq..nn..', 4: '...nqqqqqqqqn...', 5: '...qqqqqqqqqq...',
                 6: '...qqqqqqqqqq...', 7: '...qqqqqqqqqq...', 8: '...QQQQQQQQQQ...',
                 9: '...q...qq...q...', 10: '...q........q...'},
        'right': {0: '.n...........n..', 1: '.n...........n..', 2: '.nn.........nn..',
                  3: '..nn..qqqq.nn...', 4: '...nqqqqqqqn....', 5: '...qqqqqqqqqq...',
                  6: '...qqqqqqqqqq...', 7: '...qqqqqqqqqq...', 8: '...QQQQQQQQQQ...',
                  9: '...qqqqqq.......', 10: '...qqqqq........', 11: '...qqqq.........'},
        'up': {0: '.n............n.', 1: '.n............n.', 2: '.nn..........nn.',
               3: '..nn..qqqq..nn..', 4: '...nqqqqqqqqn...', 5: '...qqqqqqqqqq...',
               6: '...qqqqqqqqqq...', 7: '...qqqqqqqqqq...', 8: '...QQQQQQQQQQ...',
               9: '...qqqqqqqqqq...', 10: '...qqqqqqqqqq...', 11: '...qqqqqqqqqq...'},
    },
    'crown': {
        'down': {1: '....g..gg..g....', 2: '....g..gg..g....', 3: '....gg.gg.gg....',
                 4: '....gggggggg....', 5: '....gjggggjg....'},
        'right': {1: '....g..gg..g....', 2: '....g..gg..g....', 3: '....gg.gg.gg....',
                  4: '....gggggggg....', 5: '....ggggjggg....'},
        'up': {1: '....g..gg..g....', 2: '....g..gg..g....', 3: '....gg.gg.gg....',
               4: '....gggggggg....', 5: '....gjggggjg....'},
    },
    'circlet': {
        'down': {7: '...ggggjjgggg...'},
        'right': {7: '...ggggggggggj..'},
        'up': {7: '...gggggggggg...'},
    },
    'band': {
        'down': {6: '...rrrrrrrrrr...', 7: '...RRRRRRRRRRr..', 8: '............rr..',
                 9: '.............r..', 10: '.............r..'},
        'right': {6: '...rrrrrrrrrr...', 7: '..rRRRRRRRRRR...', 8: '.rr.............',
                  9: '.r..............', 10: '.r..............'},
        'up': {6: '...rrrrrrrrrr...', 7: '...RRRRRRRRRR...', 8: '.......rr.......',
               9: '......r..r......', 10: '......r..r......'},
    },
    'patch': {
        'down': {8: '..........x.....', 9: '.........xx.....', 10: '.........xx.....'},
        'right': {},  # the patch is on the eye seen from the front only
        'up': {},
    },
    'wizhat': {
        'down': {0: '..........zz....', 1: '.........zzz....', 2: '........zzzz....',
                 3: '.......zz*zz....', 4: '......zzzzzzz...', 5: '.....zzzzzzzz...',
                 6: '...zzzzzzzzzzz..', 7: '.zzzzZZZZZZZZzz.'},
        'right': {0: '....zz..........', 1: '....zzz.........', 2: '....zzzz........',
                  3: '.....zz*zz......', 4: '.....zzzzzzz....', 5: '....zzzzzzzz....',
                  6: '...zzzzzzzzzzz..', 7: '.zzzzZZZZZZZZzzz'},
        'up': {0: '..........zz....', 1: '.........zzz....', 2: '........zzzz....',
               3: '.......zzzzz....', 4: '......zz*zzzz...', 5: '.....zzzzzzzz...',
               6: '...zzzzzzzzzzz..', 7: '.zzzzzzzzzzzzzz.'},
    },
    'brows': {
        'down': {8: '....HHH..HHH....'},
        'right': {8: '.........HHH....'},
        'up': {},
    },
    'moustache': {
        'down': {11: '......yyyy......'},
        'right': {11: '...........yy...'},
        'up': {},
    },
    'shortbeard': {
        'down': {9: '...y........y...', 10: '...y........y...', 11: '...yy......yy...',
                 12: '...yyyy..yyyy...', 13: '....yyyyyyyy....', 14: '.....yyyyyy.....'},
        'right': {9: '......y.........', 10: '......y.........', 11: '......yy...yy...',
                  12: '......yyyyyy....', 13: '.......yyyyyy...', 14: '........yyyy....'},
        'up': {9: '...y........y...', 10: '...y........y...'},
    },
    'ears': {
        'down': {9: '..s..........s..', 10: '..S..........S..'},
        'right': {9: '.......s........', 10: '.......S........'},
        'up': {9: '..s..........s..', 10: '..S..........S..'},
    },
    'beard': {
        'down': {10: '...Y........Y...', 11: '...YYYY..YYYY...', 12: '...yyyyyyyyyy...',
                 13: '....yyyyyyyy....', 14: '....yyyyyyyy....', 15: '.....yyyyyy.....',
                 16: '......yyyy......', 17: '.......yy.......'},
        'right': {10: '......Y.........', 11: '......YYYYYYY...', 12: '.......yyyyyy...',
                  13: '.......yyyyyy...', 14: '........yyyyy...', 15: '........yyyy....',
                  16: '.........yyy....', 17: '.........yy.....'},
        'up': {},
    },
}


def draw_head(c, facing, p, dx=0, dy=0):
    def put_block(block):
        c.stamp({y + dy: s for y, s in block.items()}, HX + dx)
    put_block(HEAD_BASE[facing])
    put_block(HAIR[p.get('hair', 'short')][facing])
    for g in p.get('gear', []):
        put_block(GEAR[g][facing])


# ---------------------------------------------------------------------------------------------
# Carried things and clothing extras.  Each takes the canvas, the facing, the step and the
# hand positions the body returned.
# ---------------------------------------------------------------------------------------------

def extra_stars(c, facing, step, hands, dy=0, lead_left=True):
    """Yellow stars scattered over the robe."""
    spots = {'down': [(14, 16), (17, 19), (13, 24), (18, 26), (16, 22)],
             'up': [(14, 17), (17, 20), (13, 25), (18, 24), (15, 27)],
             'right': [(14, 17), (16, 24), (13, 27), (18, 27), (14, 20)]}[facing]
    for x, y in spots:
        y += dy
        cell = c.get(x, y)
        if cell and cell[0] in 'tr':
            c.put(x, y, '*', 'b')


def extra_cape(c, facing, step, hands, dy=0, lead_left=True):
    """A cape hanging from the shoulders, behind the body (over it from behind).  In the
    stride seen from behind its lower part swings towards the leading foot, its hem lower
    on that side."""
    if facing == 'up':
        c.span(14 + dy, 11, 20, 'c')
        if dy:
            # drawn with the lead on the viewer's right, mirrored for the left
            def side(a, b):
                return (31 - b, 31 - a) if lead_left else (a, b)
            for y0, y1, a, b in [(15, 20, 10, 21), (21, 24, 9, 22), (25, 27, 9, 23),
                                 (28, 28, 10, 23)]:
                for y in range(y0, y1 + 1):
                    c.span(y, *side(a, b), 'c')
            c.span(28, *side(10, 15), 'c', 's')
            c.span(29, *side(16, 23), 'c', 's')
        else:
            for y in range(15, 29):
                half = 6 if y < 20 else 7
                c.span(y, 16 - half, 15 + half, 'c')
            c.span(28, 9, 22, 'c', 's')
        c.span(14 + dy, 11, 20, 'g')
        return
    if facing == 'down':
        for y in range(15, 29):
            w = 1 if y < 20 else 2
            c.span(y + dy, 10 - w, 21 + w, 'c', under=True)
        c.span(14 + dy, 11, 20, 'g')
        return
    # right: the cape flows behind (to the left)
    for y, (a, b) in zip(range(14, 29), [(11, 13), (10, 13), (10, 13), (9, 13), (9, 13),
                                         (9, 13), (8, 13), (8, 13), (8, 13), (7, 13),
                                         (7, 13), (7, 12), (7, 12), (7, 12), (7, 12)]):
        if step == 1:
            a += 1
        c.span(y, a, b, 'c', under=True)
    c.span(14, 13, 16, 'g')


def extra_apron(c, facing, step, hands, dy=0, lead_left=True):
    """A leather apron over the chest and thighs (the smith)."""
    if facing == 'down':
        for y in range(17, 26):
            c.span(y + dy, 13, 18, 'p')
        c.span(16 + dy, 14, 17, 'p')
    elif facing == 'right':
        for y in range(16, 26):
            c.span(y, 18, 19, 'p')
        c.span(16, 18, 18, 'p')


def extra_tabard(c, facing, step, hands, dy=0, lead_left=True):
    """A coloured tabard over the chest and belly (the guard), so grey armour does not
    vanish on a grey floor."""
    cols = range(14, 18) if facing in ('down', 'up') else range(14, 17)
    for y in range(15 + dy, 25 + dy):
        for x in cols:
            cell = c.get(x, y)
            if cell and cell[0] in 'tlw':
                c.put(x, y, 'v', cell[1])


def extra_sash(c, facing, step, hands, dy=0, lead_left=True):
    """A coloured stole hanging from the shoulders (the old man), the only colour on his
    grey robe."""
    if facing in ('down', 'up'):
        for x in (13, 18):
            for y in range(15 + dy, 27 + dy):
                cell = c.get(x, y)
                if cell and cell[0] in 'tr':
                    c.put(x, y, 'v', cell[1])
    else:
        for y in range(15, 27):
            cell = c.get(16, y)
            if cell and cell[0] in 'tr':
                c.put(16, y, 'v', cell[1])


def extra_stripes(c, facing, step, hands, dy=0, lead_left=True):
    """Horizontal stripes on the shirt (the pirate)."""
    for y in (14 + dy, 16 + dy, 18 + dy, 20 + dy):
        for x in range(8, 24):
            cell = c.get(x, y)
            if cell and cell[0] in 'ta':
                c.put(x, y, 'v', cell[1])


def shaft(c, x, y0, y1):
    """A one-pixel wooden shaft (spear, staff, cane, handle), upright."""
    for y in range(y0, y1 + 1):
        c.put(x, y, 'u', 'b')


def gem_top(c, x, y):
    """The gem on top of a staff, centred on column x, its lowest pixel on row y."""
    c.stamp({y - 2: '.j.', y - 1: 'jJj', y: '.J.'}, x - 1)


def spear(c, x, y_hand):
    shaft(c, x, 4, 29)
    c.stamp({1: 'q', 2: 'q', 3: 'Q'}, x)
    c.put(x - 1, 3, 'q')
    c.put(x + 1, 3, 'q')


def extra_hammer(c, facing, step, hands, dy=0, lead_left=True):
    """A smith's hammer: over the shoulder seen from the front and back, held out in front
    seen from the side."""
    near, far = hands
    if facing == 'down':
        hx, hy = near
        shaft(c, hx - 1, 10 + dy, hy + 1)
        c.rect(6, 7 + dy, 10, 9 + dy, 'q')
        c.span(10 + dy, 6, 10, 'q', 's')
    elif facing == 'up':
        hy = far[1]
        shaft(c, 22, 10 + dy, hy + 1)
        c.rect(21, 7 + dy, 25, 9 + dy, 'q')
        c.span(10 + dy, 21, 25, 'q', 's')
    else:
        # side view: over his right shoulder, as from the front and from behind. Facing right
        # that is the near shoulder; facing left (the mirrored picture) the far one, so the
        # hammer is drawn behind the body and only its head shows over the shoulder.
        behind = getattr(c, 'mirrored_view', False)
        top = (9, 8 + dy)
        shaft_from, shaft_to = (15, 16 + dy), top
        (x0, y0), (x1, y1) = shaft_from, shaft_to
        for i in range(0, y0 - y1 + 1):
            x = x0 + (x1 - x0) * i // (y0 - y1)
            c.put(x, y0 - i, 'u', 'b', under=behind)
        c.rect(top[0] - 3, top[1] - 2, top[0] + 1, top[1], 'q', under=behind)
        c.span(top[1], top[0] - 3, top[0] + 1, 'q', 's', under=behind)


def extra_shield_spear(c, facing, step, hands, dy=0, lead_left=True):
    """The guard's spear and shield."""
    near, far = hands
    if facing in ('down', 'up'):
        spear(c, 9 if facing == 'down' else 22, near[1])
        if facing == 'down':
            c.rect(8, near[1], 10, near[1] + 1, 'k')
            shield = {15: '.wwww.', 16: 'wffffw', 17: 'wfccfw', 18: 'wccccw', 19: 'wfccfw',
                      20: 'wfccfw', 21: 'wffffw', 22: '.wffw.', 23: '..ww..'}
            c.stamp(shield, 19)
        return
    spear(c, 20, near[1])
    c.rect(19, 19, 21, 20, 'k')
    shield = {14: '.ww.', 15: 'wffw', 16: 'wffw', 17: 'wccw', 18: 'wccw', 19: 'wccw',
              20: 'wffw', 21: 'wffw', 22: '.ww.'}
    c.stamp(shield, 14)


def extra_staff(c, facing, step, hands, dy=0, lead_left=True):
    """A tall staff with a gem on top (the purple wizard): in his hand seen from the front and
    from behind, slung across his back seen from the side.  The side views carry the battle's
    weapon pictures (picture 4 under the wind-up of a dagger or a mace), so the hand they are
    laid over stays empty."""
    near, far = hands
    if facing == 'down':
        hy = far[1]
        shaft(c, 22, 6 + dy, 29 + dy)
        gem_top(c, 22, 5 + dy)
        c.rect(21, hy, 22, hy + 1, 'k')
    elif facing == 'up':
        shaft(c, 9, 6 + dy, 29 + dy)
        gem_top(c, 9, 5 + dy)
    # seen from the side he carries no staff: picture 4, his battle stance, takes the battle's
    # weapon pictures in his hand, and the other side views match it so the staff never flickers


def slung_staff(c, top=(6, 3), foot=(13, 27)):
    """The staff across the back of a figure facing right: the gem over the shoulder behind
    the head, the shaft showing behind the back and hidden by the body and the robe."""
    (x0, y0), (x1, y1) = top, foot
    for y in range(y0, y1 + 1):
        x = x0 + ((y - y0) * (x1 - x0) * 2 + (y1 - y0)) // ((y1 - y0) * 2)
        c.put(x, y, 'u', 'b', under=True)
    c.stamp({y0 - 3: '.j.', y0 - 2: 'jJj', y0 - 1: '.J.'}, x0 - 1, under=True)


def extra_cane(c, facing, step, hands, dy=0, lead_left=True):
    """A short walking stick (the old man)."""
    near, far = hands
    if facing == 'down':
        hy = far[1]
        shaft(c, 22, hy, 29 + dy)
        c.rect(20, hy, 21, hy + 1, 'k')
    elif facing == 'up':
        shaft(c, 9, 21 + dy, 29 + dy)
    else:
        hx, hy = near
        c.put(hx + 1, hy, 'u', 'b')
        shaft(c, hx + 2, hy, 29)
        c.rect(hx, hy, hx + 1, hy + 1, 'k')


def extra_collar(c, facing, step, hands, dy=0, lead_left=True):
    """An ermine collar over the shoulders (the king)."""
    if facing == 'right':
        c.stamp({14: 'ffffff', 15: '.fxff.'}, 13)
    else:
        c.stamp({14 + dy: 'ffffffffff', 15 + dy: '.ffxffxff.'}, 11)


EXTRAS = {'stars': extra_stars, 'cape': extra_cape, 'apron': extra_apron,
          'stripes': extra_stripes, 'hammer': extra_hammer, 'shield': extra_shield_spear,
          'staff': extra_staff, 'cane': extra_cane, 'collar': extra_collar,
          'tabard': extra_tabard, 'sash': extra_sash}

# Things drawn behind the body are drawn first.
BEHIND = ('cape',)


# ---------------------------------------------------------------------------------------------
# Battle poses (picture 9), facing right: the party stands in a column facing the foes.
# Picture 9 is drawn empty-handed: the battle lays the blow of the hand weapon or the drawn bow
# over it, and shows it alone for a bare-handed blow and while a spell strikes.  Every one of
# those pictures holds its grip in front of the chest (columns 13..24 of rows 15..19), so the
# figure stands back, three columns left of the walking pictures (the front foot stays where it
# was), and thrusts the near arm straight out at chest height: the grip laid over it covers the
# fist.  The arm of an archer lies under the arrow of the drawn bow (rows 15..17); the bearded
# wizard thrusts his lower, under the beard.
# ---------------------------------------------------------------------------------------------

POSE_DX = -3  # how far left of the walking pictures the lunging figure stands
FIST_COLUMN = 19  # the right edge of the thrust fist: under every hand weapon's grip


def moved(c, dx):
    """The canvas moved dx columns to the right (left when negative)."""
    out = Canvas()
    for y in range(SIZE):
        for x in range(SIZE):
            if 0 <= x - dx < SIZE:
                out.cells[y][x] = c.cells[y][x - dx]
    return out


def pose_body(c, robe):
    """A lunge towards the right: legs apart."""
    for y in range(14, 23):
        c.span(y, 13, 18, 't')
    c.span(21, 13, 18, 'w')
    if robe:
        widths = [(13, 18), (12, 19), (12, 19), (11, 20), (11, 20), (10, 21), (10, 21)]
        for i, (a, b) in enumerate(widths):
            c.span(22 + i, a, b, 'r')
        c.span(29, 9, 11, 'b')
        c.span(29, 18, 21, 'b')
        return
    c.span(23, 13, 18, 'l')
    for y, (a, b) in zip(range(24, 28), [(12, 14), (11, 13), (10, 12), (9, 11)]):
        c.span(y, a, b, 'l', 'b')
    c.span(28, 8, 11, 'b')
    c.span(29, 8, 12, 'b')
    for y, (a, b) in zip(range(24, 28), [(15, 18), (16, 19), (17, 20), (18, 20)]):
        c.span(y, a, b, 'l')
    c.span(28, 18, 21, 'b')
    c.span(29, 18, 22, 'b')


def near_arm_thrust(c, top, reach):
    """Near arm straight out to the right, two rows from row top, the fist ending on column
    reach.  Where the arm crosses the chest, seams in the cloth's shadow part it from the body."""
    c.span(top - 1, 12, 15, 't', 's')
    c.span(top, 12, reach - 2, 'a', 'h')
    c.span(top + 1, 12, reach - 2, 'a', 'b')
    c.span(top + 2, 11, 15, 't', 's')
    c.rect(reach - 1, top, reach, top + 1, 'k')


def far_arm_back(c):
    """The far arm swung back behind the body for balance."""
    c.put(9, 16, 'a', 's')
    c.put(8, 17, 'a', 's')
    c.put(7, 18, 'a', 's')
    c.rect(6, 19, 7, 20, 'k')


def draw_pose(p):
    """Picture 9 of a class set: a bare-handed lunge to the right."""
    c = Canvas()
    pose_body(c, p.get('body') == 'robe')
    draw_head(c, 'right', p)
    c = moved(c, POSE_DX)
    far_arm_back(c)
    near_arm_thrust(c, p['pose'], FIST_COLUMN)
    return c


# ---------------------------------------------------------------------------------------------
# The people.
# ---------------------------------------------------------------------------------------------

def ramps_for(p):
    r = {'s': SKIN, 'k': SKIN, 'm': ('7', '7', '7'), 'h': BROWN, 'u': WOOD, 'q': METAL,
         'g': GOLD, 'j': ('c', 'c', '4'), 'n': ('f', '7', '8'), 'y': WHITE, 'b': BROWN,
         'w': BROWN, '*': ('e', 'e', 'e'), 'i': ('7', '7', '7'), 'f': ('f', 'f', 'f'),
         'c': RED, 'r': RED, 'p': BROWN, 'v': BLUE, 'o': GREEN, 'z': BLUE}
    r.update(p['ramps'])
    r.setdefault('a', r['t'])
    if 'r' not in p['ramps']:
        r['r'] = r['t']
    r.setdefault('l', DARK)
    return r


PEOPLE = [
    dict(n=1, name='wizard in a starry blue robe', body='robe', hair='short',
         gear=['wizhat'], extras=['stars'],
         ramps={'t': BLUE, 'h': STONE, 'w': GOLD, 'b': BROWN, 'z': BLUE}),
    dict(n=2, name='bald man with a hammer', hair='bald', gear=['ears', 'brows', 'shortbeard'],
         extras=['apron', 'hammer'],
         ramps={'t': STONE, 'l': BROWN, 'p': BROWN, 'w': DARK, 'b': DARK, 'h': DARK,
                'y': DARK}),
    dict(n=3, name='man in purple', body='robe', hair='short', gear=['brows', 'moustache'],
         ramps={'t': PURPLE, 'l': PURPLE, 'h': DARK, 'w': GOLD, 'b': DARK, 'y': DARK}),
    dict(n=4, name='blond man in green', hair='short', extras=['apron'],
         ramps={'t': GREEN, 'l': BROWN, 'h': YELLOW, 'w': BROWN, 'b': BROWN}),
    dict(n=5, name='man in cyan with a jewelled circlet', hair='short', gear=['circlet'],
         pose=16,
         ramps={'t': CYAN, 'l': ('8', '8', '0'), 'h': BROWN, 'w': BROWN, 'b': BROWN}),
    dict(n=6, name='man in dark cyan', hair='fringe', gear=['brows', 'beard'],
         ramps={'t': DARK_CYAN, 'l': DARK_CYAN, 'h': STONE, 'w': DARK, 'b': DARK, 'y': GREY}),
    dict(n=7, name='man in yellow', hair='short', gear=['shortbeard'],
         ramps={'t': YELLOW, 'l': GOLD, 'h': BROWN, 'w': RED, 'b': BROWN, 'y': BROWN}),
    dict(n=8, name='guard with helmet and shield', hair='bald', gear=['helmet'],
         extras=['tabard', 'shield'],
         ramps={'t': STONE, 'a': STONE, 'l': STONE, 'w': RED, 'b': DARK, 'q': METAL, 'v': RED,
                'f': METAL}),
    dict(n=9, name='red-haired man in blue and red', hair='short', gear=['moustache'],
         ramps={'t': BLUE, 'l': RED, 'h': BRIGHT_RED, 'w': RED, 'b': DARK, 'y': BRIGHT_RED}),
    dict(n=10, name='hooded figure in cyan', body='robe', hair='bald', gear=['cowl'],
         ramps={'t': CYAN, 'o': CYAN, 's': SHADED_SKIN, 'w': DARK_CYAN, 'b': DARK}),
    dict(n=11, name='green-haired man in red', body='robe', hair='short',
         ramps={'t': BRIGHT_RED, 'l': RED, 'h': BRIGHT_GREEN, 'w': DARK, 'b': DARK}),
    dict(n=12, name='man with a green hood', hair='short', gear=['hood'], pose=16,
         ramps={'t': ('6', '6', '4'), 'o': GREEN, 'l': GREEN, 'w': BROWN, 'b': BROWN}),
    dict(n=13, name='crowned king with a red cape', body='robe', hair='short',
         gear=['crown'], extras=['cape', 'collar'],
         ramps={'t': BLUE, 'r': BLUE, 'h': BROWN, 'c': RED, 'w': GOLD,
                'b': DARK}),
    dict(n=14, name='white-bearded old man in grey', body='robe', hair='fringe',
         gear=['brows', 'beard'], extras=['sash', 'cane'],
         ramps={'t': STONE, 'h': METAL, 'y': WHITE, 'w': DARK, 'b': DARK, 'v': BLUE}),
    dict(n=15, name='warrior with a horned helmet', hair='short', gear=['horned', 'shortbeard'],
         pose=16,
         ramps={'t': BROWN, 'a': STONE, 'l': STONE, 'h': RED, 'y': RED, 'w': GOLD,
                'b': BROWN}),
    dict(n=16, name='white-bearded wizard in a purple hood', body='robe', hair='bald',
         gear=['hood', 'beard'], extras=['staff'], pose=18,
         ramps={'t': PURPLE, 'o': BRIGHT_PURPLE, 'w': GOLD, 'b': DARK, 'j': CYAN,
                'y': WHITE}),
    dict(n=17, name='blonde woman in cyan', body='robe', hair='long',
         ramps={'t': CYAN, 'h': YELLOW, 'w': DARK_CYAN, 'b': DARK, 'm': ('c', 'c', 'c')}),
    dict(n=18, name='pirate with a red headband', hair='short', gear=['band', 'patch'],
         extras=['stripes'],
         ramps={'t': WHITE, 'v': RED, 'l': BLUE, 'h': DARK, 'r': BRIGHT_RED, 'w': DARK,
                'b': DARK}),
]


def draw_walk(p, facing, step, ready=False):
    mirror = facing == 'left'
    f = 'right' if mirror else facing
    c = Canvas()
    c.mirrored_view = mirror  # drawn facing right, shown mirrored: the near side is his left
    extras = p.get('extras', [])
    robe = p.get('body') == 'robe'
    stride = p['n'] != 8  # the guard never walks: his front pictures keep their shuffle
    # one who walks with a stick leads with the leg on the stick's side, so the hand on the
    # stick swings back (stays up beside the body) rather than across the hip
    lead_right = 'staff' in extras or 'cane' in extras
    dy = STRIDE_BOB if f in ('down', 'up') and step == 0 and stride else 0
    lead_left = (f == 'up') == lead_right  # the viewer's side of the leading foot
    for e in extras:
        if e in BEHIND:
            EXTRAS[e](c, f, step, None, dy, lead_left)
    if f == 'down':
        hands = body_down(c, step, robe, stride=stride, lead_right=lead_right)
    elif f == 'up':
        hands = body_down(c, step, robe, back=True, stride=stride, lead_right=lead_right)
    else:
        hands = body_right(c, step, robe, ready)
    if f == 'up' and 'cape' in extras:
        extra_cape(c, f, step, hands, dy, lead_left)
    draw_head(c, f, p, dy=dy)
    for e in extras:
        if e not in BEHIND:
            EXTRAS[e](c, f, step, hands, dy, lead_left)
    return c.mirrored() if mirror else c


FACINGS = ['down', 'right', 'left', 'up']


def pictures_of(p):
    """[(number, description, canvas)] of one sprite set."""
    out = []
    if p['n'] == 8:
        plan = [('down', 1), ('down', 0), ('right', 1), ('right', 0), ('left', 1),
                ('up', 0), ('up', 1)]
    else:
        plan = [(f, s) for f in FACINGS for s in (1, 0)]
    for i, (f, s) in enumerate(plan, start=1):
        if p.get('pose') and f in ('right', 'left') and s == 0:
            # a class set's step frame 0 seen from the side is its battle stance (picture 4
            # stands in every battle); frame 1 is then the stride, so a walk still steps
            out.append((i, 'set %d %s, facing %s, step frame 0, standing ready' % (p['n'], p['name'], f),
                        draw_walk(p, f, 1, ready=True)))
            continue
        if p.get('pose') and f in ('right', 'left'):
            out.append((i, 'set %d %s, facing %s, step frame 1, striding' % (p['n'], p['name'], f),
                        draw_walk(p, f, 0)))
            continue
        out.append((i, 'set %d %s, facing %s, step frame %d' % (p['n'], p['name'], f, s),
                    draw_walk(p, f, s)))
    if p.get('pose'):
        what = 'striking or casting bare-handed'
        out.append((9, 'set %d %s, battle pose %s, facing right' % (p['n'], p['name'], what),
                    draw_pose(p)))
    return out


def build():
    """[(set, number, description, rows)] of every picture of list 1."""
    result = []
    for p in PEOPLE:
        ramps = ramps_for(p)
        for num, desc, canvas in pictures_of(p):
            rows, pockets = fill_pockets(colourize(canvas, ramps))
            if len(pockets) > 3:
                print('set %d picture %d: %d background pixels closed in' % (p['n'], num, len(pockets)))
            result.append((p['n'], num, desc, rows))
    return result


def fill_pockets(rows):
    """Closes tiny pockets of background caught inside a silhouette (between a handle and an
    arm, say) with black: at 1x they read as outline, not as ground showing through."""
    grid = [list(r) for r in rows]
    seen = set()
    stack = [(x, y) for x in range(SIZE) for y in (0, SIZE - 1)] + \
            [(x, y) for y in range(SIZE) for x in (0, SIZE - 1)]
    while stack:
        x, y = stack.pop()
        if (x, y) in seen or not (0 <= x < SIZE and 0 <= y < SIZE) or grid[y][x] != MASK:
            continue
        seen.add((x, y))
        stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    pockets = [(x, y) for y in range(SIZE) for x in range(SIZE)
               if grid[y][x] == MASK and (x, y) not in seen]
    # group the pockets; only small ones are closed, larger ones are real gaps (a bow string)
    pocket_set, closed = set(pockets), []
    while pocket_set:
        group, todo = [], [pocket_set.pop()]
        while todo:
            x, y = todo.pop()
            group.append((x, y))
            for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if q in pocket_set:
                    pocket_set.remove(q)
                    todo.append(q)
        if len(group) <= 3:
            closed += group
    for x, y in closed:
        grid[y][x] = '0'
    return [''.join(r) for r in grid], closed


def check(pics):
    for s, num, desc, rows in pics:
        assert len(rows) == SIZE and all(len(r) == SIZE for r in rows), (s, num)
        assert all(ch in '0123456789abcdef' for r in rows for ch in r), (s, num)


def write_text(pics, path):
    lines = ['# Picture list 1: the walking sprites of people, eighteen sprite sets.',
             '# Pictures 1, 2 face down; 3, 4 right; 5, 6 left; 7, 8 up (step frame 1, then 0).',
             '# Sets 5, 12, 15 and 16 add picture 9, the battle pose; set 8 (the guard) has seven.',
             '# Written by tools/art/people.py; edit the generator, not this file.', '']
    for s, num, desc, rows in pics:
        lines.append('@picture L1.%d %d 32x32 %s' % (s, num, desc))
        lines.extend(rows)
        lines.append('')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


# ---------------------------------------------------------------------------------------------
# Previews.
# ---------------------------------------------------------------------------------------------

def write_png(path, width, height, rgb_rows):
    raw = b''.join(b'\x00' + bytes(v for px in row for v in px) for row in rgb_rows)

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + \
            struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def contact_sheet(pics, path, scale, backgrounds=((0, 0, 128), (0, 128, 0), (128, 128, 128)),
                  cols=9):
    """One row per sprite set, nine columns, repeated over each background colour."""
    cell = SIZE + 2
    sets = sorted({s for s, _, _, _ in pics})
    band_w = cols * cell + 4
    w = band_w * len(backgrounds)
    h = len(sets) * cell
    img = [[(40, 40, 40)] * w for _ in range(h)]
    for bi, bg in enumerate(backgrounds):
        for s, num, desc, rows in pics:
            ox = bi * band_w + (num - 1) * cell + 1
            oy = sets.index(s) * cell + 1
            for y in range(SIZE):
                for x in range(SIZE):
                    d = rows[y][x]
                    img[oy + y][ox + x] = bg if d == MASK else PALETTE[int(d, 16)]
    if scale > 1:
        img = [[px for px in row for _ in range(scale)] for row in img for _ in range(scale)]
    write_png(path, w * scale, h * scale, img)


def read_list(path):
    """{(list, number): rows} of a picture file in the assets format."""
    out, key, rows, h = {}, None, [], 0
    with open(path, encoding='utf-8') as f:
        for ln in f:
            ln = ln.strip()
            if not ln or ln.startswith('#'):
                continue
            if ln.startswith('@picture'):
                parts = ln.split()
                key, rows = (parts[1], int(parts[2])), []
                h = int(parts[3].split('x')[1])
                continue
            rows.append(ln)
            if len(rows) == h:
                out[key] = rows
    return out


def overlay(under, over):
    """The battle's composition: over laid on under, the mask colour of over transparent."""
    return [''.join(o if o != MASK else u for u, o in zip(ur, orow))
            for ur, orow in zip(under, over)]


# The battle shows picture 9 alone (an empty hand striking, a spell's effect) and with the
# blows of the hand weapons (the second blow picture: sword, dagger, staff, mace), the drawn
# bow and the casting pictures laid over it; picture 4 carries the wind-up and the released bow.
BATTLE_OVER_9 = (0, 12, 16, 28, 37, 17, 29, 31, 57)
BATTLE_OVER_4 = (0, 11, 15, 27, 36, 18, 29, 31, 57)


def battle_sheet(pics, repo, path, pose, overs, scale=4):
    """Each class set on the plain grass, one row per set: the pose alone and with each of
    the pictures the battle lays over it."""
    ground = read_list(os.path.join(repo, 'assets', 'list2.txt'))[('L2', 9)]
    small = read_list(os.path.join(repo, 'assets', 'list3_objects.txt'))
    by_key = {(s, num): rows for s, num, _, rows in pics}
    sets = sorted({s for s, num, _, _ in pics if num == 9})
    cell = SIZE + 2
    w, h = len(overs) * cell, len(sets) * cell
    img = [[(40, 40, 40)] * w for _ in range(h)]
    for row, s in enumerate(sets):
        for col, n in enumerate(overs):
            pic = overlay(ground, by_key[(s, pose)])
            if n:
                pic = overlay(pic, small[('L3', n)])
            for y in range(SIZE):
                for x in range(SIZE):
                    img[row * cell + 1 + y][col * cell + 1 + x] = PALETTE[int(pic[y][x], 16)]
    img = [[px for px in r for _ in range(scale)] for r in img for _ in range(scale)]
    write_png(path, w * scale, h * scale, img)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    pics = build()
    check(pics)
    write_text(pics, os.path.join(repo, 'assets', 'list1.txt'))
    if '--preview' in argv:
        d = argv[argv.index('--preview') + 1]
        contact_sheet(pics, os.path.join(d, 'people_1x.png'), 1)
        contact_sheet(pics, os.path.join(d, 'people_3x.png'), 3, backgrounds=((0, 0, 128),))
        for part in range(3):
            sub = [q for q in pics if part * 6 < q[0] <= part * 6 + 6]
            contact_sheet(sub, os.path.join(d, 'people_4x_%d.png' % (part + 1)), 4,
                          backgrounds=((0, 0, 128),))
    if '--battle' in argv:
        d = argv[argv.index('--battle') + 1]
        battle_sheet(pics, repo, os.path.join(d, 'people_battle_9.png'), 9, BATTLE_OVER_9)
        battle_sheet(pics, repo, os.path.join(d, 'people_battle_4.png'), 4, BATTLE_OVER_4)
    if '--zoom' in argv:
        d = argv[argv.index('--zoom') + 2] if len(argv) > argv.index('--zoom') + 2 else '/tmp'
        n = int(argv[argv.index('--zoom') + 1])
        # two rows of five at 6x: each picture seen as a magnified cell
        sub = [(1 + (num - 1) // 5, 1 + (num - 1) % 5, desc, rows)
               for s, num, desc, rows in pics if s == n]
        contact_sheet(sub, os.path.join(d, 'people_set_%d.png' % n), 6,
                      backgrounds=((0, 0, 128),), cols=5)
    print('wrote %d pictures' % len(pics))


if __name__ == '__main__':
    main(sys.argv[1:])
