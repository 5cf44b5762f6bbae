#!/usr/bin/env python3
"""What the game said through Orca, by the key that asked for it.

Reads Orca's debug log (tools/orca-session.sh -o FILE) and prints one line
"kind<TAB>text" for each announcement Orca spoke (a notification of the
game's), the kind named by the last key pressed before it:

  turn      a move (the digits 1-4 and 6-9, on the keypad or the main keyboard)
  pause     5, wait 0, link +
  F7, Shift+F7, F8, F9, F10, Shift+F8, F12, Shift+F12, review (the arrows,
  Home, End, Page Up, Page Down)
  other     any other key (F2, a menu)

The keys that close a box (Return, Enter, space, Escape) name no kind: the
turn's announcement after a box that opened inside it keeps the kind of the
key that began the turn.
An announcement Orca found emptied (a later one took its place before Orca
came to it) is not spoken and not listed. The lines are what
tools/speech-seconds.sh times:

  tools/orca-speech-kinds.py orca.log > spoken.tsv
  tools/speech-seconds.sh spoken.tsv
"""
import re
import sys

MOVES = set("12346789")
REVIEW = {"Up", "Down", "Left", "Right", "Home", "End", "Page_Up", "Page_Down", "Prior", "Next"}
BOX_KEYS = {"Return", "KP_Enter", "space", "Escape"}
SHIFT = 1  # AT-SPI's shift modifier bit


def kind_of(keysym, modifiers):
    name = keysym[3:] if keysym.startswith("KP_") else keysym
    shifted = modifiers & SHIFT
    if name in MOVES:
        return "turn"
    if name in {"5", "0", "Add", "plus"}:
        return "pause"
    if re.fullmatch(r"F\d+", name):
        return ("Shift+" if shifted else "") + name
    if name in REVIEW:
        return "review"
    return "other"


def main(path):
    key = "other"
    pending = False  # a notification's event is being presented
    block = None
    with open(path, errors="replace") as log:
        for line in log:
            if "type=ATSPI_KEY_PRESSED_EVENT" in line:
                block = {}
                continue
            if block is not None:
                m = re.search(r"(modifiers|keyval_name)=\(?([^)\s]*)\)?", line)
                if m:
                    block[m.group(1)] = m.group(2)
                if "keyval_name" in block and "modifiers" in block:
                    keysym = block["keyval_name"]
                    if not keysym.startswith(("Shift", "Control", "Alt", "Num_Lock")) and keysym not in BOX_KEYS:
                        key = kind_of(keysym, int(block["modifiers"]))
                    block = None
                continue
            if "OBJECT EVENT: object:state-changed:showing (1, 0, [notification" in line:
                pending = True
                continue
            if pending and "PROCESS OBJECT EVENT object:state-changed:showing ^^^^^" in line:
                pending = False
                continue
            if pending:
                m = re.search(r"SPEECH OUTPUT: '(.*)'[\[{]", line)
                if m:
                    print(f"{key}\t{m.group(1)}")
                    pending = False


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
