#!/usr/bin/env bash
# Checks the game's assets as the game will use them:
#  - every sound the game plays is there, decodes, and is short enough
#    (under 2 s; the goodbye plays inside a 2000 ms pause, so at most 1.9 s)
#    and small (under 40 KB);
#  - every picture is well-formed SVG with the expected viewBox;
#  - every help page uses no outside resources (its pictures are the map's
#    own, each with an alt text), its #links all land, and one in a
#    right-to-left language is marked dir="rtl";
#  - the desktop entry and AppStream file validate (when the validators
#    are installed).
# Prints one line per sound with its duration and size.
#
# Needs: mpg123 (or sox with MP3 support), python3.
# Usage: tools/check-assets.sh [assets-folder]   (default: assets)

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="${1:-$here/../assets}"
status=0
fail() { echo "check-assets: $*" >&2; status=1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# --- sounds ----------------------------------------------------------------
sounds=("comp-program start" "comp-abort game" "comp-option change" "comp-dead"
        "comp-game over" "comp-new game" "comp-level complete" "comp-extra life"
        "comp-webmaster qualify" "comp-save debug log" "comp-goodbye"
        "jad0025a3" "question2" "ammopu3" "powerup2")

duration() {   # seconds of decoded audio, empty when it does not decode
    if command -v mpg123 >/dev/null 2>&1; then
        # mpg123 decodes like the game's libmpg123 (gapless: no encoder padding)
        if mpg123 -q -w "$work/d.wav" "$1" 2>/dev/null && [[ -s "$work/d.wav" ]]; then
            python3 - "$work/d.wav" <<'PY'
import sys, wave
w = wave.open(sys.argv[1])
print(f"{w.getnframes() / w.getframerate():.3f}")
PY
        fi
        rm -f "$work/d.wav"
    else
        sox "$1" -n stat 2>&1 | awk '/^Length/ { print $3 }'
    fi
}

for s in "${sounds[@]}"; do
    f="$assets/sounds/$s.mp3"
    if [[ ! -f "$f" ]]; then fail "missing sound $s.mp3"; continue; fi
    len=$(duration "$f")
    size=$(stat -c %s "$f")
    limit=1.99
    [[ "$s" == "comp-goodbye" ]] && limit=1.9
    printf '%-30s %6s s %7d bytes\n' "$s.mp3" "${len:-?}" "$size"
    if [[ -z "$len" ]]; then fail "$s.mp3 does not decode"; continue; fi
    awk -v l="$len" -v m="$limit" 'BEGIN { exit !(l > 0.1 && l <= m) }' ||
        fail "$s.mp3 lasts $len s (allowed 0.1 to $limit s)"
    (( size < 40000 )) || fail "$s.mp3 is $size bytes (allowed under 40000)"
done

# --- pictures, help --------------------------------------------------------
python3 - "$assets" <<'PY' || status=1
import sys, os, re
import xml.etree.ElementTree as ET
from html.parser import HTMLParser

assets = sys.argv[1]
bad = 0
def fail(msg):
    global bad
    print("check-assets: " + msg, file=sys.stderr)
    bad = 1

want = {f"player{i}.svg": "0 0 32 32" for i in range(1, 10)}
want.update({"virus.svg": "0 0 32 32", "infected.svg": "0 0 32 32",
             "death.svg": "0 0 32 32", "ombrix.svg": "0 0 32 32",
             "filler.svg": "0 0 120 120"})
for name, box in want.items():
    path = os.path.join(assets, "pictures", name)
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        fail(f"{name}: {e}")
        continue
    if root.tag != "{http://www.w3.org/2000/svg}svg":
        fail(f"{name}: not an SVG document")
    if root.get("viewBox") != box:
        fail(f"{name}: viewBox {root.get('viewBox')!r}, expected {box!r}")
    if re.search(r'(href|src)="(?!#)', open(path).read()):
        fail(f"{name}: refers to an outside file")

class Links(HTMLParser):
    def __init__(self):
        super().__init__()
        self.names, self.targets, self.outside = set(), set(), []
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "name" in a and tag == "a":
            self.names.add(a["name"])
        # The map's own pictures, compiled into the game, with a text for
        # those who cannot see them.
        if tag == "img":
            src = a.get("src") or ""
            if not (src.startswith(picture_prefix)
                    and os.path.isfile(os.path.join(assets, "pictures", src[len(picture_prefix):]))):
                self.outside.append(src or tag)
            if not (a.get("alt") or "").strip():
                self.outside.append(f"{src} without alt")
            return
        for key in ("href", "src"):
            v = a.get(key)
            if v is None:
                continue
            if v.startswith("#"):
                self.targets.add(v[1:])
            else:
                self.outside.append(v)
        if tag in ("script", "link", "iframe", "object"):
            self.outside.append(tag)

picture_prefix = "qrc:/assets/pictures/"
# Every help page, English and each translation: no outside resources,
# every #link lands, and a page in a language written right to left says
# so on its <html> element.
RTL = {"ar", "he", "fa", "ur", "yi"}
for help_name in sorted(n for n in os.listdir(os.path.join(assets, "help"))
                        if re.fullmatch(r"ombrixhelp(\.[A-Za-z_]+)?\.html", n)):
    help_path = os.path.join(assets, "help", help_name)
    try:
        text = open(help_path, encoding="utf-8").read()
        p = Links()
        p.feed(text)
        if p.outside:
            fail(f"{help_name} uses outside resources: {p.outside}")
        for t in sorted(p.targets - p.names):
            fail(f"{help_name}: link #{t} has no anchor")
        lang = help_name[len("ombrixhelp."):-len(".html")].split("_")[0]
        if lang in RTL and not re.search(r"<html[^>]*\bdir=[\"']rtl[\"']", text, re.I):
            fail(f"{help_name}: a right-to-left page needs <html dir=\"rtl\">")
    except (OSError, UnicodeDecodeError) as e:
        fail(f"{help_name}: {e}")
sys.exit(bad)
PY

# --- desktop integration ---------------------------------------------------
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$assets/io.github.ombrix.Ombrix.desktop" ||
        fail "io.github.ombrix.Ombrix.desktop does not validate"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    # The build fills in the releases from debian/changelog; one stands in.
    sed 's|@OMBRIX_RELEASES@|<release version="1.0" date="2000-01-01"/>|' \
        "$assets/io.github.ombrix.Ombrix.metainfo.xml.in" >"$work/io.github.ombrix.Ombrix.metainfo.xml"
    appstreamcli validate --no-net --pedantic "$work/io.github.ombrix.Ombrix.metainfo.xml" >"$work/as.txt" 2>&1 ||
        { cat "$work/as.txt" >&2; fail "the AppStream file does not validate"; }
fi

if (( status == 0 )); then echo "check-assets: all good"; fi
exit "$status"
