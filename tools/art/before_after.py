#!/usr/bin/env python3
"""A before/after sheet of every picture that differs between a git revision and the working
tree's assets/*.txt: each changed picture drawn at its size, the old one on the left, the new
one on the right, under its list and number; the startup recolourings of changed sources are
shown as well (they change with their source).

    python3 tools/art/before_after.py REVISION OUT.png [--since OTHER] [--lists L1,L2] [--scale N]

With --lists, only the pictures of those lists are shown (L1 takes in every sprite set; L3:13
names one picture). With --since, only the pictures that also differ from revision OTHER are shown (the work of
one branch after another branch's pictures were merged into it: OTHER is the merged revision).
The mask colour shows as the dark blue it is, as on the contact sheets.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import monsters_px as px  # noqa: E402
import monsters_preview  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))


def assets_at(revision):
    """Every picture of assets/*.txt as the revision holds them."""
    try:
        names = subprocess.run(['git', '-C', ROOT, 'ls-tree', '--name-only', revision, 'assets/'],
                               check=True, capture_output=True, text=True).stdout.split()
    except subprocess.CalledProcessError as e:
        raise px.ArtError('git cannot list assets/ at %s: %s' % (revision, e.stderr.strip()))
    pics = {}
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            if not name.endswith('.txt'):
                continue
            text = subprocess.run(['git', '-C', ROOT, 'show', '%s:%s' % (revision, name)],
                                  check=True, capture_output=True).stdout
            path = os.path.join(tmp, os.path.basename(name))
            with open(path, 'wb') as f:
                f.write(text)
            pics.update(px.read_assets(path))
    return pics


def assets_now():
    pics = {}
    for name in sorted(os.listdir(os.path.join(ROOT, 'assets'))):
        if name.endswith('.txt'):
            pics.update(px.read_assets(os.path.join(ROOT, 'assets', name)))
    return pics


def with_recolourings(pics):
    out = dict(pics)
    for lst, src, a, b, new in monsters_preview.RECOLOURS:
        if (lst, src) in out:
            out[(lst, new)] = monsters_preview.recolour(out[(lst, src)], a, b)
    return out


def order(key):
    lst, n = key
    return (lst, n)


def main():
    args = sys.argv[1:]
    since, scale, lists = None, 2, None
    try:
        while len(args) > 2:
            flag, value = args[-2], args[-1]
            if flag == '--since':
                since = value
            elif flag == '--scale':
                scale = int(value)
            elif flag == '--lists':
                lists = set(value.split(','))
            else:
                raise ValueError(flag)
            args = args[:-2]
    except ValueError:
        raise SystemExit(__doc__)
    if len(args) != 2 or scale < 1:
        raise SystemExit(__doc__)
    revision, out = args
    before, after = with_recolourings(assets_at(revision)), with_recolourings(assets_now())
    other = with_recolourings(assets_at(since)) if since else None
    changed = sorted((k for k in after if k in before and before[k] != after[k]
                      and (other is None or other.get(k) != after[k])
                      and (lists is None or k[0].split('.')[0] in lists or '%s:%d' % k in lists)),
                     key=order)
    added = sorted((k for k in after if k not in before), key=order)
    if added:
        raise px.ArtError('pictures new since %s (not a redraw): %s' % (revision, added))
    if not changed:
        raise px.ArtError('no picture differs from %s' % revision)
    # one row per size class, as many pairs across as fit in about 900 pixels
    rows = []
    for size in sorted({(len(after[k][0]), len(after[k])) for k in changed}):
        keys = [k for k in changed if (len(after[k][0]), len(after[k])) == size]
        w, h = size
        across = max(1, 900 // (2 * w + 16))
        for i in range(0, len(keys), across):
            rows.append((size, keys[i:i + across]))
    width = max(len(keys) * (2 * s[0] + 16) for s, keys in rows) + 8
    height = sum(s[1] + 14 for s, _ in rows) + 8
    sheet = px.Sheet(width, height, (60, 60, 60))
    y = 4
    for (w, h), keys in rows:
        for i, key in enumerate(keys):
            x = 4 + i * (2 * w + 16)
            sheet.blit(before[key], x, y)
            sheet.blit(after[key], x + w + 2, y)
            sheet.text('%s %d' % key, x, y + h + 3, (230, 230, 230))
        y += h + 14
    sheet.save(out, scale)
    print('%s: %d pictures, before (%s) on the left, after on the right' % (out, len(changed), revision))
    for key in changed:
        print('  %s %d' % key)


if __name__ == '__main__':
    main()
