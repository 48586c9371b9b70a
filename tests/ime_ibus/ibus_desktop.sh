# The IBus side of the input-method tests: the engine's component installed into a temporary
# prefix and a private IBus daemon (with its XIM server) that finds it there, on the desktop
# of desktop.sh. Sourced after desktop.sh; $build is the build folder.

# Installs the ibus component into $E2E_ROOT/prefix and starts a private IBus daemon on
# $DISPLAY, waiting until it offers both engines; with $1 = system, the daemon uses the
# system's components instead (the installed package). Sets IBUS_LOG and IBUS_PID.
start_ibus() {
  local components=/usr/share/ibus/component
  if [ "${1:-}" != system ]; then
    local prefix="$E2E_ROOT/prefix"
    cmake --install "$build" --prefix "$prefix" --component ibus >"$E2E_ROOT/install.log" 2>&1 ||
      fail "the ibus component did not install: $(tail -n 5 "$E2E_ROOT/install.log")"
    components="$prefix/share/ibus/component"
  fi
  # No session bus: the daemon needs none without its settings service, and nothing may
  # reach the machine's own session.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_ROOT/no-session-bus"
  IBUS_LOG="$E2E_ROOT/ibus.log"
  E2E_LOGS+=("$IBUS_LOG")
  # The daemon reads the component files only from IBUS_COMPONENT_PATH; no cache, no settings
  # service: only what the test installed. Verbose, as only then the engines' error output
  # reaches the daemon's log. The panel draws the candidate window for a screenshot.
  local panel=disable
  if [ -n "${IME_SCREENSHOTS:-}" ]; then
    # The panel keeps its settings in a file here and needs the engines listed, or it stops.
    export GSETTINGS_BACKEND=keyfile
    gsettings set org.freedesktop.ibus.general preload-engines "['quillmaren-accent', 'quillmaren-ipa']"
    gsettings set org.freedesktop.ibus.panel show 0
    panel=/usr/libexec/ibus-ui-gtk3
  fi
  IBUS_COMPONENT_PATH="$components" \
    ibus-daemon --xim --panel="$panel" --config=disable --cache=none --verbose >"$IBUS_LOG" 2>&1 &
  IBUS_PID=$!
  E2E_PIDS+=("$IBUS_PID")
  eventually_long ibus_offers quillmaren-accent || fail "IBus does not offer the engine"
  ibus_offers quillmaren-ipa || fail "IBus does not offer the phonetic engine"
}

# Stops the daemon that start_ibus started, with its engine.
stop_ibus() {
  kill "$IBUS_PID" 2>/dev/null || true
  wait "$IBUS_PID" 2>/dev/null || true
}

ibus_offers() { ibus list-engine 2>/dev/null | grep -qw "$1"; }

# Waits up to 15 s for a command to succeed.
eventually_long() {
  for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Makes $1 the engine of every input context and waits until IBus reports it (the command's
# own status is 1 even when it switched, so the engine is asked for again).
use_engine() {
  ibus engine "$1" >/dev/null 2>&1 || true
  eventually [ "$(ibus engine 2>/dev/null)" = "$1" ] || fail "IBus did not switch to $1"
}
