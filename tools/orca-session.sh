#!/usr/bin/env bash
# Runs one command under the Orca screen reader, headless, and takes it all
# down again when the command ends.
#
#   tools/orca-session.sh -d :181 -o /tmp/orca.log [options] -- COMMAND [ARGS...]
#
# The session is its own: an Xvfb display, a D-Bus session bus, the AT-SPI
# bus, openbox as window manager, speech-dispatcher (espeak-ng into ALSA's
# null device: no audio anywhere) and Orca 43 with its debug log in the file
# given by -o. Every phrase Orca says is a line in it:
#
#   12:00:01.234567 - SPEECH OUTPUT: 'right, crash 1 left, +30'
#
# and each utterance handed to speech-dispatcher follows as a
# "SPEECH DISPATCHER: Speaking '...'" line; an utterance that cuts the one
# before it is preceded by "SPEECH DISPATCHER: Cancelling" (Orca's
# interrupt). Num Lock is switched on before COMMAND starts.
#
# COMMAND runs with DISPLAY, DBUS_SESSION_BUS_ADDRESS, HOME and
# XDG_RUNTIME_DIR set to the session's, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# (the game talks to the AT-SPI bus), and
#   ORCA_SESSION_LOG  the Orca debug log (the -o file)
#   ORCA_SESSION_DIR  the session's folder (HOME is its home/ unless -H)
# so it can start the game in the background, send keys with
# `xdotool key --delay 0 KP_6` (the keys go to the focused window) and read
# what Orca said from the log. The script exits with COMMAND's status.
#
# Keys: send the top-row digits (`xdotool key 6`) for the Number Pad
# profile's moves. Under Orca's desktop layout the keypad keys are Orca's
# flat review whatever the Num Lock state (Qt tells the screen reader no Num
# Lock in its key events), so KP_6 never reaches the game; under -l laptop
# they do. Keypad keys sent by keycode (`xdotool key 85`) act as a real
# keyboard's would: the keysym follows the server's Num Lock.
#
# Options:
#   -d :N        X display to use (required; pick one of your own)
#   -o FILE      Orca's debug log (required; overwritten)
#   -H DIR       HOME for Orca and the game (default: a fresh folder under
#                the session's; Orca's settings are written to
#                DIR/.local/share/orca/user-settings.conf unless one is there)
#   -l LAYOUT    Orca's keyboard layout: desktop (default) or laptop
#   -n on|off    Num Lock (default on)
#   -r RATE      Orca's speech rate setting, 0-100 (default 50)
#   -W           no window manager
#   -k           keep the session's folder (default: removed at the end,
#                the -o log and a -H home are always kept)
#
# Example, a game started, one move, what Orca said:
#   tools/orca-session.sh -d :181 -o /tmp/o.log -- bash -c '
#     build/ombrix-launcher & sleep 4; xdotool key KP_6; sleep 2; kill $!'
#   grep "SPEECH OUTPUT" /tmp/o.log
#
# Only the processes this script starts are stopped, by their pids. Orca is
# started through its own Python entry point with its "one Orca per user"
# check left out, so it neither refuses to run beside another developer's
# session nor kills it (the stock `orca --replace` kills every Orca of the
# user).
set -euo pipefail

usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }

if [ "${1:-}" = "--inner" ]; then
  shift
  inner=1
else
  inner=0
fi

