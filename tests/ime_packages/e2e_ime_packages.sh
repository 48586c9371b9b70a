#!/usr/bin/env bash
# The input-method engines as a user gets them: cpack makes quillmaren-ibus and quillmaren-fcitx5,
# dpkg installs both into the system, and the frameworks run on the system's own files. Under
# fcitx5 and then under IBus, the accent input method types é and ñ and the phonetic one ɑ into
# a Qt field, a GTK field and an xterm (through XIM), and the daemons are seen running the
# installed engine. The packages are removed again however the test ends. Runs only as root.
# Arguments: the build folder, the paste_target test window.
set -euo pipefail
build=$(cd "$1" && pwd) target=$2

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "installing the packages into the system needs root"
for tool in dpkg dpkg-deb cpack ibus-daemon ibus fcitx5 fcitx5-remote dbus-run-session zenity xterm; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (./test.sh installs it)"
done
here=$(cd "$(dirname "$0")" && pwd)
# fcitx5 and its clients talk over a session bus of this test's own; IBus needs none.
source "$here/../ime_fcitx5/fcitx5_desktop.sh"
fcitx5_private_bus "$0" "$@"
source "$here/../e2e/desktop.sh"
source "$here/../ime_ibus/ibus_desktop.sh"
export LANG=C.UTF-8 NO_AT_BRIDGE=1

# Removes both engine packages, as a user would; a run that was killed leaves them behind, so
# the test starts with the same step.
remove_packages() {
  dpkg -r quillmaren-ibus quillmaren-fcitx5 >>"$E2E_ROOT/dpkg.log" 2>&1 || true
}
trap 'remove_packages; e2e_cleanup' EXIT
trap 'exit 1' INT TERM HUP
remove_packages
! dpkg -s quillmaren-ibus >/dev/null 2>&1 && ! dpkg -s quillmaren-fcitx5 >/dev/null 2>&1 ||
  fail "the engine packages of an earlier run could not be removed: $(tail -n 5 "$E2E_ROOT/dpkg.log")"

