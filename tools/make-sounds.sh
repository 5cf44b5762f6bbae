#!/usr/bin/env bash
# Regenerates every sound of Ombrix into assets/sounds/.
#
# The computer voice is espeak-ng with a few sox effects (band limit, a light
# flanger and a short echo) so that it sounds like a terminal talking; the
# effects (chime, query blip, link zap, alert buzz) are synthesised by sox.
# Everything is trimmed of leading silence, brought to a similar loudness and
# encoded by lame as mono MP3 at 44100 Hz, 64 kbit/s.
#
# Needs: espeak-ng, sox, lame (Debian: apt-get install espeak-ng sox lame).
# Usage: tools/make-sounds.sh [output-folder]   (default: assets/sounds)

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../assets/sounds}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

for tool in espeak-ng sox lame; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make-sounds: '$tool' is missing (apt-get install espeak-ng sox lame)" >&2
        exit 1
    fi
done

# Repeatable runs: sox's noise sources (pluck, dither) use fixed seeds.
sox() { command sox -R "$@"; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

RATE=44100
VOICE="en-us+m3"   # espeak-ng voice and variant
SPEED=150          # words per minute
PITCH=38           # 0-99

# Loudness targets in dBFS: RMS level, and the highest peak allowed.
RMS=-18
PEAK=-1.5

# finish IN.wav OUT.mp3 : trim leading/trailing silence, level, encode.
finish() {
    local in="$1" name="$2" tmp="$work/finish.wav" g
    # silence 1 ...: drop everything before the sound starts;
    # reverse/silence/reverse: drop trailing silence as well.
    sox "$in" -r "$RATE" -c 1 -b 32 "$work/trim.wav" \
        silence 1 0.005 0.3% reverse silence 1 0.02 0.1% reverse
    # Loudness: bring the RMS level to $RMS dBFS, but never let the peak
    # rise above $PEAK dBFS (square-wave effects are dense, speech is not).
    g=$(sox "$work/trim.wav" -n stats 2>&1 | awk -v t="$RMS" -v p="$PEAK" '
        /^Pk lev dB/  { pk = $NF }
        /^RMS lev dB/ { rms = $NF }
        END { g = t - rms; if (pk + g > p) g = p - pk; printf "%.2f", g }')
    sox "$work/trim.wav" -b 16 "$tmp" fade t 0.004 0 0.03 gain "$g"
    lame --quiet --noreplaygain -m m -b 64 -q 2 --resample 44.1 \
        "$tmp" "$out/$name"
}

# speak TEXT FILE.mp3 [TEMPO] : the computer voice.
speak() {
    local text="$1" name="$2" tempo="${3:-1.0}"
    local raw="$work/raw.wav" fx="$work/voice.wav"
    espeak-ng -v "$VOICE" -s "$SPEED" -p "$PITCH" -a 160 -g 2 -w "$raw" "$text"
    # Computer colouring: telephone-ish band, a quick metallic flanger,
    # a short slap echo, then a gentle compressor so quiet syllables carry.
    sox "$raw" -r "$RATE" "$fx" gain -8 \
        silence 1 0.005 0.3% \
        tempo -s "$tempo" \
        highpass 140 lowpass 6500 \
        flanger 0 1.5 0 60 1.2 sine 50 lin \
        pad 0 0.08 echo 0.85 0.7 28 0.22 \
        compand 0.005,0.12 -70,-70,-40,-24,-20,-12,0,-6 -4 -60 0.01
    finish "$fx" "$name"
}

# --- the computer voice ------------------------------------------------------
speak "Program start."        "comp-program start.mp3"
speak "Abort game?"           "comp-abort game.mp3"
speak "Option changed."       "comp-option change.mp3"
speak "Connection lost."      "comp-dead.mp3"
speak "Game over."            "comp-game over.mp3"
speak "New game?"             "comp-new game.mp3"
speak "Site complete."        "comp-level complete.mp3"
speak "Extra reconnect!"      "comp-extra life.mp3"
speak "New webmaster!"        "comp-webmaster qualify.mp3"
speak "Save debug log?"       "comp-save debug log.mp3"
speak "Goodbye."              "comp-goodbye.mp3"

# --- effects -------------------------------------------------------------------

# Bonus chime: a rising C major arpeggio of plucked bell tones that ring into
# each other, topped by a soft sparkle, with a little room.
chime() {
    local f="$work/chime" i=0 d parts=()
    # C6 E6 G6 C7, each a plucked tone with a quieter octave above it.
    for hz in 1046.5 1318.5 1568.0 2093.0; do
        d=$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.075 }')
        sox -n -r "$RATE" "$f-$i.wav" \
            synth 0.45 pluck "$hz" sine "$(awk -v f="$hz" 'BEGIN { print 2 * f }')" \
            remix 1v0.5,2v0.15 highpass 200 fade l 0 0.45 0.43 pad "$d" 0
        parts+=("$f-$i.wav")
        i=$((i + 1))
    done
    sox -n -r "$RATE" -c 1 "$f-spark.wav" \
        synth 0.25 sine 4186 fade q 0.002 0.25 0.24 vol 0.1 pad 0.28 0
    parts+=("$f-spark.wav")
    sox -m "${parts[@]}" "$f.wav" pad 0 0.3 reverb 30 50 40
    finish "$f.wav" "jad0025a3.mp3"
}

# Query blip: two short soft-square tones, the second higher, like a terminal
# asking a question.
blip() {
    local f="$work/blip"
    sox -n -r "$RATE" -c 1 "$f-1.wav" synth 0.085 square 740 vol 0.5 \
        lowpass 3500 fade q 0.004 0.085 0.02
    sox -n -r "$RATE" -c 1 "$f-gap.wav" trim 0 0.035
    sox -n -r "$RATE" -c 1 "$f-2.wav" synth 0.13 square 1109 vol 0.5 \
        lowpass 3500 fade q 0.004 0.13 0.06
    sox "$f-1.wav" "$f-gap.wav" "$f-2.wav" "$f.wav" echo 0.8 0.6 45 0.2
    finish "$f.wav" "question2.mp3"
}

# Link zap: a fast exponential sweep from a low hum up to a whistle (three
# harmonics swept together, so nothing folds back), with a fluttering
# tremolo, a thin falling sweep under its end, a phaser and a short echo.
zap() {
    local f="$work/zap"
    sox -n -r "$RATE" "$f-up.wav" \
        synth 0.32 sine 150:3000 sine 300:6000 sine 450:9000 \
        remix 1v0.5,2v0.25,3v0.12 tremolo 38 60 fade q 0.005 0.32 0.08
    sox -n -r "$RATE" -c 1 "$f-down.wav" synth 0.22 sine 2400:300 \
        fade q 0.01 0.22 0.15 vol 0.3 pad 0.12 0
    sox -m "$f-up.wav" "$f-down.wav" "$f.wav" \
        phaser 0.8 0.74 3 0.4 2 -t pad 0 0.1 echo 0.8 0.5 60 0.25
    finish "$f.wav" "ammopu3.mp3"
}

# Alert buzz: two quick falling buzzer beeps for a refused command or an error.
buzz() {
    local f="$work/buzz"
    sox -n -r "$RATE" -c 1 "$f-1.wav" synth 0.11 square 415 square 419 \
        remix - vol 0.5 lowpass 2800 fade q 0.004 0.11 0.02
    sox -n -r "$RATE" -c 1 "$f-gap.wav" trim 0 0.04
    sox -n -r "$RATE" -c 1 "$f-2.wav" synth 0.17 square 311 square 314 \
        remix - vol 0.5 lowpass 2800 fade q 0.004 0.17 0.05
    sox "$f-1.wav" "$f-gap.wav" "$f-2.wav" "$f.wav"
    finish "$f.wav" "powerup2.mp3"
}

chime
blip
zap
buzz

# --- check -----------------------------------------------------------------------
# Decode every file again and print its duration and size.
if [[ "$out" == "$(cd "$here/../assets/sounds" 2>/dev/null && pwd)" ]]; then
    "$here/check-assets.sh"
fi