if [ "$inner" = 0 ]; then
  display= log= home= layout=desktop numlock=on rate=50 wm=1 keep=0
  while getopts "d:o:H:l:n:r:Wkh" opt; do
    case $opt in
      d) display=$OPTARG ;;
      o) log=$OPTARG ;;
      H) home=$OPTARG ;;
      l) layout=$OPTARG ;;
      n) numlock=$OPTARG ;;
      r) rate=$OPTARG ;;
      W) wm=0 ;;
      k) keep=1 ;;
      *) usage ;;
    esac
  done
  shift $((OPTIND - 1))
  [ "${1:-}" = "--" ] && shift
  if [ -z "$display" ] || [ -z "$log" ] || [ $# -eq 0 ]; then usage; fi
  case $layout in desktop | laptop) ;; *) usage ;; esac
  case $numlock in on | off) ;; *) usage ;; esac
  for tool in Xvfb dbus-run-session openbox xdotool orca speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "orca-session: $tool is missing" >&2; exit 1; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "orca-session: at-spi2-core is missing" >&2; exit 1; }

  dir=$(mktemp -d "${TMPDIR:-/tmp}/orca-session.XXXXXX")
  log=$(readlink -f "$log")
  mkdir -p "$dir/run"
  chmod 700 "$dir/run"
  if [ -z "$home" ]; then home=$dir/home; fi
  mkdir -p "$home"
  home=$(readlink -f "$home")

  xpid=
  finish() {
    if [ -n "$xpid" ]; then
      kill "$xpid" 2>/dev/null || true
      wait "$xpid" 2>/dev/null || true
    fi
    if [ "$keep" = 0 ]; then rm -rf "$dir"; else echo "orca-session: kept $dir" >&2; fi
  }
  trap finish EXIT
  trap 'exit 130' INT TERM

  # -nolisten tcp: nothing outside this machine reaches the display;
  # -noreset: the server keeps its state (Num Lock) while no client is
  # connected. The lock file tells whether another server holds the number.
  if [ -e "/tmp/.X${display#:}-lock" ]; then
    echo "orca-session: display $display is in use" >&2
    exit 1
  fi
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    kill -0 "$xpid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done

  set +e
  env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u SESSION_MANAGER \
    DISPLAY="$display" HOME="$home" XDG_RUNTIME_DIR="$dir/run" \
    XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" \
    ORCA_SESSION_DIR="$dir" ORCA_SESSION_LOG="$log" \
    ORCA_SESSION_LAYOUT="$layout" ORCA_SESSION_NUMLOCK="$numlock" \
    ORCA_SESSION_RATE="$rate" ORCA_SESSION_WM="$wm" \
    dbus-run-session -- "$0" --inner "$@" \
    2> >(grep --line-buffered -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' >&2)
  status=$?
  set -e
  exit $status
fi

# --- inside the session's D-Bus: the accessibility stack, then COMMAND ---
dir=$ORCA_SESSION_DIR
log=$ORCA_SESSION_LOG
pids=()
# A process still runs (a child that has ended stays a zombie until it is
# waited for).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}
stop_all() {
  local i
  # The shell's notes on the jobs it reaps ("Killed") are not wanted.
  exec 2>/dev/null
  # Last started first: Orca, the window manager, speech, the buses. Orca
  # says "Screen reader off." and then waits on the buses for seconds: it
  # gets two seconds before it is killed.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" || true
    for _ in $(seq 20); do
      running "${pids[i]}" || break
      sleep 0.1
    done
    kill -9 "${pids[i]}" || true
    wait "${pids[i]}" || true
  done
}
trap stop_all EXIT
trap 'exit 130' INT TERM

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/atspi.log" 2>&1 &
pids+=($!)

# speech-dispatcher of the session's own, in the foreground, so its pid is
# known: espeak-ng synthesises every utterance and ALSA's null device takes
# the sound, so nothing waits on an audio server that is not there.
mkdir -p "$dir/speechd/modules"
cat >"$dir/speechd/speechd.conf" <<'EOF'
LogLevel 3
DefaultVolume 100
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
Include "clients/*.conf"
EOF
ln -s /etc/speech-dispatcher/clients "$dir/speechd/clients"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$dir/speechd/modules/"
mkdir -p "$dir/run/speech-dispatcher"
speech-dispatcher -s -t 0 -C "$dir/speechd" -L "$dir/speechd" \
  -S "$dir/run/speech-dispatcher/speechd.sock" -P "$dir/speechd/pid" \
  >"$dir/speechd/out.log" 2>&1 &
pids+=($!)
export SPEECHD_ADDRESS="unix_socket:$dir/run/speech-dispatcher/speechd.sock"

if [ "$ORCA_SESSION_WM" = 1 ]; then
  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  pids+=($!)
