#!/usr/bin/env python3
"""Plays the same keys into two builds of the game and compares what they
write: the debug log (times masked), the options file and the lists file.

  tools/differential-run.py OLD_BINARY NEW_BINARY [--games N] [--seed S]
      [--lang LANG] [--new-lang LANG] [--no-menus] [--env NAME=VALUE ...]

--lang runs both builds in that language (LANG, LC_ALL and LANGUAGE), and
--new-lang the second one only, to compare a language against English with
one build given twice; menus' access keys differ between languages, so
--no-menus leaves out the steps that open a menu by its access key (the
difficulty, the Controls window and Mark Debug Log) and keeps F2, F6 and
the game's own keys. --env sets a variable for both runs (for example
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).

Each build runs under Xvfb in a fresh folder, with the wall clock frozen by
libfaketime so that both draw the same random sites. Keys go in through
xdotool; every box the game opens is answered with Return. Needs Debian's
xvfb, openbox, xdotool and faketime.
"""
import argparse, os, random, re, shutil, signal, subprocess, sys, tempfile, time

FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
OPTIONS = (b'"Version","%s"\r\n"LastOption"," 0"\r\n"OptionNum",0\r\n'
           b'"UserName","Tester"\r\n"Debug",-1\r\n')
MOVES = ["KP_1", "KP_2", "KP_3", "KP_4", "KP_6", "KP_7", "KP_8", "KP_9"]


def xdo(display, *args):
    return subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display},
                          capture_output=True, text=True).stdout


def windows(display, pid):
    out = xdo(display, "search", "--onlyvisible", "--pid", str(pid), "")
    return [w for w in out.split() if w]


def active_title(display):
    return xdo(display, "getactivewindow", "getwindowname").strip()


def settle(display, pid, pause, answer=True):
    """Waits, then answers every box that has the focus with Return until the
    main window has it again; a box may open another (a death, then Play
    again?)."""
    time.sleep(pause)
    if not answer:
        return
    for _ in range(40):
        if active_title(display) in ("Ombrix", ""):
            return
        xdo(display, "key", "Return")
        time.sleep(max(pause, 0.4))


def script(games, seed, menus=True):
    """The keys of the whole run: (keys, pause, answer boxes) steps."""
    rnd = random.Random(seed)
    steps = []
    diffs = ["e", "n", "h", "m"]  # Options > Difficulty > Easy, Normal, Hard, Nightmare
    for g in range(games):
        if menus:
            steps.append((["alt+o"], 0.3, False))
            steps.append((["d"], 0.3, False))
            steps.append(([diffs[g % 4]], 0.8, True))
        for i in range(rnd.randint(25, 60)):
            r = rnd.random()
            if r < 0.08:
                steps.append((["KP_Add"], 0.8, True))      # link
            elif r < 0.12:
                steps.append((["KP_5"], 0.6, True))        # pause one turn
            elif r < 0.13:
                steps.append((["KP_0"], 3.0, True))        # wait out the site
            else:
                steps.append(([rnd.choice(MOVES)], 0.6, True))
        if g % 3 == 1:
            steps.append((["F6"], 0.8, False))              # the lists window
            steps.append((["Escape"], 0.5, True))
        if g % 4 == 2 and menus:
            steps.append((["alt+o"], 0.3, False))          # Options > Controls...
            steps.append((["c"], 1.0, False))
            steps.append((["Escape"], 0.6, True))
        if g % 5 == 3 and menus:
            steps.append((["alt+d"], 0.3, False))          # Debug > Mark Debug Log...
            steps.append((["m"], 0.8, False))
            steps.append((["t", "e", "s", "t"], 0.3, False))
            steps.append((["Tab", "Return"], 0.8, True))
        steps.append((["F2"], 0.8, True))                  # New Game (the box: Yes)
    steps.append((["ctrl+q"], 3.5, True))
    return steps


