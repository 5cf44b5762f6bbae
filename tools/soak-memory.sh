#!/bin/bash
# Plays one game process for a long time with generated key presses and
# samples its resident memory once a minute.
#   tools/soak-memory.sh BINARY WORKDIR [MINUTES] [DISPLAY]
# The game runs in WORKDIR (its options, lists and log land there) on a
# private Xvfb server under icewm. Keys: moves on the number keys, with
# Return between them, which answers every message box (OK, and Yes to
# "Play again?") and takes a webmaster name to Done. Samples go to
# WORKDIR/rss.txt as "minute VmRSS-kB keys". The X server and the window
# manager run as private copies in WORKDIR, so that nothing that ends
# processes by the usual names ends this run.
set -u
binary=$(readlink -f "$1")
work=$(readlink -f "$2")
minutes=${3:-60}
disp=${4:-:97}
mkdir -p "$work"
cd "$work" || exit 1
cp "$(command -v Xvfb)" ./soak-xserver
cp "$(command -v icewm)" ./soak-wm
./soak-xserver "$disp" -screen 0 1280x1024x24 -nolisten tcp >xvfb.log 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$disp ./soak-wm >icewm.log 2>&1 &
wm=$!
sleep 1
DISPLAY=$disp "$binary" >game.log 2>&1 &
game=$!
sleep 3
end=$(( $(date +%s) + minutes * 60 ))
start=$(date +%s)
next=$start
keys=0
minute=0
: >rss.txt
moves=(1 2 3 4 6 7 8 9)
while [ "$(date +%s)" -lt "$end" ] && kill -0 "$game" 2>/dev/null; do
  now=$(date +%s)
  if [ "$now" -ge "$next" ]; then
    echo "$minute $(awk '/^VmRSS/ {print $2}' /proc/$game/status) $keys" >>rss.txt
    minute=$((minute + 1))
    next=$((start + minute * 60))
  fi
  DISPLAY=$disp xdotool key --delay 15 "${moves[RANDOM % 8]}" "${moves[RANDOM % 8]}" "${moves[RANDOM % 8]}" Return
  keys=$((keys + 4))
done
echo "$minute $(awk '/^VmRSS/ {print $2}' /proc/$game/status 2>/dev/null) $keys end" >>rss.txt
kill "$game" 2>/dev/null
sleep 1
kill "$wm" "$xvfb" 2>/dev/null
wait 2>/dev/null
