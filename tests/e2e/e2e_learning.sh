#!/usr/bin/env bash
# The learning record with the real program: a set of ten with three wrong answers is written
# to Learning.sqlite; a missed word falls due the next day, so the set's first nine answers are
# moved a day back in the record (as if given yesterday) before the tenth: the set's end then
# offers 【今日の復習】 of the language at the top of the book choice, whose set asks those three
# words, recorded under their book; and the process killed with SIGKILL during that set leaves
# a readable record with every judgement made before the kill. Then, started again on a fresh
# record, a three-word book trained in one set all right masters nothing: its words are
# remembered for days, not weeks, so the book list's 習得 column shows 0 % (no bar), until the
# record says they are remembered for three weeks.
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop.sh"
command -v sqlite3 >/dev/null || { echo "SKIP: sqlite3 is not installed (./test.sh installs it)"; exit 77; }
command -v convert >/dev/null || { echo "SKIP: ImageMagick is not installed (./test.sh installs it)"; exit 77; }
start_desktop

sys="$XDG_DATA_HOME/Bertovan/Quillmaren/Sys"
record="$sys/Learning.sqlite"
mkdir -p "$sys"
printf '%s\r\n' MainLeft,0 MainTop,0 MainWidth,740 MainHeight,730 FirstPage,1 InpMode,5 CurrentFolderIndex,2 \
  > "$sys/Quillo.rng"
folder="$HOME/Documents/Bertovan/Quillmaren/German/bookS"
words=(Haus Baum Hund Katze Brot Wasser Tisch Buch Stadt Zug)
meanings=(家 木 犬 猫 パン 水 机 本 町 電車)