def run(binary, display, steps, version, lists, lang=None, extra_env=()):
    folder = tempfile.mkdtemp(prefix="ombrix-diff-")
    with open(os.path.join(folder, "ombrix.opt"), "wb") as f:
        f.write(OPTIONS % version.encode())
    if lists:
        shutil.copy(lists, os.path.join(folder, "Ombrixhscore.dat"))
    env = {**os.environ, "DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
           "LD_PRELOAD": FAKETIME_LIB, "FAKETIME": "2026-12-01 12:00:00",
           "FAKETIME_DONT_FAKE_MONOTONIC": "1", "LC_ALL": "C.UTF-8"}
    env.pop("LANGUAGE", None)
    if lang:
        env.update({"LANG": lang, "LC_ALL": lang, "LANGUAGE": lang.split(".")[0]})
    env.update(dict(e.split("=", 1) for e in extra_env))
    proc = subprocess.Popen([binary], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The main window has the focus before the first key: a key sent while
    # the window manager is still mapping it would go elsewhere.
    for _ in range(100):
        if windows(display, proc.pid) and active_title(display) == "Ombrix":
            break
        time.sleep(0.1)
    settle(display, proc.pid, 1.5)
    for keys, pause, answer in steps:
        if proc.poll() is not None:
            break
        for k in keys:
            xdo(display, "key", k)
        settle(display, proc.pid, pause, answer)
    for _ in range(50):
        if proc.poll() is not None:
            break
        settle(display, proc.pid, 0.3)
    if proc.poll() is None:
        proc.kill()
    return folder


def masked(path):
    try:
        data = open(path, "rb").read()
    except FileNotFoundError:
        return None
    # Dates and times the log writes (the clock is frozen, but mask anyway).
    data = re.sub(rb"\d{1,4}[/.-]\d{1,2}[/.-]\d{2,4}", b"<date>", data)
    return re.sub(rb"\d{1,2}:\d{2}:\d{2}( ?[AP]M)?", b"<time>", data)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--version", default="1.14")
    ap.add_argument("--display", default=":97")
    ap.add_argument("--lists", help="a lists file both runs start with")
    ap.add_argument("--lang", help="the language of both runs, e.g. de_DE.UTF-8")
    ap.add_argument("--new-lang", help="the language of the second run only")
    ap.add_argument("--no-menus", action="store_true", help="no steps that open a menu by its access key")
    ap.add_argument("--env", action="append", default=[], help="NAME=VALUE for both runs")
    a = ap.parse_args()
    xvfb = subprocess.Popen(["Xvfb", a.display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    if xvfb.poll() is not None:
        sys.exit(f"Xvfb could not start on {a.display} (is the display in use?)")
    # A window manager gives the boxes the keyboard focus as the desktop does.
    wm = subprocess.Popen(["openbox"], env={**os.environ, "DISPLAY": a.display},
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    # Xvfb starts with Num Lock off, and the keypad's digits would then be
    # its arrows: switch it on once for both runs.
    xdo(a.display, "key", "Num_Lock")
    try:
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        steps = script(a.games, a.seed, menus=not a.no_menus)
        folders = [run(a.old, a.display, steps, a.version, a.lists, a.lang, a.env),
                   run(a.new, a.display, steps, a.version, a.lists, a.new_lang or a.lang, a.env)]
    finally:
        wm.terminate()
        xvfb.terminate()
    same = True
    for name in ["OmbrixDebug.log", "ombrix.opt", "Ombrixhscore.dat"]:
        old, new = (masked(os.path.join(f, name)) for f in folders)
        verdict = "identical" if old == new else "DIFFERENT"
        size = len(old) if old is not None else -1
        print(f"{name:18} {verdict}  ({size} bytes)")
        same &= old == new
    log = masked(os.path.join(folders[0], "OmbrixDebug.log")) or b""
    print("games started:", log.count(b"{{ StartGame }}"), " records:", log.count(b"{{ "),
          " kept in", folders[0], folders[1])
    sys.exit(0 if same else 1)


if __name__ == "__main__":
    main()
