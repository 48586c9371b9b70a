#!/usr/bin/env bash
# The training page of the real program at 150 %, a fractional scale factor: a judged question's
# Japanese box shows its frame on its right side too, where the rounding of the scale would cut
# a frame drawn one pixel inside the box's edge.
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop.sh"
command -v import >/dev/null || { echo "SKIP: ImageMagick is not installed"; exit 77; }
start_desktop 1400x1000

sys="$XDG_DATA_HOME/Bertovan/Quillmaren/Sys"
mkdir -p "$sys"
printf '%s\r\n' MainLeft,0 MainTop,0 FirstPage,2 InpMode,5 CurrentFolderIndex,2 > "$sys/Quillo.rng"
export QT_SCALE_FACTOR=1.5
start_quill; pid=$QUILL_PID
window=$(wait_window Quillmaren)
sleep 1.5
xdotool windowactivate --sync "$window"
# The first sample book of the German vocabulary folder, START, and a wrong answer.
xdotool mousemove 519 548 click 1
sleep 0.5
xdotool key Down Return
sleep 2
xdotool mousemove 1039 213 click 1
sleep 1.5
xdotool type --delay 30 xx
xdotool key Return
sleep 1
screen="$E2E_ROOT/screen.png"
import -window root "$screen"
pixel() { convert "$screen" -crop "1x1+$1+$2" txt:- | grep -o '#[0-9A-F]\{6\}'; }

# Along a row through the Japanese box, the first pixel right of its white inside is its frame:
# darker than the page's light grey behind it.
y=430
[ "$(pixel 560 $y)" = "#FFFFFF" ] || fail "no judged question's Japanese box at 560,$y"
edge=""
for x in $(seq 560 1000); do
  [ "$(pixel "$x" $y)" != "#FFFFFF" ] && { edge=$(pixel "$x" $y); break; }
done
[ -n "$edge" ] || fail "the Japanese box has no right edge"
grey=$((16#${edge:1:2}))
[ "$grey" -lt 208 ] || fail "the Japanese box's right side shows no frame (the pixel past its inside is $edge)"
close_quill "$window" "$pid"
echo "PASS"
