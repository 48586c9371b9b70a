#!/usr/bin/env bash
# The IBus engine process's resident memory once it has served keys in both modes, against the
# program's idle memory as the start-up probe reports it (shown and idle, a fresh profile, the
# same display). The goal: the engine at most one third of the program.
# Usage: bench/ime_engine_memory.sh [build-folder]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
command -v ibus-daemon >/dev/null || { echo "IBus engine memory: skipped, ibus-daemon is not installed"; exit 0; }
cmake --build "$build" --target startup_probe_quillmaren paste_target ibus-engine-quillmaren >/dev/null
source "$source_dir/tests/e2e/desktop.sh"
source "$source_dir/tests/ime_ibus/ibus_desktop.sh"
export LANG=C.UTF-8
start_desktop

# The program idle: the median of three starts after a first one that sets the profile up.
"$build/bench/startup_probe_quillmaren" >/dev/null
program_kib=$(for _ in 1 2 3; do "$build/bench/startup_probe_quillmaren" | sed -n 's/^ready //p'; done | sort -n | sed -n 2p)

# The engine serving a Qt field: trigger pairs and plain letters, then lists opened, moved in
# and picked from.
start_ibus
use_engine quillmaren-accent
text="$E2E_ROOT/field.txt"
QT_IM_MODULE=ibus "$build/tests/e2e/paste_target" "IBus field" "$text" 2>/dev/null &
E2E_PIDS+=($!)
field=$(wait_window "IBus field")
xdotool windowactivate --sync "$field" 2>/dev/null
sleep 0.5
for _ in $(seq 10); do xdotool type --delay 2 'caf]e ma~nana \oder '; done
use_engine quillmaren-ipa
for letter in a e i o u n s t; do xdotool key --delay 20 "shift+$letter" space space Return; done
xdotool key --delay 20 shift+a 2 shift+e Escape
sleep 1
[ -s "$text" ] || fail "the field got nothing: the engine served no keys"

engine=$(pgrep -f "^$E2E_ROOT/prefix/lib/quillmaren/ibus-engine-quillmaren" | head -n 1)
[ -n "$engine" ] || fail "the engine process is not running"
engine_kib=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$engine/status")
awk -v e="$engine_kib" -v p="$program_kib" 'BEGIN {
  printf "IBus engine resident memory after keys in both modes: %.1f MiB, the program idle: %.1f MiB, ratio %.2f (goal <= 0.33)\n",
         e / 1024, p / 1024, e / p }'
