#!/usr/bin/env bash
# The fcitx5 input methods installed from the build and typing into real applications: fcitx5
# on a private X display and session bus, a Qt field (QT_IM_MODULE=fcitx) and a GTK field
# (GTK_IM_MODULE=fcitx) typed into with xdotool: trigger keys compose, Escape cancels, and the
# phonetic input method's candidate window picks a symbol. With QUILL_SCREENSHOTS set to a
# folder, the screenshots of the preedit and the candidate window are kept there.
set -euo pipefail
build=$1
target=$2

for tool in fcitx5 fcitx5-remote dbus-run-session zenity; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (./test.sh installs it)"; exit 77; }
done
# fcitx5 and its clients talk over a session bus of this test's own.
source "$(dirname "$0")/fcitx5_desktop.sh"
fcitx5_private_bus "$0" "$@"
source "$(dirname "$0")/../e2e/desktop.sh"
start_desktop

start_fcitx5
fcitx_pid=$FCITX_PID
fcitx_log=$FCITX_LOG

# Types xdotool key names, one at a time.
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
shot() {
  import -window root "$E2E_ROOT/$1.png"
  if [ -n "${QUILL_SCREENSHOTS:-}" ]; then mkdir -p "$QUILL_SCREENSHOTS" && cp "$E2E_ROOT/$1.png" "$QUILL_SCREENSHOTS/"; fi
}

# (a) A Qt field.
qt_text="$E2E_ROOT/qt.txt"
: > "$qt_text"
QT_IM_MODULE=fcitx "$target" FcitxQt "$qt_text" 2>"$E2E_ROOT/qt.log" & E2E_PIDS+=($!)
E2E_LOGS+=("$E2E_ROOT/qt.log")
qt_window=$(wait_window FcitxQt)
use_im "$qt_window" quillmaren-accent
qt_holds() { [ "$(cat "$qt_text")" = "$1" ]; }
keys c a f bracketright
shot ime-fcitx5-preedit
eventually qt_holds "caf" || fail "the trigger key reached the Qt field: '$(cat "$qt_text")'"
keys e space asciitilde n backslash o
eventually qt_holds "café ñö" || fail "the Qt field holds '$(cat "$qt_text")', not 'café ñö'"
keys space bracketright Escape e
eventually qt_holds "café ñö e" || fail "Escape did not cancel the trigger: '$(cat "$qt_text")'"

# (b) A GTK field: zenity prints what the field holds when Return closes it.
gtk_text="$E2E_ROOT/gtk.txt"
GTK_IM_MODULE=fcitx zenity --entry --title FcitxGtk --text Quillmaren >"$gtk_text" 2>"$E2E_ROOT/gtk.log" &
gtk_pid=$!
E2E_PIDS+=("$gtk_pid")
gtk_window=$(wait_window FcitxGtk)
use_im "$gtk_window" quillmaren-accent
keys bracketright e asciitilde n backslash o
keys Return
wait_exit "$gtk_pid"
[ "$(cat "$gtk_text")" = "éñö" ] || fail "the GTK field gave '$(cat "$gtk_text")', not 'éñö'"

# The phonetic input method: Shift+A opens the candidate window, space moves, Enter picks.
use_im "$qt_window" quillmaren-ipa
: > "$qt_text"
xdotool key ctrl+a BackSpace
keys shift+a
shot ime-fcitx5-candidates
keys space Return
eventually qt_holds "ɑ" || fail "the phonetic input method gave '$(cat "$qt_text")', not 'ɑ'"
keys shift+e 2
eventually qt_holds "ɑɛ" || fail "a digit did not pick: '$(cat "$qt_text")'"

kill -0 "$fcitx_pid" 2>/dev/null || fail "fcitx5 ended"
! grep -qiE 'quillmaren: .*fault|Segmentation|Sanitizer' "$fcitx_log" || fail "the addon reported a fault"
echo "fcitx5 typed é ñ ö into Qt and GTK fields and ɑ ɛ from the candidate window"
