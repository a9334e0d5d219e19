#!/usr/bin/env bash
# Renders every area 0..36 with `velmora-tool render-area` (all flags 0, no companions: a new
# quest) and keeps the part of the grid that the area uses, at half size (the open world at a
# quarter), as OUT_DIR/area_N.png.
#   tools/make-area-maps.sh [OUT_DIR]      (default: docs/maps in the source tree)
# Builds velmora-tool in $VELMORA_BUILD_DIR (default: build/ in the source tree) through
# scripts/setup, which installs what the build needs and ImageMagick (`convert` crops and
# scales). docs/pictures.md lists every picture regenerator of the tree.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_BUILD_DIR:-$ROOT/build}"
fail() { echo "velmora area maps: $*" >&2; exit 1; }
if [ $# -gt 1 ]; then echo "usage: $0 [OUT_DIR]" >&2; exit 2; fi
if [ -f "${1:-}/CMakeCache.txt" ]; then
  echo "velmora area maps: $1 is a build directory; name it with VELMORA_BUILD_DIR=$1" >&2
  exit 2
fi
OUT="${1:-$ROOT/docs/maps}"
mkdir -p "$OUT"
VELMORA_EXTRA_PACKAGES="imagemagick" VELMORA_BUILD_DIR="$BUILD" "$ROOT/scripts/setup" velmora-tool >/dev/null
command -v convert >/dev/null 2>&1 || fail "ImageMagick's convert is missing: apt-get install imagemagick"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# area  first column  first row  last column  last row  scale
while read -r n c0 r0 c1 r1 scale; do
  [ -n "$n" ] || continue
  "$BUILD/velmora-tool" render-area "$n" "$tmp/full.png" > /dev/null || fail "render-area $n failed"
  w=$(( (c1 - c0 + 1) * 32 )); h=$(( (r1 - r0 + 1) * 32 ))
  # Without the date chunks, the same areas give the same bytes.
  convert "$tmp/full.png" -crop "${w}x${h}+$((c0 * 32))+$((r0 * 32))" +repage -resize "$scale" \
          -define png:exclude-chunks=date,time "$OUT/area_$n.png" ||
    fail "convert could not crop area $n"
  echo "area $n -> $OUT/area_$n.png"
done <<'AREAS'
0 75 38 125 102 50%
1 0 0 125 110 25%
2 90 42 110 62 50%
3 72 38 123 102 50%
4 92 44 108 56 50%
5 92 44 108 56 50%
6 95 130 170 185 50%
7 52 60 140 102 50%
8 92 44 108 56 50%
9 96 90 128 118 50%
10 96 95 110 105 50%
11 96 95 110 105 50%
12 78 58 122 104 50%
13 64 50 126 102 50%
14 92 44 108 56 50%
15 58 15 142 102 50%
16 92 44 108 56 50%
17 58 15 142 77 50%
18 92 44 108 56 50%
19 58 15 142 102 50%
20 92 44 108 56 50%
21 90 88 110 104 50%
22 92 44 108 56 50%
23 68 40 132 102 50%
24 70 62 125 110 50%
25 88 72 137 108 50%
26 72 60 130 104 50%
27 64 15 136 60 50%
28 64 15 136 60 50%
29 96 74 134 112 50%
30 96 90 112 108 50%
31 96 96 118 106 50%
32 96 92 114 108 50%
33 86 38 114 64 50%
34 96 90 112 108 50%
35 96 78 120 106 50%
36 96 90 112 108 50%
AREAS
