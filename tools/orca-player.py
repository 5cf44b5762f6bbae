#!/usr/bin/python3
"""Plays whole games of Ombrix in the real game under a real screen reader,
knowing only what Orca speaks, or, for comparison, only what the map's
accessible table holds.

  tools/orca-player.py [--games N] [--mode speech|tree|both] [--seed S]
      [--orca-log FILE] [--spoken FILE] [--game PATH] [--profile larn|numpad]

Run it inside a desktop session with the AT-SPI bus (DISPLAY and the D-Bus
session set), and for "speech" with Orca running and writing its debug log
(--debug-file) line by line; --orca-log names that log (default
$ORCA_SESSION_LOG, which tools/orca-session.sh sets).

"speech" learns the site only from the SPEECH OUTPUT lines Orca adds to its
debug log after each key: the game's announcement of the turn, the answers
of the look keys (F7 where Tansy is, Shift+F7 every virus, Shift+F8 every
infected cell, as steps from her) and the message boxes Orca reads, which it
answers with the key a player would press: Enter for a box, the name typed
into the high-score entry, Enter and Space for Done, Enter (Yes) to "Play
again?" until the last game, which Escape (No) ends. "tree" reads the map
table's cells over AT-SPI instead, and sees the boxes as the windows and
controls that take the focus; everything else is the same, and both choose
each command with the rule of tools/speech_player.cpp, so that a difference
in score is a difference in what they could know.

Each run starts the game (the build's ombrix-launcher) in a fresh home of
its own, at Normal, with the chosen control profile and the sound off. The
game seeds its sites from the clock when a game starts, so the clock is
frozen with libfaketime and set to the game's own seed before each game:
game g of a run plays from seed S + g in either mode. It prints per game the
score and the sites hit, then the means, and writes every spoken line (or,
in "tree", every box and cell read) it used to --spoken.
"""
import argparse, os, re, shutil, subprocess, sys, tempfile, time

HERE = os.path.dirname(os.path.abspath(__file__))
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
ROWS, COLS = 14, 24

# Command keys per profile, by keypad direction: 1-9 the moves and 5 the
# pause, "0" waiting out the site, "+" the link.
PROFILES = {
    "larn": {"num": 4, "name": "Old School (larn)",
             "keys": {"7": "y", "8": "k", "9": "u", "4": "h", "6": "l", "1": "b", "2": "j", "3": "n",
                      "5": "period", "0": "slash", "+": "p"}},
    # The Number Pad profile's codes typed on the top row: under Orca's
    # desktop layout the keypad is Orca's flat review (Qt's key events never
    # tell it that Num Lock is on), and the codes are the same.
    "numpad": {"num": 1, "name": "Number Pad (Default)",
               "keys": dict({str(d): str(d) for d in range(10)}, **{"+": "plus"})},
}

LOOK_WHERE = re.compile(r"^row (\d+) column (\d+)")
LOOK_VIRUSES = re.compile(r"^(\d+ viruses: .*|no virus)$")
LOOK_INFECTED = re.compile(r"^(\d+ infected: .*|no infected cell)$")
NO_GAME = re.compile(r"^No game is running")
STEP = re.compile(r"(\d+) (up|down|left|right)")


# ---- The rule ----

def sign(v):
    return (v > 0) - (v < 0)


def on_map(c):
    return 0 <= c[0] < COLS and 0 <= c[1] < ROWS


def choose(tansy, viruses, infected):
    """The command for what is seen: the step (or the pause) after which the
    viruses, stepping straight at Tansy, kill the most of themselves and stay
    farthest; a link when every step dies."""
    dx = [0, -1, 0, 1, -1, 0, 1, -1, 0, 1]
    dy = [0, 1, 1, 1, 0, 0, 0, -1, -1, -1]
    vset, iset = set(viruses), set(infected)
    best, best_score = None, -1000000
    for d in range(1, 10):
        p = (tansy[0] + dx[d], tansy[1] + dy[d])
        if not on_map(p) or p in vset or p in iset:
            continue
        nxt = [(v[0] + sign(p[0] - v[0]), v[1] + sign(p[1] - v[1])) for v in viruses]
        if p in nxt:
            continue
        kills, nearest = 0, 99
        for n in nxt:
            if nxt.count(n) > 1 or n in iset:
                kills += 1
            else:
                nearest = min(nearest, max(abs(n[0] - p[0]), abs(n[1] - p[1])))
        score = kills * 100 + min(nearest, 6) * 10 + (1 if d == 5 else 0)
        if score > best_score:
            best, best_score = d, score
    return "+" if best is None else str(best)