start_quill; pid=$QUILL_PID
window=$(wait_window Quillmaren)
sleep 1
# One book of ten plain words is the only one offered (the samples are put aside).
rm -f "$folder"/*.utx
{ printf 'Lernen\r\nE2E\r\n単語理解\r\n'
  for i in "${!words[@]}"; do printf '"%s","","","%s","",""\r\n' "${words[$i]}" "${meanings[$i]}"; done
} | write_book "$folder/Lernen.utx"
xdotool windowactivate --sync "$window"
xdotool mousemove 191 450 click 1   # the training page's tab: its book list is read on entering
sleep 1

log="$HOME/Documents/Bertovan/Quillmaren/usr/RandLog.txt"
# The rows (from 0) that the last shuffle or review put into the set, in question order (read
# byte by byte: a title's letters may hold the bytes of the byte-order mark).
asked_rows() {
  iconv -f UTF-16LE -t UTF-8 "$log" | tr -d '\r\n\357\273\277' | LC_ALL=C sed 's/.* : //' | tr ',' '\n' | head -n 10 |
    while read -r number || [ -n "$number" ]; do echo $((number - 1)); done
}
sql() { sqlite3 -readonly "$record" "$1"; }
# Picks an entry of the book selector at height $1 (it moves up once the page has grown): $2
# entries below the first.
choose_entry() {
  xdotool mousemove 387 "$1" click 1
  sleep 0.5
  xdotool key Home
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
  sleep 2
}

choose_entry 483 0
xdotool key Return   # START has the focus
sleep 1.5
mapfile -t rows < <(asked_rows)
[ ${#rows[@]} -eq 10 ] || fail "the set does not ask ten words: ${rows[*]}"
missed=()
for i in "${!rows[@]}"; do
  word=${words[${rows[$i]}]}
  if [ "$i" -lt 3 ]; then xdotool type --delay 40 "${word}x"; missed+=("$word"); else xdotool type --delay 40 "$word"; fi
  xdotool key Return; sleep 0.4
  [ "$i" -lt 9 ] && { xdotool key Return; sleep 0.4; }
  if [ "$i" -eq 8 ]; then
    # Yesterday's answers: every time the record keeps, a day earlier (the program's connection
    # sees the change at its next read; the tenth answer then rebuilds the book choice).
    day=86400000
    sqlite3 "$record" "UPDATE judgements SET time_ms = time_ms - $day;
      UPDATE memory SET last_review_ms = last_review_ms - $day, due_ms = due_ms - $day;
      UPDATE words SET first_judged_ms = first_judged_ms - $day, raised_ms = raised_ms - $day;"
  fi
done
sleep 2   # the verdict, and the list of the missed words
import -window root "$E2E_ROOT/missed.png"
[ "$(sql 'SELECT count(*) FROM judgements')" = 10 ] || fail "not every judgement was recorded"
[ "$(sql 'SELECT count(*) FROM judgements WHERE correct = 0')" = 3 ] || fail "the three wrong answers are not recorded"
[ "$(sql 'SELECT count(*) FROM sets WHERE score = 70')" = 1 ] || fail "the set's score is not recorded"
wrong=$(sql "SELECT foreign_text FROM words WHERE box = 0 ORDER BY foreign_text" | tr '\n' ' ')
expected=$(printf '%s\n' "${missed[@]}" | sort | tr '\n' ' ')
[ "$wrong" = "$expected" ] || fail "box 0 holds '$wrong', not the missed '$expected'"

# Due by the end of today: the three missed words (the right ones wait some days).
end_of_today=$(( $(date -d "$(date +%F) 23:59:59.999" +%s%3N) ))
[ "$(sql "SELECT count(*) FROM memory WHERE due_ms <= $end_of_today")" = 3 ] || fail "the missed words are not due today"

# 【今日の復習】 stands at the top, 【復習】 below the book; today's set asks the three missed
# words (its rows are those of its own list of due words).
xdotool mousemove 387 149 click 1
sleep 0.8
import -window root "$E2E_ROOT/today_review.png"
xdotool key Escape
sleep 0.3
choose_entry 149 0
xdotool key Tab Return   # from the selector to START
sleep 1.5
# Today's review lists its words weakest first; the three misses are equal, so the longest
# overdue (the first missed) comes first: its rows stand for the missed words in order.
mapfile -t review < <(asked_rows)
distinct=$(printf '%s\n' "${review[@]}" | sort -u | tr '\n' ' ')
[ "$distinct" = "0 1 2 " ] || fail "today's review asks rows '${review[*]}', not the three missed words"
# The question on screen is the first of them: typed right, it is judged right under its book.
xdotool type --delay 40 "${missed[${review[0]}]}"
xdotool key Return; sleep 0.4
[ "$(sql 'SELECT correct FROM judgements ORDER BY id DESC LIMIT 1')" = 1 ] || fail "today's first question was not ${missed[${review[0]}]}"
xdotool key Return; sleep 0.4
[ "$(sql "SELECT b.file_name FROM judgements j JOIN books b ON b.id = j.book_id ORDER BY j.id DESC LIMIT 1")" = Lernen.utx ] ||
  fail "today's judgement is not recorded under its book"
xdotool type --delay 40 "wrong"
xdotool key Return; sleep 0.4

# Killed in the middle of the review: every judgement made so far is in a readable record.
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
[ "$(sqlite3 "$record" 'PRAGMA integrity_check')" = ok ] || fail "the record is damaged after the kill"
[ "$(sqlite3 "$record" 'SELECT count(*) FROM judgements')" = 12 ] || fail "judgements made before the kill are lost"

# A three-word book, one set of ten questions all right, on a fresh record. The log names only
# the first questions of a set of a small book, so the three words share their German (and
# differ in their Japanese): every question's answer is known without reading the screen.
rm -f "$record" "$record"-* "$folder"/*.utx "$log"
{ printf 'Drei\r\nE2E\r\n単語理解\r\n'
  for meaning in 家 住宅 建物; do printf '"Haus","","","%s","",""\r\n' "$meaning"; done
} | write_book "$folder/Drei.utx"
start_quill; pid=$QUILL_PID
window=$(wait_window Quillmaren)
sleep 1
xdotool windowactivate --sync "$window"
xdotool mousemove 191 450 click 1   # the training page
sleep 1
choose_entry 483 0
xdotool key Return
sleep 1.5
for i in $(seq 0 9); do
  xdotool type --delay 40 Haus
  xdotool key Return; sleep 0.4
  [ "$i" -lt 9 ] && { xdotool key Return; sleep 0.4; }
done
sleep 2
[ "$(sql 'SELECT count(*) FROM judgements WHERE correct = 1')" = 10 ] || fail "the ten right answers are not recorded"
[ "$(sql 'SELECT count(*) FROM memory')" = 3 ] || fail "the three words are not scheduled"
[ "$(sql 'SELECT count(*) FROM memory WHERE stability >= 21')" = 0 ] || fail "one set of the same day made words mastered"

# The 習得 column (the book list's last column on the word-book page, asked again whenever the
# page shows) draws its bar in one green: none at 0 %.
column_green() {
  import -window root "$E2E_ROOT/$1.png"
  convert "$E2E_ROOT/$1.png" -crop 50x130+686+560 +repage -fill black +opaque '#2e9e5b' \
    -fill white -opaque '#2e9e5b' -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The training page has grown over the input area: its tabs stand at the top.
xdotool mousemove 108 116 click 1   # the word-book page
sleep 1.5
[ "$(column_green three_words)" = 0 ] || fail "習得 is above 0 % after one set of a three-word book"
# Remembered for three weeks, the words are mastered: the bar fills the column.
sqlite3 "$record" 'UPDATE memory SET stability = 30'
xdotool mousemove 191 450 click 1   # the training page, its tabs below the input area again
sleep 1
xdotool mousemove 108 449 click 1
sleep 1.5
mastered=$(column_green three_words_mastered)
[ "$mastered" -gt 200 ] || fail "the 習得 column shows no bar for words of 30 days' stability ($mastered green pixels)"
close_quill "$window" "$pid"
echo "PASS"