# Only the engines' packages are made: the program's package is the package test's.
(cd "$build" && cpack -G DEB -B "$E2E_ROOT/package" -D 'CPACK_COMPONENTS_ALL=ibus;fcitx5' >"$E2E_ROOT/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -n 20 "$E2E_ROOT/cpack.log")"
packages=()
for name in quillmaren-ibus quillmaren-fcitx5; do
  deb=$(ls "$E2E_ROOT/package/${name}"_*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || skip "the build made no $name package (its framework's headers were missing at configure time)"
  packages+=("$deb")
done
DEBIAN_FRONTEND=noninteractive dpkg -i "${packages[@]}" >>"$E2E_ROOT/dpkg.log" 2>&1 ||
  fail "dpkg could not install the packages: $(tail -n 10 "$E2E_ROOT/dpkg.log")"

start_desktop
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
holds() { [ "$(cat "$1" 2>/dev/null)" = "$2" ]; }
expect() { eventually holds "$1" "$2" || fail "$3 holds '$(cat "$1" 2>/dev/null)', not '$2'"; }
# Starts a Qt field titled $1 writing its text to $2, with the environment given after; sets
# APP_PID.
open_qt() {
  local title=$1 text=$2
  shift 2
  env "$@" "$target" "$title" "$text" 2>>"$E2E_ROOT/apps.log" &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}
# Starts a GTK field titled $1 (zenity prints what it holds when Return closes it) with its
# text to $2; sets APP_PID.
open_gtk() {
  local title=$1 text=$2
  shift 2
  env "$@" zenity --entry --title "$title" --text Quillmaren >"$text" 2>>"$E2E_ROOT/apps.log" &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}
# Starts an xterm titled $1 whose `cat` writes the lines typed to $2; sets APP_PID.
open_xterm() {
  local title=$1 text=$2
  shift 2
  env "$@" xterm -u8 -T "$title" -geometry 60x8+20+40 -e sh -c "cat > '$text'" 2>>"$E2E_ROOT/apps.log" &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}
E2E_LOGS+=("$E2E_ROOT/apps.log")

# fcitx5 first, while the private session bus is still this test's session bus.
# Types é ñ with the accent input method and ɑ with the phonetic one into window $1, switching
# input methods with the command $2 (given the window and the input method's name).
types_into() {
  "$2" "$1" quillmaren-accent
  keys bracketright e asciitilde n
  "$2" "$1" quillmaren-ipa
  keys shift+a space Return
}
# Under the framework named $1 (switching with $2; its modules asked for by the values $3 for Qt,
# $4 for GTK and $5 for XIM), a Qt field, a GTK field and an xterm each receive éñɑ.
types_into_three_applications() {
  local framework=$1 switch=$2 window qt_pid
  local qt_text="$E2E_ROOT/$framework-qt.txt" gtk_text="$E2E_ROOT/$framework-gtk.txt"
  local term_text="$E2E_ROOT/$framework-term.txt"
  open_qt "${framework}Qt" "$qt_text" QT_IM_MODULE="$3"
  qt_pid=$APP_PID
  window=$(wait_window "${framework}Qt")
  types_into "$window" "$switch"
  expect "$qt_text" "éñɑ" "the Qt field under $framework"

  open_gtk "${framework}Gtk" "$gtk_text" GTK_IM_MODULE="$4"
  window=$(wait_window "${framework}Gtk")
  types_into "$window" "$switch"
  keys Return
  wait_exit "$APP_PID"
  holds "$gtk_text" "éñɑ" || fail "the GTK field under $framework gave '$(cat "$gtk_text")', not 'éñɑ'"

  open_xterm "${framework}Term" "$term_text" XMODIFIERS=@im="$5"
  window=$(wait_window "${framework}Term")
  types_into "$window" "$switch"
  keys Return
  expect "$term_text" "éñɑ" "the xterm under $framework"
  kill "$qt_pid" "$APP_PID" 2>/dev/null || true
}
# IBus switches the engine of every input context; the window is brought to the front first.
ibus_use() {
  xdotool windowactivate --sync "$1"
  sleep 0.3
  use_engine "$2"
}

start_fcitx5 system
types_into_three_applications fcitx5 use_im fcitx fcitx fcitx
# The addon fcitx5 loaded is the package's file.
addon=$(grep -o '/[^ ]*/libquillmaren\.so' "/proc/$FCITX_PID/maps" | head -n 1 || true)
[ -n "$addon" ] || fail "fcitx5 has not loaded the addon"
[ "$(dpkg -S "$addon" 2>/dev/null | cut -d: -f1)" = quillmaren-fcitx5 ] ||
  fail "fcitx5 runs $addon, which the package quillmaren-fcitx5 did not install"
! grep -qiE 'quillmaren: .*fault|Segmentation|Sanitizer' "$FCITX_LOG" || fail "the addon reported a fault"
stop_fcitx5

# IBus on the system's components, which now include the package's.
start_ibus system
types_into_three_applications IBus ibus_use ibus ibus ibus
# The engine process the daemon started is the package's program.
engine=$(ps -o args= --ppid "$IBUS_PID" | grep -o '^[^ ]*ibus-engine-quillmaren' | head -n 1 || true)
[ -n "$engine" ] || fail "IBus runs no Quillmaren engine: $(ps -o args= --ppid "$IBUS_PID" | tr '\n' ';')"
[ "$(dpkg -S "$engine" 2>/dev/null | cut -d: -f1)" = quillmaren-ibus ] ||
  fail "IBus runs $engine, which the package quillmaren-ibus did not install"
stop_ibus
echo "PASS: the installed packages typed é ñ ɑ into Qt, GTK and xterm under fcitx5 ($addon) and IBus ($engine)"