def from_steps(p, text):
    """'2 up 3 left' seen from p, as (column, row)."""
    x, y = p
    for n, d in STEP.findall(text):
        n = int(n)
        if d == "up": y -= n
        if d == "down": y += n
        if d == "left": x -= n
        if d == "right": x += n
    return (x, y)


def list_from_speech(p, text):
    if ":" not in text:  # "no virus", "no infected cell"
        return []
    return [from_steps(p, item) for item in text.split(":", 1)[1].split(";") if item.strip()]


# ---- Keys and the game's process ----

class Keys:
    def __init__(self, profile):
        self.profile = PROFILES[profile]

    @staticmethod
    def send(*names):
        subprocess.run(["xdotool", "key", "--delay", "20", *names], check=False)

    @staticmethod
    def type(text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=False)

    def command(self, c):
        self.send(self.profile["keys"][c])


class Game:
    """The game in a home of its own, its clock frozen at the seed of the
    game it is about to start."""

    def __init__(self, launcher, profile):
        self.home = tempfile.mkdtemp(prefix="orca-player-")
        self.data = os.path.join(self.home, "data", "ombrix")
        self.clock = os.path.join(self.home, "faketime")
        os.makedirs(self.data, mode=0o700)
        binary = os.path.join(os.path.dirname(launcher), "ombrix")
        subprocess.run([binary, "--write-default-options"], cwd=self.data, check=True)
        path = os.path.join(self.data, "ombrix.opt")
        with open(path, "rb") as f:
            text = f.read()
        p = PROFILES[profile]
        text = re.sub(rb'"ControlProfileNum",\d+', b'"ControlProfileNum",%d' % p["num"], text)
        text = re.sub(rb'"ControlProfileName","[^"]*"', b'"ControlProfileName","%s"' % p["name"].encode(), text)
        text = re.sub(rb'"Sound",-?\d+', b'"Sound",0', text)
        text = re.sub(rb'"Diff",\d+', b'"Diff",2', text)
        with open(path, "wb") as f:
            f.write(text)
        self.launcher = launcher
        self.proc = None

    def set_seed(self, seed):
        # The game reads the clock (nanoseconds) when a game starts; the
        # frozen clock makes that the seed.
        t = time.gmtime(1800000000 + seed * 61)
        with open(self.clock, "w") as f:
            f.write(time.strftime("%Y-%m-%d %H:%M:%S", t))

    def start(self):
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "XDG_DATA_HOME", "XDG_CONFIG_HOME")}
        env.update({"HOME": self.home, "XDG_DATA_HOME": os.path.join(self.home, "data"),
                    "XDG_CONFIG_HOME": os.path.join(self.home, "config"), "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LD_PRELOAD": FAKETIME_LIB,
                    "FAKETIME_TIMESTAMP_FILE": self.clock, "FAKETIME_NO_CACHE": "1",
                    "FAKETIME_DONT_FAKE_MONOTONIC": "1"})
        self.log = open(os.path.join(self.home, "game.log"), "w")
        self.proc = subprocess.Popen([self.launcher], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        for _ in range(200):
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name",
                                  "^Ombrix$"], capture_output=True, text=True).stdout.split()
            if out:
                subprocess.run(["xdotool", "windowactivate", "--sync", out[0]], capture_output=True)
                return
            time.sleep(0.1)
        raise RuntimeError("the game's window did not open")

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        shutil.rmtree(self.home, ignore_errors=True)


# ---- What the player hears: Orca's speech, or the tree ----
#
# Both give a stream of events: ("dialog", title, text), ("button", name),
# ("name", place) for the high-score entry taking the focus, ("note", text)
# for what the game says, and answers to the look keys.

class OrcaLog:
    START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
    END = re.compile(r"^(.*)'\s*(?:voice=\S+)?\s*[\[{].*[\]}]\s*$", re.S)

    def __init__(self, path):
        self.path = path
        self.f = open(path, "r", errors="replace")
        self.f.seek(0, os.SEEK_END)
        self.partial = ""
        self.entry = None

    def lines(self):
        """The utterances completed since the last call."""
        out = []
        data = self.partial + self.f.read()
        cut = data.rfind("\n") + 1
        self.partial = data[cut:]
        for line in data[:cut].splitlines():
            if self.entry is None:
                m = self.START.match(line)
                if not m:
                    continue
                self.entry = m.group(1)
            else:
                self.entry += " " + line.strip()
            e = self.END.match(self.entry)
            if e:
                out.append(" ".join(e.group(1).split()))
                self.entry = None
        return out


