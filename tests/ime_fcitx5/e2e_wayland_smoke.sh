#!/usr/bin/env bash
# A smoke test of the fcitx5 input method on Wayland: sway on a headless output, fcitx5 beside
# it, and a Qt field on Qt's Wayland platform with QT_IM_MODULE=fcitx; wtype's keys ] e reach
# the field as é. sway does not run as root: run as root, the test drops to the unprivileged
# user nobody (setpriv) in a folder of its own. Skipped with a message where it cannot run.
set -euo pipefail
build=$1
target=$2

skip() { echo "SKIP: $*"; exit 77; }
source "$(dirname "$0")/fcitx5_desktop.sh"

if [ -z "${QUILL_WAYLAND_ROOT:-}" ]; then
  for tool in sway swaymsg fcitx5 fcitx5-remote dbus-run-session wtype setpriv; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (./test.sh installs it)"
  done
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform (qt6-wayland) is not installed"
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  cmake --install "$build" --prefix "$root/prefix" --component fcitx5 >/dev/null
  cp "$target" "$root/field"
  mkdir -p "$root/home" "$root/run"
  drop=()
  if [ "$(id -u)" = 0 ]; then
    nobody=$(getent passwd nobody) || skip "there is no unprivileged user nobody to run sway as"
    uid=$(cut -d: -f3 <<<"$nobody")
    gid=$(cut -d: -f4 <<<"$nobody")
    chown -R "$uid:$gid" "$root/home" "$root/run"
    chmod 755 "$root"
    drop=(setpriv --reuid="$uid" --regid="$gid" --clear-groups)
  fi
  chmod 700 "$root/run"
  # A private session bus that starts no service by itself.
  write_private_bus_config "$root/bus.conf"
  status=0
  env -i PATH="$PATH" LANG=C.UTF-8 HOME="$root/home" XDG_RUNTIME_DIR="$root/run" QUILL_WAYLAND_ROOT="$root" \
    "${drop[@]}" dbus-run-session --config-file="$root/bus.conf" -- bash "$0" "$@" || status=$?
  exit "$status"
fi

# From here on: the unprivileged user, on the private bus, writing only in its home.
root=$QUILL_WAYLAND_ROOT
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT
logs=("$HOME/sway.log" "$HOME/fcitx5.log" "$HOME/field.log")
fail() {
  echo "FAIL: $*"
  for log in "${logs[@]}"; do [ -s "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }; done
  exit 1
}
eventually() { for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done; return 1; }

printf 'output HEADLESS-1 resolution 1024x768\ndefault_border none\n' > "$HOME/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$HOME/sway.conf" >"$HOME/sway.log" 2>&1 &
pids+=($!)
socket_there() { ls "$XDG_RUNTIME_DIR"/wayland-? >/dev/null 2>&1 && ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock >/dev/null 2>&1; }
if ! eventually socket_there; then
  grep -qiE 'root|permission|failed to' "$HOME/sway.log" && skip "sway cannot run here: $(tail -n 3 "$HOME/sway.log" | tr '\n' ' ')"
  fail "sway did not start"
fi
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -n 1)")
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n 1)
export WAYLAND_DISPLAY SWAYSOCK
unset DISPLAY

addon=$(find "$root/prefix" -name libquillmaren.so | head -n 1)
system_addons=$(dirname "$(find /usr/lib -path '*/fcitx5/libclassicui.so' | head -n 1)")
export FCITX_ADDON_DIRS="$(dirname "$addon"):$system_addons"
export XDG_DATA_DIRS="$root/prefix/share:/usr/local/share:/usr/share"
mkdir -p "$XDG_CONFIG_HOME/fcitx5"
printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=us' 'DefaultIM=quillmaren-accent' '' \
  '[Groups/0/Items/0]' 'Name=keyboard-us' '' '[Groups/0/Items/1]' 'Name=quillmaren-accent' '' \
  '[GroupOrder]' '0=Default' > "$XDG_CONFIG_HOME/fcitx5/profile"
printf '%s\n' '[Behavior]' 'ActiveByDefault=True' 'ShareInputState=All' > "$XDG_CONFIG_HOME/fcitx5/config"
fcitx5 --disable=xcb,xim,kimpanel,notificationitem,ibusfrontend,fcitx4frontend >"$HOME/fcitx5.log" 2>&1 &
pids+=($!)
fcitx_ready() { local state; state=$(fcitx5-remote 2>/dev/null) && [ -n "$state" ] && [ "$state" != 0 ]; }
eventually fcitx_ready || fail "fcitx5 did not start"

text="$HOME/field.txt"
: > "$text"
QT_QPA_PLATFORM=wayland QT_IM_MODULE=fcitx "$root/field" WaylandField "$text" >"$HOME/field.log" 2>&1 &
pids+=($!)
field_shown() { swaymsg -t get_tree 2>/dev/null | grep -q '"name": "WaylandField"'; }
eventually field_shown || fail "the Qt field did not appear on sway"
sleep 0.5
fcitx5-remote -s quillmaren-accent
current_is_accent() { [ "$(fcitx5-remote -n)" = quillmaren-accent ]; }
eventually current_is_accent || fail "fcitx5 did not switch to quillmaren-accent ($(fcitx5-remote -n))"

wtype -d 80 -k bracketright -k e
field_holds() { [ "$(cat "$text")" = "$1" ]; }
eventually field_holds "é" || fail "the Wayland field holds '$(cat "$text")', not 'é'"
echo "fcitx5 typed é into a Qt field on sway"
