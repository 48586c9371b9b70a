#!/usr/bin/env bash
# Speech with the real program, the real engine and real sound: in a French vocabulary book the
# word dialog suggests the IPA of "grenouille" (F11) and registers it, and F7 in the dialog and
# in the word list is heard in a PulseAudio null sink whose monitor is recorded. With the sound
# server gone F7 says so; once the server is back, after longer than a client waits to
# reconnect, F7 is heard again.
set -euo pipefail
program=$1
module=$2
[ -f "$module" ] || { echo "SKIP: the speech module was not built"; exit 77; }
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/speech_audio.sh"
start_desktop
start_sound

sys="$XDG_DATA_HOME/Bertovan/Quillmaren/Sys"
folder="$HOME/Documents/Bertovan/Quillmaren/French/bookA"
mkdir -p "$sys" "$folder"
# French (InpMode 2) on the word-book page, its first folder.
printf '%s\r\n' MainLeft,0 MainTop,0 MainWidth,900 MainHeight,760 FirstPage,1 CurrentFolderIndex,0 InpMode,2 > "$sys/Quillo.rng"
# Group 000 lists the book first, above the sample books.
printf '\xff\xfe' > "$folder/0speech.utx"
printf 'Speech\r\n000\r\n単語理解\r\n"bonjour","bɔ̃ʒuʁ","","こんにちは","",""\r\n' | iconv -f UTF-8 -t UTF-16LE >> "$folder/0speech.utx"
# F7 with its sound recorded into $1.raw: whether at least 0.2 s of it was heard.
f7_heard() {
  start_recording "$E2E_ROOT/$1.raw"
  sleep 0.3
  xdotool key F7
  sleep 3
  stop_recording
  [ "$(awk -v s="$(loud_seconds "$E2E_ROOT/$1.raw")" 'BEGIN { print (s >= 0.2) }')" = 1 ]
}
book_text() { iconv -f UTF-16LE -t UTF-8 "$folder/0speech.utx" 2>/dev/null | tr -d '\r'; }

start_quill; pid=$QUILL_PID
window=$(wait_window Quillmaren)
sleep 1.5
xdotool windowactivate --sync "$window"
# The first book of the book list; the panel slides shut and the book opens.
xdotool mousemove 543 603 click 1
sleep 2

# The word dialog, with the input area's text as its foreign word.
xdotool mousemove 300 120 click 1
xdotool type --delay 20 grenouille
dialog=$(open_window 単語登録 xdotool key F4)
xdotool windowactivate --sync "$dialog"
sleep 0.5
start_recording "$E2E_ROOT/dialog.raw"
xdotool key F11
sleep 0.5
xdotool key F7
sleep 3
stop_recording
# The Japanese meaning, which a word needs (the dialog's fourth field).
xdotool mousemove 478 243 click 1
xdotool type --delay 20 kaeru
xdotool key F4
eventually grep -q '^"grenouille","[^"]*ʁ[^"]*n[^"]*uj' <(book_text) ||
  fail "the suggested IPA was not registered: $(book_text)"
[ "$(awk -v s="$(loud_seconds "$E2E_ROOT/dialog.raw")" 'BEGIN { print (s >= 0.2) }')" = 1 ] ||
  fail "F7 in the word dialog was not heard ($(loud_seconds "$E2E_ROOT/dialog.raw") s of sound)"

# F7 in the word list speaks the chosen word.
xdotool windowactivate --sync "$window"
xdotool mousemove 84 556 click 1
sleep 0.3
f7_heard list || fail "F7 in the word list was not heard ($(loud_seconds "$E2E_ROOT/list.raw") s of sound)"

stop_sound
sleep 2.5
xdotool key F7
[ -n "$(wait_message_box "$window")" ] || fail "F7 without a sound server gave no message"
xdotool key Return
sleep 5
start_sound
xdotool windowactivate --sync "$window"
f7_heard again ||
  fail "F7 after the sound server came back was not heard ($(loud_seconds "$E2E_ROOT/again.raw") s of sound)"
close_quill "$window" "$pid"
echo "PASS"