# What Orca says of the window itself rather than of the game: the frame and
# the map table as the focus reaches them, and its own start.
ORCA_OWN = re.compile(r"^(.+ frame|Map|table with \d+ rows \d+ columns|Screen reader on)\.$")


def classify(utterance):
    """What an utterance of Orca's is, as an event."""
    m = re.match(r"^Your name for place (\d+)", utterance)
    if m:
        return ("name", int(m.group(1)))
    m = re.match(r"^(.+?) dialog\b\s*(.*)$", utterance)
    if m:
        return ("dialog", m.group(1), m.group(2))
    m = re.match(r"^(\w+) push button", utterance)
    if m:
        return ("button", m.group(1))
    # The game's announcements are said by their text alone, and Orca ends
    # each with a full stop; a key's echo has none.
    if utterance.endswith(".") and not ORCA_OWN.match(utterance):
        return ("note", utterance[:-1])
    return ("other", utterance)


class SpeechEars:
    def __init__(self, log_path, spoken):
        self.log = OrcaLog(log_path)
        self.spoken = spoken
        self.last = None

    def events(self):
        return self.take(self.log.lines())

    def take(self, utterances):
        out = []
        for u in utterances:
            self.spoken.write(u + "\n")
            e = classify(u)
            # A control's description comes straight after the control
            # ("Done push button." "Return to game."): not the game's.
            if e[0] == "note" and self.last in ("button", "name"):
                e = ("other", u)
            self.last = e[0]
            out.append(e)
        return out


class TreeEars:
    """The game's accessible objects over AT-SPI: the boxes and controls that
    take the focus, the map table's cells, the status values."""

    def __init__(self, pid, spoken):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi, self.ctx = pyatspi, GLib.MainContext.default()
        self.spoken = spoken
        self.queue = []
        self.app = None
        for _ in range(100):
            desktop = pyatspi.Registry.getDesktop(0)
            for a in desktop:
                try:
                    if a is not None and a.get_process_id() == pid:
                        self.app = a
                except Exception:
                    pass
            if self.app:
                break
            time.sleep(0.1)
        if not self.app:
            raise RuntimeError("the game is not on the AT-SPI bus")
        self.frame = next(c for c in self.app if c.getRole() == pyatspi.ROLE_FRAME)
        self.table = self.find(self.frame, lambda o: o.getRole() == pyatspi.ROLE_TABLE).queryTable()
        self.cells = {}
        labels = []
        self.find(self.frame, lambda o: o.getRole() == pyatspi.ROLE_LABEL and labels.append(o) and False)
        self.values = {}
        for i, o in enumerate(labels[:-1]):
            if o.name in ("Score:", "Sites Hit:"):
                self.values[o.name] = labels[i + 1]
        self.handler = self.on_event
        pyatspi.Registry.registerEventListener(self.handler, "window:activate", "object:state-changed:focused",
                                               "object:state-changed:showing")

    def find(self, o, test, depth=0):
        if test(o):
            return o
        if depth > 12:
            return None
        for c in o:
            if c is None:
                continue
            r = self.find(c, test, depth + 1)
            if r is not None:
                return r
        return None

    def on_event(self, e):
        P = self.pyatspi
        try:
            src = e.source
            if src.get_process_id() != self.app.get_process_id():
                return
            role = src.getRole()
            if e.type.startswith("window:activate") and role == P.ROLE_DIALOG:
                texts = []
                self.find(src, lambda o: o.getRole() == P.ROLE_LABEL and texts.append(o.name) and False)
                self.queue.append(("dialog", src.name, " ".join(texts)))
            elif e.type.startswith("object:state-changed:focused") and e.detail1:
                if role == P.ROLE_PUSH_BUTTON:
                    self.queue.append(("button", src.name.replace("&", "")))
                elif role in (P.ROLE_TEXT, P.ROLE_ENTRY):
                    m = re.match(r"^Your name for place (\d+)", src.name)
                    if m:
                        self.queue.append(("name", int(m.group(1))))
            elif e.type.startswith("object:state-changed:showing") and e.detail1 and role == P.ROLE_NOTIFICATION:
                self.queue.append(("note", src.name))
        except Exception:
            pass

    def events(self):
        while self.ctx.pending():
            self.ctx.iteration(False)
        out, self.queue = self.queue, []
        for e in out:
            self.spoken.write("%s\t%s\n" % (e[0], "\t".join(str(x) for x in e[1:])))
        return out

    def site(self):
        tansy, viruses, infected = None, [], []
        for r in range(ROWS):
            for c in range(COLS):
                cell = self.cells.get((r, c))
                if cell is None:
                    cell = self.cells[(r, c)] = self.table.getAccessibleAt(r, c)
                name = cell.name
                if name.startswith("Tansy"):
                    tansy = (c, r)
                elif name.startswith("virus"):
                    viruses.append((c, r))
                elif name.startswith("infected"):
                    infected.append((c, r))
        return tansy, viruses, infected

    def status(self):
        def value(caption):
            o = self.values.get(caption)
            return int(re.sub(r"[^\d]", "", o.name) or 0) if o is not None else 0
        return value("Score:"), value("Sites Hit:")


