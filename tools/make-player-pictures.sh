#!/usr/bin/env bash
# Writes the seven other facings of Tansy from assets/pictures/player8.svg
# (the mouse drawn facing up), turning the drawing in 45-degree steps.
# Directions follow the numeric keypad: 8 up, 9 up-right, 6 right,
# 3 down-right, 2 down, 1 down-left, 4 left, 7 up-left.
# player5.svg (at rest, facing the viewer) is drawn on its own.
#
# Usage: tools/make-player-pictures.sh   (after editing player8.svg)

set -euo pipefail

dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../assets/pictures" && pwd)"
src="$dir/player8.svg"

declare -A angle=([9]=45 [6]=90 [3]=135 [2]=180 [1]=225 [4]=270 [7]=315)
declare -A name=([9]="up-right" [6]="right" [3]="down-right" [2]="down"
                 [1]="down-left" [4]="left" [7]="up-left")

grep -q 'transform="rotate(0 16 16)"' "$src" || {
    echo "make-player-pictures: player8.svg must hold rotate(0 16 16)" >&2
    exit 1
}

for d in 9 6 3 2 1 4 7; do
    sed -e "s/transform=\"rotate(0 16 16)\"/transform=\"rotate(${angle[$d]} 16 16)\"/" \
        -e "s/facing up (keypad 8)/facing ${name[$d]} (keypad $d)/" \
        "$src" > "$dir/player$d.svg"
    echo "player$d.svg: ${name[$d]}, rotate ${angle[$d]}"
done
