#!/usr/bin/env bash
# A word of 100 000 characters with the real program: editing another field of it in the word
# dialog (F5, one letter added to its Japanese, 反映) keeps the whole word in the book's file.
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop.sh"
start_desktop

sys="$XDG_DATA_HOME/Bertovan/Quillmaren/Sys"
folder="$HOME/Documents/Bertovan/Quillmaren/English/bookS"
mkdir -p "$sys" "$folder"
printf '%s\r\n' MainLeft,0 MainTop,0 MainWidth,900 MainHeight,760 FirstPage,1 CurrentFolderIndex,2 > "$sys/Quillo.rng"
long=$(head -c 100000 /dev/zero | tr '\0' 'a')
# Group 000 lists the book first, above the sample books.
printf '\xff\xfe' > "$folder/0long.utx"
printf 'Long\r\n000\r\n単語理解\r\n"%s","","","長い","",""\r\n' "$long" | iconv -f UTF-8 -t UTF-16LE >> "$folder/0long.utx"
book_text() { iconv -f UTF-16LE -t UTF-8 "$folder/0long.utx" 2>/dev/null | tr -d '\r'; }

start_quill; pid=$QUILL_PID
window=$(wait_window Quillmaren)
sleep 1.5
xdotool windowactivate --sync "$window"
# The first book of the book list; the panel slides shut and the book opens.
xdotool mousemove 543 603 click 1
sleep 2
xdotool mousemove 84 531 click 1
sleep 0.3
dialog=$(open_window 単語編集 xdotool key F5)
xdotool windowactivate --sync "$dialog"
sleep 0.5
# The Japanese field (the dialog's fourth), one letter at its end, then 反映 (F4).
xdotool mousemove 478 243 click 1
xdotool key End
xdotool type --delay 20 x
xdotool key F4
eventually grep -q '"長いx"' <(book_text) || fail "the edit was not saved: $(book_text | cut -c1-80)"
line=$(book_text | grep '長いx')
[ "$line" = "\"$long\",\"\",\"\",\"長いx\",\"\",\"\"" ] ||
  fail "the long word was not kept whole: its line has $(printf '%s' "$line" | wc -c) bytes"
close_quill "$window" "$pid"
echo "PASS"