fi

# Orca's settings: speech through speech-dispatcher, the chosen keyboard
# layout (1 desktop, 2 laptop); a settings file already in HOME is left as
# it is.
prefs=$HOME/.local/share/orca
if [ ! -e "$prefs/user-settings.conf" ]; then
  mkdir -p "$prefs"
  layout_number=1
  [ "$ORCA_SESSION_LAYOUT" = laptop ] && layout_number=2
  cat >"$prefs/user-settings.conf" <<EOF
{
  "general": {
    "keyboardLayout": $layout_number,
    "enableSpeech": true,
    "speechServerFactory": "speechdispatcherfactory",
    "speechServerInfo": ["Default Synthesizer", "default"],
    "enableTutorialMessages": false,
    "enableBraille": false,
    "enableBrailleMonitor": false,
    "enableSound": false,
    "voices": {"default": {"established": false, "rate": $ORCA_SESSION_RATE}},
    "orcaModifierKeys": $( [ "$layout_number" = 2 ] && echo '["Caps_Lock", "Shift_Lock"]' || echo '["Insert", "KP_Insert"]' ),
    "profile": ["Default", "default"],
    "activeProfile": ["Default", "default"],
    "startingProfile": ["Default", "default"]
  },
  "keybindings": {},
  "pronunciations": {},
  "profiles": {
    "default": {"profile": ["Default", "default"]}
  }
}
EOF
fi

# Orca's own entry point, without its check for other Orcas of this user
# (it would refuse to start, or with --replace kill them) and without taking
# the process name "orca" (so another session's --replace leaves this one).
# Its debug log is opened line-buffered, so each line is in the file as soon
# as Orca writes it (Orca's own --debug-file holds them in a block buffer
# until it exits).
ORCA_SESSION_LOG=$log /usr/bin/python3 - >"$dir/orca.out" 2>&1 <<'EOF' &
import os, runpy, sys
sys.argv = ["/usr/bin/orca"]
entry = runpy.run_path("/usr/bin/orca", run_name="orca_session")
main = entry["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
debug = main.__globals__["debug"]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(os.environ["ORCA_SESSION_LOG"], "w", buffering=1)
sys.exit(main())
EOF
pids+=($!)

# Orca is ready when it has said that it is running.
for _ in $(seq 600); do
  grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null && break
  kill -0 "${pids[-1]}" 2>/dev/null || { echo "orca-session: Orca ended:" >&2; cat "$dir/orca.out" >&2; exit 1; }
  sleep 0.1
done
grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" || { echo "orca-session: Orca did not start" >&2; exit 1; }

# Num Lock as asked: the lock key pressed through XTEST when its state
# differs, and the state read back from the server (Mod2 in the pointer's
# modifier mask).
/usr/bin/python3 - "$ORCA_SESSION_NUMLOCK" <<'EOF'
import ctypes, ctypes.util, sys, time
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 6 + [ctypes.POINTER(ctypes.c_uint)]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
d = x11.XOpenDisplay(None)
def locked():
    ignore = ctypes.c_ulong(); pos = ctypes.c_int(); mask = ctypes.c_uint()
    x11.XQueryPointer(d, x11.XDefaultRootWindow(d), ctypes.byref(ignore), ctypes.byref(ignore),
                      ctypes.byref(pos), ctypes.byref(pos), ctypes.byref(pos), ctypes.byref(pos), ctypes.byref(mask))
    return bool(mask.value & 0x10)
want = sys.argv[1] == "on"
if locked() != want:
    code = x11.XKeysymToKeycode(d, x11.XStringToKeysym(b"Num_Lock"))
    xtst.XTestFakeKeyEvent(d, code, 1, 0)
    xtst.XTestFakeKeyEvent(d, code, 0, 0)
    x11.XSync(d, 0)
    time.sleep(0.2)
if locked() != want:
    sys.exit("orca-session: Num Lock could not be switched " + sys.argv[1])
EOF

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
set +e
"$@"
status=$?
set -e
exit $status
