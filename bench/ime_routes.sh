#!/usr/bin/env bash
# Time from the last key to the text in a Qt field, side by side in one run on one private X
# display: the program's own route (compose in its input area, F9, automatic paste), then
# fcitx5 and IBus with the program's engines installed from this build into a scratch prefix.
# Usage: bench/ime_routes.sh [build-folder] [trials]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/ime_fcitx5/fcitx5_desktop.sh"
fcitx5_private_bus "$0" "$@"
build=$(cd "${1:-$source_dir/build}" && pwd)
trials=${2:-30}
cmake --build "$build" --target quillmaren ime_route_probe ime_route_latency ibus-engine-quillmaren quillmaren-fcitx5 >/dev/null
source "$source_dir/tests/e2e/desktop.sh"
source "$source_dir/tests/ime_ibus/ibus_desktop.sh"
start_desktop 1280x1024
latency="$build/bench/ime_route_latency"
probe="$build/bench/ime_route_probe"
median() { sed -n 's/^median_ms=//p'; }

# The program's route: plain Unicode text handed over, no input method in the field.
program="$build/src/quillmaren"
mkdir -p "$XDG_DATA_HOME/Bertovan/Quillmaren/Sys"
printf '%s\r\n' "MainLeft,20" "MainTop,40" "TransMode,3" >"$XDG_DATA_HOME/Bertovan/Quillmaren/Sys/Quillo.rng"
start_quill
quill=$(wait_window Quillmaren)
paste_out=$(QT_IM_MODULE=compose "$latency" paste "$probe" "$trials" "$quill")
close_quill "$quill" "$QUILL_PID"

start_fcitx5
fcitx5_out=$(QT_IM_MODULE=fcitx "$latency" im "$probe" "$trials")
stop_fcitx5

start_ibus
use_engine quillmaren-accent
ibus_out=$(QT_IM_MODULE=ibus "$latency" im "$probe" "$trials")
stop_ibus

echo "$paste_out" | head -n 1
echo "fcitx5 $(head -n 1 <<<"$fcitx5_out")"
echo "IBus $(head -n 1 <<<"$ibus_out")"
paste_ms=$(median <<<"$paste_out")
for route in fcitx5 IBus; do
  out=$fcitx5_out
  [ "$route" = IBus ] && out=$ibus_out
  awk -v r="$route" -v im="$(median <<<"$out")" -v p="$paste_ms" \
    'BEGIN { printf "%s against the paste route: %.4f of its time (goal: at most 0.1)\n", r, im / p }'
done
