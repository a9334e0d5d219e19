#!/usr/bin/env bash
# Renders a contact sheet of every picture list with the game's own embedded pictures, as
# OUT_DIR/LIST.png for L1 L2 L3 L5 L6 and misc.
#   tools/make-art-sheets.sh [OUT_DIR]     (default: docs/art in the source tree)
# Builds velmora-tool in $VELMORA_BUILD_DIR (default: build/ in the source tree) through
# scripts/setup, which installs what the build needs. docs/pictures.md lists every picture
# regenerator of the tree.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELMORA_BUILD_DIR:-$ROOT/build}"
fail() { echo "velmora art sheets: $*" >&2; exit 1; }
if [ $# -gt 1 ]; then echo "usage: $0 [OUT_DIR]" >&2; exit 2; fi
if [ -f "${1:-}/CMakeCache.txt" ]; then
  echo "velmora art sheets: $1 is a build directory; name it with VELMORA_BUILD_DIR=$1" >&2
  exit 2
fi
OUT="${1:-$ROOT/docs/art}"
mkdir -p "$OUT"
VELMORA_BUILD_DIR="$BUILD" "$ROOT/scripts/setup" velmora-tool >/dev/null
for list in L1 L2 L3 L5 L6 misc; do
  "$BUILD/velmora-tool" sheet "$list" "$OUT/$list.png" || fail "velmora-tool sheet $list failed"
  [ -s "$OUT/$list.png" ] || fail "velmora-tool sheet $list wrote no picture"
  echo "$OUT/$list.png"
done
