#!/usr/bin/env python3
"""How much of the main window Orca reads again when the focus comes back to
it from one of the game's boxes, from Orca's debug log
(tools/orca-session.sh -o FILE).

Each return begins where Orca speaks the frame ("Ombrix frame."); the first
one, at start-up, is left out. Orca's own phrases that follow it, the map
table's name and size, belong to the return, until Orca interrupts its
speech ("Interrupting presentation": a key, a new point of regard) or says
something else. Every phrase is synthesised with espeak-ng at 176 words a
minute and timed with sox, like tools/speech-seconds.sh; a return is heard
for as long as its phrases last, or, when Orca cut them, until the cut if
that came first.

  tools/orca-box-returns.py orca.log

prints one line per return (seconds heard, seconds of its phrases, whether
it was cut, the phrases) and then the count, the median and the longest.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

STAMP = r"^(\d\d):(\d\d):(\d\d\.\d+) - "
SPOKEN = re.compile(STAMP + r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\S+)?\s*[\[{]")
INTERRUPT = re.compile(STAMP + r"DEFAULT: Interrupting presentation")
FRAME = re.compile(r"^.+ frame\.$")
OWN = re.compile(r"^(.+ frame|Map|table with \d+ rows \d+ columns)\.$")


def seconds(m):
    return int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))


def returns(lines):
    """(start, cut time or None, [phrases]) for each time the frame is read."""
    found, current = [], None
    for line in lines:
        m = SPOKEN.match(line)
        if m:
            text = m.group(4)
            if FRAME.match(text):
                if current:
                    found.append(current)
                current = [seconds(m), None, [text]]
            elif current and OWN.match(text):
                current[2].append(text)
            elif current:
                found.append(current)
                current = None
            continue
        m = INTERRUPT.match(line)
        if m and current:
            current[1] = seconds(m)
            found.append(current)
            current = None
    if current:
        found.append(current)
    return found[1:]


_timed = {}


def duration(text, tmp):
    if text not in _timed:
        wav = os.path.join(tmp, "a.wav")
        subprocess.run(["espeak-ng", "-s", "176", "-w", wav, "--", text], check=True)
        _timed[text] = float(subprocess.run(["soxi", "-D", wav], check=True, capture_output=True, text=True).stdout)
    return _timed[text]


def main(path):
    with open(path, errors="replace") as log:
        found = returns(log)
    heard, full = [], []
    with tempfile.TemporaryDirectory() as tmp:
        for start, cut, phrases in found:
            length = sum(duration(p, tmp) for p in phrases)
            h = min(length, cut - start) if cut is not None else length
            heard.append(h)
            full.append(length)
            print("%.2f s heard of %.2f s%s: %s" % (h, length, ", cut" if cut is not None else "", " ".join(phrases)))
    if not found:
        print("no return to the main window")
        return
    cut = sum(1 for r in found if r[1] is not None)
    print("%d returns, %d cut: heard median %.2f s, longest %.2f s; phrases median %.2f s, longest %.2f s"
          % (len(found), cut, statistics.median(heard), max(heard), statistics.median(full), max(full)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
