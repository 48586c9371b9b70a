# Sound for the end-to-end tests: a private PulseAudio server whose default output is a null
# sink, and a recorder on that sink's monitor. Sourced after desktop.sh. A machine without
# PulseAudio skips the test (exit 77).

for tool in pulseaudio pactl parec; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (./test.sh installs it)"; exit 77; }
done

# Starts the server in the test's runtime folder; the programs started later find it there.
# SOUND_PID is the server's process.
start_sound() {
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  mkdir -p "$PULSE_RUNTIME_PATH"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
    --load="module-null-sink sink_name=quill_test" --load="module-native-protocol-unix" \
    --load="module-always-sink" >>"$E2E_ROOT/pulse.log" 2>&1 &
  SOUND_PID=$!
  E2E_PIDS+=("$SOUND_PID")
  eventually pactl info >/dev/null 2>&1 || fail "PulseAudio did not start: $(tail -n 5 "$E2E_ROOT/pulse.log")"
  pactl set-default-sink quill_test
}

# Records what the null sink plays (16-bit mono at 22050 Hz) into $1 until stop_recording.
start_recording() {
  parec -d quill_test.monitor --raw --format=s16le --rate=22050 --channels=1 >"$1" 2>>"$E2E_ROOT/pulse.log" &
  RECORDER_PID=$!
  E2E_PIDS+=("$RECORDER_PID")
}
# Ends the sound server, as a desktop's sound service does when it restarts.
stop_sound() { kill "$SOUND_PID"; wait "$SOUND_PID" 2>/dev/null || true; }
stop_recording() { kill "$RECORDER_PID" 2>/dev/null || true; wait "$RECORDER_PID" 2>/dev/null || true; }

# Prints the seconds of sound louder than a whisper in the recording $1 (RMS over 20 ms
# blocks above 300 of 32768).
loud_seconds() {
  od -An -v -td2 -w2 "$1" | awk '{ s += $1 * $1; n++; if (n == 441) { if (sqrt(s / n) > 300) loud++; s = 0; n = 0 } }
                                  END { printf "%.2f\n", loud * 0.02 }'
}
