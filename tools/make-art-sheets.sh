#!/bin/sh
# Renders a contact sheet of every picture list into docs/art/ with the game's own embedded
# pictures:  tools/make-art-sheets.sh BUILD_DIR
# (BUILD_DIR is a configured build of this tree; velmora-tool is built first.)
set -eu
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target velmora-tool
mkdir -p "$root/docs/art"
for list in L1 L2 L3 L5 L6 misc; do
  "$build/velmora-tool" sheet "$list" "$root/docs/art/$list.png"
  echo "docs/art/$list.png"
done