# ---- The player ----

class Player:
    def __init__(self, mode, args, spoken):
        self.mode, self.args, self.spoken = mode, args, spoken
        self.keys = Keys(args.profile)
        self.game = Game(args.game, args.profile)
        self.results = []
        self.fallbacks = 0

    def wait_events(self, until, timeout):
        """Events until one satisfies until(event); None after timeout."""
        end = time.time() + timeout
        while time.time() < end:
            for e in self.ears.events():
                r = until(e)
                if r is not None:
                    return r
            time.sleep(0.005)
        return None

    def look(self, key, pattern):
        """Presses a look key and returns its answer."""
        self.keys.send(key)

        def answer(e):
            if e[0] == "note" and (pattern.match(e[1]) or NO_GAME.match(e[1])):
                return e[1]
            return None
        for attempt in range(3):
            r = self.wait_events(answer, 3.0)
            if r is not None:
                return r
            self.keys.send(key)
        raise RuntimeError("no answer to " + key)

    def learn(self, need_infected):
        """What the player knows of the site before a command: Tansy's cell,
        every virus and, when it may have changed, every infected cell."""
        if self.mode == "tree":
            return self.ears.site()
        where = self.look("F7", LOOK_WHERE)
        m = LOOK_WHERE.match(where)
        if not m:
            return None, [], []
        tansy = (int(m.group(2)) - 1, int(m.group(1)) - 1)
        viruses = list_from_speech(tansy, self.look("shift+F7", LOOK_VIRUSES))
        if need_infected:
            self.infected = list_from_speech(tansy, self.look("shift+F8", LOOK_INFECTED))
        return tansy, viruses, self.infected

    def play_turn(self, command):
        """Presses the command and answers every box until the game says
        what the turn did; returns that text (in "tree" the notification's
        showing is only the sign that the turn is over)."""
        self.keys.command(command)
        last = time.time()
        unheard = 0
        while True:
            events = self.ears.events()
            if not events:
                if time.time() - last > 8.0:
                    # Nothing heard for a long while: a box read before
                    # we listened, say. Enter closes it and is no command.
                    # Silence after that too: the screen reader is gone.
                    unheard += 1
                    if unheard > 3:
                        raise RuntimeError("nothing heard for %d s: is Orca still running?" % (8 * unheard))
                    self.fallbacks += 1
                    self.spoken.write("(nothing heard: Enter)\n")
                    self.keys.send("Return")
                    last = time.time()
                time.sleep(0.005)
                continue
            last, unheard = time.time(), 0
            for e in events:
                if e[0] == "dialog":
                    self.box = (e[1], e[2])
                    if e[1] == "Player Died" and "Game Over" in e[2] and self.mode == "tree":
                        self.final = self.ears.status()
                    # The focus may have been told before the box itself.
                    if self.button:
                        e, self.button = self.button, None
                if e[0] == "button" and not self.box:
                    self.button = e
                elif e[0] == "button":
                    self.button = None
                    title = self.box[0]
                    if title == "Play again?":
                        self.box = None
                        self.played += 1
                        if self.played < self.args.games:
                            self.game.set_seed(self.args.seed + self.played)
                            self.keys.send("Return")
                        else:
                            self.keys.send("Escape")
                            self.finished = True
                    elif title == "Webmaster Lists":
                        if e[1] == "Done":
                            self.box = None
                            self.keys.send("space")
                    else:
                        self.box = None
                        self.keys.send("Return")
                elif e[0] == "name":
                    self.keys.type(self.args.name)
                    self.keys.send("Return")
                elif e[0] == "note" and not (LOOK_WHERE.match(e[1]) or LOOK_VIRUSES.match(e[1])
                                             or LOOK_INFECTED.match(e[1]) or NO_GAME.match(e[1])
                                             or " stored in place " in e[1] or e[1].startswith("The keypad")):
                    return e[1]

    def run(self):
        self.game.set_seed(self.args.seed)
        self.game.start()
        try:
            if self.mode == "speech":
                self.ears = SpeechEars(self.args.orca_log, self.spoken)
            else:
                self.ears = TreeEars(self.game.proc.pid, self.spoken)
            # Orca reads the window and the map as it opens; let it finish.
            self.wait_events(lambda e: True if e[0] == "other" and e[1].startswith("table with") else None, 3.0)
            self.played, self.finished, self.box, self.button = 0, False, None, None
            self.infected = []
            while not self.finished:
                self.results.append(self.play_game())
                g = self.results[-1]
                print("%s game %d: score %d, sites %d, turns %d" % (self.mode, len(self.results), g[0], g[1], g[2]),
                      flush=True)
        finally:
            self.game.stop()
        return self.results

    def play_game(self):
        """One game, until the player has answered "Play again?"."""
        game = self.played
        score, sites, turns = 0, 0, 0
        self.final = None
        seen_count, since = -1, 0
        need_infected = True
        while self.played == game and turns < 5000:
            tansy, viruses, infected = self.learn(need_infected)
            if tansy is None:
                break
            # A site where the viruses only follow her is waited out once no
            # virus has died for a while, as a player would.
            if len(viruses) != seen_count:
                seen_count, since = len(viruses), 0
            since += 1
            command = "0" if since > 60 else choose(tansy, viruses, infected)
            text = self.play_turn(command)
            turns += 1
            # What the turn said: the points, the site hit, and whether the
            # infected cells may have changed (a crash or a new layout).
            for n in re.findall(r"\+([\d,]+)", text):
                score += int(n.replace(",", ""))
            for n in re.findall(r"site (\d+) hit", text):
                sites = max(sites, int(n))
            need_infected = any(w in text for w in ("crash", "new site", "new game", "dead"))
        if self.mode == "tree" and self.final:
            score, sites = self.final
        return score, sites, turns


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--mode", choices=["speech", "tree", "both"], default="both")
    ap.add_argument("--seed", type=int, default=1000)
    ap.add_argument("--orca-log", default=os.environ.get("ORCA_SESSION_LOG", ""))
    ap.add_argument("--spoken", default="orca-player-spoken.txt")
    ap.add_argument("--game", default=os.path.join(HERE, "..", "build", "ombrix-launcher"))
    ap.add_argument("--profile", choices=sorted(PROFILES), default="larn")
    ap.add_argument("--name", default="Tansy")
    args = ap.parse_args()
    args.game = os.path.abspath(args.game)
    modes = ["speech", "tree"] if args.mode == "both" else [args.mode]
    if "speech" in modes and not (args.orca_log and os.path.exists(args.orca_log)):
        sys.exit("speech needs Orca's debug log: --orca-log FILE (or ORCA_SESSION_LOG)")
    means = {}
    with open(args.spoken, "w") as spoken:
        for mode in modes:
            spoken.write("# %s\n" % mode)
            p = Player(mode, args, spoken)
            results = p.run()
            n = len(results) or 1
            means[mode] = (sum(r[0] for r in results) / n, sum(r[1] for r in results) / n)
            print("%s: %d games, mean score %.1f, mean sites %.2f%s" % (
                mode, len(results), means[mode][0], means[mode][1],
                ", %d boxes closed unheard" % p.fallbacks if p.fallbacks else ""), flush=True)
    if len(means) == 2 and means["tree"][0]:
        print("speech/tree: %.1f%% of the tree's mean score" % (100.0 * means["speech"][0] / means["tree"][0]))


if __name__ == "__main__":
    main()
