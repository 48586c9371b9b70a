#!/usr/bin/env bash
# A listening question with the real program and the real speech engine, its sound made but not
# played: the Spanish greetings book chosen on the training page, "音声で出題" ticked, START; each
# word is read from the speech log, questions without an accented letter are passed over, and
# the first word with one is typed with the trigger keys (á as "]" "a") and judged right. The
# right answer is heard again after the judgement.
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop.sh"
command -v import >/dev/null || { echo "SKIP: ImageMagick is not installed"; exit 77; }
[ -f "$(dirname "$program")/quillmaren-speech.so" ] || { echo "SKIP: the speech module is not built"; exit 77; }
start_desktop

sys="$XDG_DATA_HOME/Bertovan/Quillmaren/Sys"
mkdir -p "$sys"
# Spanish (language 3), the conversation folder (bookA).
printf '%s\r\n' MainLeft,0 MainTop,0 MainWidth,740 MainHeight,730 FirstPage,2 InpMode,3 CurrentFolderIndex,0 \
  > "$sys/Quillo.rng"
folder="$HOME/Documents/Bertovan/Quillmaren/Spanish/bookA"
export QUILLMAREN_SPEECH_OUTPUT=silent QT_LOGGING_RULES="quill.speech.info=true"
start_quill; pid=$QUILL_PID
log=${E2E_LOGS[0]}
window=$(wait_window Quillmaren)
sleep 1
# Twelve words, four with an accent or "¿": a set of ten holds at least two of them.
[ -f "$folder/Saludos.utx" ] || fail "no sample book Saludos.utx in $folder"
for other in "$folder"/*.utx; do [ "$other" = "$folder/Saludos.utx" ] || rm -f "$other"; done
xdotool windowactivate --sync "$window"
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
sleep 0.5

# The book selector, its only book; once the page has grown START has the focus, and the tick
# stands just before it.
xdotool mousemove 387 483 click 1
sleep 0.5
xdotool key Down Return
sleep 2
xdotool key shift+Tab space Tab Return
spoken() { grep -c 'speaking' "$log" || true; }
# The last word spoken: the text between the first two quotes of the last "speaking" line.
last_word() { grep 'speaking' "$log" | tail -n 1 | sed 's/^[^"]*"\([^"]*\)".*/\1/'; }
# Waits until more than $1 words have been spoken.
wait_spoken() {
  for _ in $(seq 100); do [ "$(spoken)" -gt "$1" ] && return 0; sleep 0.1; done
  fail "no word was spoken (after $1)"
}
wait_spoken 0
screen="$E2E_ROOT/screen.png"
pixel() { import -window root "$screen" && convert "$screen" -crop "1x1+$1+$2" txt:- | grep -o '#[0-9A-F]\{6\}'; }

word=""
for _ in $(seq 10); do
  candidate=$(last_word)
  if echo "$candidate" | grep -q '[áéíóúñ¿¡]'; then word=$candidate; break; fi
  # Judged (empty, so wrong: the answer is spoken), then NEXT: the next word is spoken.
  count=$(spoken)
  xdotool key Return
  wait_spoken "$count"
  count=$(spoken)
  xdotool key Return
  wait_spoken "$count"
done
[ -n "$word" ] || fail "no word with an accent was heard in the first set"
keys=$(echo "$word" | sed -e 's/á/]a/g' -e 's/é/]e/g' -e 's/í/]i/g' -e 's/ó/]o/g' -e 's/ú/]u/g' \
  -e 's/ñ/~n/g' -e 's/¿/\\?/g' -e 's/¡/\\!/g')
count=$(spoken)
xdotool type --delay 60 "$keys"
xdotool key Return
sleep 0.5
[ "$(pixel 50 210)" = "#000000" ] || fail "typing '$keys' for the heard '$word' was not judged right"
wait_spoken "$count"
[ "$(last_word)" = "$word" ] || fail "the right answer was not heard after the judgement: $(last_word)"
close_quill "$window" "$pid"
echo "PASS"
