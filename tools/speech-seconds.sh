#!/bin/bash
# How long the game's spoken texts take to hear: each line of a log written
# by speech_player (SPEECH_PLAYER_LOG, "kind<TAB>text") is synthesised with
# espeak-ng at 176 words a minute and measured with sox; prints the median
# and the longest time per kind. At most SAMPLE lines per kind (default 400),
# taken evenly through the log.
#   tools/speech-seconds.sh LOG [SAMPLE]
set -eu
log=$1
sample=${2:-400}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for kind in $(cut -f1 "$log" | sort -u); do
    grep -P "^\Q$kind\E\t" "$log" | cut -f2- > "$tmp/lines"
    n=$(wc -l < "$tmp/lines")
    step=$(( n > sample ? n / sample : 1 ))
    awk -v s="$step" 'NR % s == 0' "$tmp/lines" > "$tmp/picked"
    : > "$tmp/secs"
    while IFS= read -r text; do
        espeak-ng -s 176 -w "$tmp/a.wav" -- "$text"
        soxi -D "$tmp/a.wav" >> "$tmp/secs"
    done < "$tmp/picked"
    sort -g "$tmp/secs" | awk -v k="$kind" -v n="$n" '{v[NR]=$1} END {
        m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2;
        printf "%-9s %6d lines, %4d measured: median %.2f s, longest %.2f s\n", k, n, NR, m, v[NR] }'
done
