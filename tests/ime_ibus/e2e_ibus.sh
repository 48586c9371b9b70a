#!/usr/bin/env bash
# The IBus engine typed into by the desktop's own routes: a Qt field through IBus's Qt module
# and an xterm through XIM. Trigger pairs commit their letters, Escape and a focus change cancel
# a trigger, the phonetic engine picks a symbol from a letter's list, a flood of keys arrives
# whole and in order, and a malformed candidate file leaves the built-in set in place without a
# word to the application. Arguments: the build folder, the paste_target test window.
set -euo pipefail
build=$1 target=$2
command -v ibus-daemon >/dev/null || { echo "SKIP: ibus-daemon is not installed (./test.sh installs it)"; exit 77; }
here=$(dirname "$0")
source "$here/../e2e/desktop.sh"
source "$here/ibus_desktop.sh"
export LANG=C.UTF-8

start_desktop
start_ibus
use_engine quillmaren-accent

# The Qt field, its text written to $qt_text on every change.
qt_text="$E2E_ROOT/qt.txt"
QT_IM_MODULE=ibus "$target" "IBus field" "$qt_text" 2>"$E2E_ROOT/qt.log" &
E2E_PIDS+=($!)
E2E_LOGS+=("$E2E_ROOT/qt.log")
field=$(wait_window "IBus field")
xdotool windowactivate --sync "$field"
sleep 0.5

# Waits until the Qt field holds exactly $1.
qt_holds() { [ "$(cat "$qt_text" 2>/dev/null)" = "$1" ]; }
expect_qt() { eventually qt_holds "$1" || fail "the Qt field holds '$(cat "$qt_text" 2>/dev/null)', not '$1'"; }

# Saves a picture of the screen around the Qt field (the panel's candidate window opens below
# its cursor) as $1.png when IME_SCREENSHOTS names a folder to keep them in.
shot() {
  [ -n "${IME_SCREENSHOTS:-}" ] || return 0
  sleep 1
  import -window root -crop 380x200+855+35 +repage "$IME_SCREENSHOTS/$1.png"
}

# Trigger pairs, and a trigger cancelled by Escape: the next key types itself.
xdotool type --delay 40 ']e'
expect_qt "é"
xdotool type --delay 40 '~n\o'
expect_qt "éñö"
xdotool type --delay 40 ']'
shot ime-ibus-preedit
xdotool key --delay 40 Escape
xdotool type --delay 40 'a'
expect_qt "éñöa"

# A flood of 10 032 keys, plain letters mixed with trigger pairs, as fast as the desktop takes
# them: every letter arrives, in order.
xdotool key --delay 40 ctrl+a BackSpace
expect_qt ""
keys="" composed=""
for _ in $(seq 48); do keys+='ab]ec~nd\o '; composed+='abécñdö '; done
flood=""
for _ in $(seq 19); do
  xdotool type --delay 1 "$keys"
  flood+=$composed
done
# The desktop takes a few hundred keys a second: wait while the field still grows.
last=-1 still=0
for _ in $(seq 120); do
  qt_holds "$flood" && break
  size=$(stat -c %s "$qt_text")
  if [ "$size" = "$last" ]; then still=$((still + 1)); else still=0; fi
  [ "$still" -ge 10 ] && break
  last=$size
  sleep 0.5
done
got=$(cat "$qt_text")
if [ "$got" != "$flood" ]; then
  at=$(cmp <(printf %s "$got") <(printf %s "$flood") 2>&1 | sed -n 's/.*byte \([0-9]*\).*/\1/p')
  around() { printf %s "$1" | head -c $((${at:-1} + 24)) | tail -c 48; }
  fail "the flood arrived as ${#got} characters, not ${#flood}; from byte ${at:-?} on '$(around "$got")' instead of '$(around "$flood")'"
fi

# A trigger left pending when the focus moves on is dropped: nothing of it stays behind.
xdotool type --delay 40 ']'

# An xterm through XIM: a trigger pair and its cancel reach `cat` as typed.
term_text="$E2E_ROOT/term.txt"
XMODIFIERS=@im=ibus xterm -u8 -T "IBus terminal" -geometry 60x8+20+40 -e sh -c "cat > '$term_text'" 2>"$E2E_ROOT/xterm.log" &
E2E_PIDS+=($!)
E2E_LOGS+=("$E2E_ROOT/xterm.log")
terminal=$(wait_window "IBus terminal")
xdotool windowactivate --sync "$terminal"
sleep 0.5
xdotool type --delay 40 'caf]e ma~nana \o'
xdotool key --delay 40 bracketright Escape x Return
term_holds() { [ "$(cat "$term_text" 2>/dev/null)" = "$1" ]; }
eventually term_holds "café mañana öx" || fail "the terminal got '$(cat "$term_text")', not 'café mañana öx'"

# Back in the Qt field, the trigger left pending there is gone: e types itself.
xdotool windowactivate --sync "$field"
sleep 0.5
xdotool type --delay 40 'e'
expect_qt "${flood}e"
xdotool key --delay 40 ctrl+a BackSpace
expect_qt ""

# The phonetic engine in the Qt field: Shift+letter opens the letter's list, space moves on,
# Enter picks. With no candidate file the built-in set is offered (A: æ ɑ ɐ ɒ A).
use_engine quillmaren-ipa
xdotool key --delay 40 shift+a
shot ime-ibus-candidates
xdotool key --delay 40 space Return
expect_qt "ɑ"

# The user's candidate file is read again when it changes: A offers ʌ first.
tbl="$XDG_DATA_HOME/Bertovan/Quillmaren/Tbl"
mkdir -p "$tbl"
printf 'A,00652,00230\r\n' >"$tbl/ipa_cand1.txt"
xdotool key --delay 40 shift+a Return
expect_qt "ɑʌ"

# A malformed file: the built-in set again, the field gets the symbol and nothing else, and
# the engine's log tells it once, however many lists open.
printf 'A,00230\r\nE,0060x\r\n' >"$tbl/ipa_cand1.txt"
xdotool key --delay 40 shift+a space Return shift+a 2
expect_qt "ɑʌɑɑ"
[ "$(grep -c "ipa_cand1.txt missing, empty or malformed" "$IBUS_LOG")" -eq 2 ] ||
  fail "the engine did not tell the unusable file exactly once after the one it found missing"
