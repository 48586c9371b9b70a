#!/usr/bin/env bash
# The real program under a dark desktop theme (GTK's Adwaita dark through Qt's GTK platform
# theme): the training page's procedure, drawn on its own silver panel, is dark ink there, not
# the theme's light text.
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop.sh"
command -v import >/dev/null || { echo "SKIP: ImageMagick is not installed"; exit 77; }
ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
  { echo "SKIP: Qt's GTK platform theme is not installed (./test.sh installs it)"; exit 77; }
start_desktop

sys="$XDG_DATA_HOME/Bertovan/Quillmaren/Sys"
mkdir -p "$sys"
printf '%s\r\n' MainLeft,0 MainTop,0 FirstPage,2 InpMode,5 CurrentFolderIndex,2 > "$sys/Quillo.rng"
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
start_quill; pid=$QUILL_PID
window=$(wait_window Quillmaren)
sleep 2
screen="$E2E_ROOT/screen.png"
import -window root "$screen"

# The theme is dark: the window's own background (left of the 残り box) is dark grey.
background=$(convert "$screen" -crop 1x1+4+470 txt:- | grep -o '#[0-9A-F]\{6\}')
[ $((16#${background:1:2})) -lt 96 ] || fail "the dark theme did not take effect (the window is $background)"
# The procedure's lines on the silver panel: many pixels of dark ink, none of light text.
dark=$(convert "$screen" -crop 580x160+80+520 +repage -colorspace Gray -threshold 30% -format '%[fx:(1-mean)*w*h]' info:)
light=$(convert "$screen" -crop 580x160+80+520 +repage -colorspace Gray -threshold 90% -format '%[fx:mean*w*h]' info:)
more() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
more "$dark" 500 || fail "the procedure shows no dark text on its panel ($dark dark pixels)"
more 50 "$light" || fail "the procedure shows light text on its silver panel ($light light pixels)"
close_quill "$window" "$pid"
echo "PASS"
