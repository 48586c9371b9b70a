# The fcitx5 side of the input-method tests and benchmarks: a private session bus, the addon
# installed into a temporary prefix (or the one the system has, from the package), a profile
# with the US keyboard and both input methods, and fcitx5 started on $DISPLAY.

# Writes to $1 the configuration of a session bus that starts no service by itself.
write_private_bus_config() {
  cat >"$1" <<'BUS'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
}

# Runs the calling script again inside a private session bus that starts no service by itself
# (a client asking for fcitx5 early would start a second one), unless it already runs in one.
# Call as: fcitx5_private_bus "$0" "$@"
fcitx5_private_bus() {
  [ -z "${QUILL_E2E_BUS:-}" ] || { rm -f "$QUILL_E2E_BUS"; return 0; }
  local bus_config
  bus_config=$(mktemp)
  write_private_bus_config "$bus_config"
  QUILL_E2E_BUS=$bus_config exec dbus-run-session --config-file="$bus_config" -- bash "$@"
}

# Starts fcitx5 with the addon of the build folder $build installed into $E2E_ROOT/prefix, or
# with the system's own addons when $1 is "system" (the installed package). Sets FCITX_LOG and
# FCITX_PID.
start_fcitx5() {
  if [ "${1:-}" != system ]; then
    local prefix="$E2E_ROOT/prefix" addon system_addons
    cmake --install "$build" --prefix "$prefix" --component fcitx5 >"$E2E_ROOT/install.log" 2>&1 ||
      fail "the fcitx5 component did not install: $(tail -n 5 "$E2E_ROOT/install.log")"
    addon=$(find "$prefix" -name libquillmaren.so | head -n 1)
    [ -n "$addon" ] || fail "the fcitx5 component installed no addon"
    system_addons=$(dirname "$(find /usr/lib -path '*/fcitx5/libclassicui.so' | head -n 1)")
    export FCITX_ADDON_DIRS="$(dirname "$addon"):$system_addons"
    export XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share"
  fi

  # A profile with the US keyboard and both input methods; every window shares the state.
  mkdir -p "$XDG_CONFIG_HOME/fcitx5"
  cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=quillmaren-accent

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=quillmaren-accent
Layout=

[Groups/0/Items/2]
Name=quillmaren-ipa
Layout=

[GroupOrder]
0=Default
PROFILE
  cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'CONFIG'
[Behavior]
ActiveByDefault=True
ShareInputState=All
ShowInputMethodInformation=False
showInputMethodInformationWhenFocusIn=False
CONFIG

  FCITX_LOG="$E2E_ROOT/fcitx5.log"
  E2E_LOGS+=("$FCITX_LOG")
  fcitx5 --disable=wayland,waylandim,kimpanel,notificationitem,ibusfrontend,fcitx4frontend >"$FCITX_LOG" 2>&1 &
  FCITX_PID=$!
  E2E_PIDS+=("$FCITX_PID")
  for _ in $(seq 100); do fcitx_ready && return 0; sleep 0.1; done
  fail "fcitx5 did not start"
}

fcitx_ready() { [ "$(fcitx5-remote 2>/dev/null)" != "" ] && [ "$(fcitx5-remote 2>/dev/null)" != 0 ]; }

# Stops the fcitx5 that start_fcitx5 started.
stop_fcitx5() {
  kill "$FCITX_PID" 2>/dev/null || true
  wait "$FCITX_PID" 2>/dev/null || true
}

# Makes $2 the input method of the focused window $1 and checks that fcitx5 took it.
use_im() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.3
  fcitx5-remote -s "$2"
  current_is() { [ "$(fcitx5-remote -n)" = "$1" ]; }
  eventually current_is "$2" || fail "fcitx5 did not switch to $2 (it has $(fcitx5-remote -n))"
}
