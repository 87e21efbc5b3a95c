#!/usr/bin/env bash
# Runs a command inside a private test environment and tears it down afterwards:
#   - a fresh HOME and XDG folders under a temporary directory;
#   - a D-Bus session bus with gnome-keyring's Secret Service, unlocked without a prompt;
#   - a private PulseAudio server: a null sink "speakers" as the default output, and a second
#     null sink whose monitor serves as the virtual microphone "virtual_mic";
#   - an X server (Xvfb) with Mesa's software OpenGL for tests that render;
#   - ggml's software Vulkan device visible (GGML_VK_VISIBLE_DEVICES=0).
# Usage: scripts/test-env.sh <command> [args...]
set -euo pipefail

if [ "${MORVID_TEST_ENV_INNER:-}" != "1" ]; then
  ENV_ROOT=$(mktemp -d /tmp/morvid-test-env.XXXXXX)
  chmod 700 "$ENV_ROOT"
  mkdir -p "$ENV_ROOT"/{home,config,data,cache,state,runtime}
  chmod 700 "$ENV_ROOT/runtime"
  cleanup_outer() { rm -rf "$ENV_ROOT"; }
  trap cleanup_outer EXIT
  export HOME="$ENV_ROOT/home"
  export XDG_CONFIG_HOME="$ENV_ROOT/config"
  export XDG_DATA_HOME="$ENV_ROOT/data"
  export XDG_CACHE_HOME="$ENV_ROOT/cache"
  export XDG_STATE_HOME="$ENV_ROOT/state"
  export XDG_RUNTIME_DIR="$ENV_ROOT/runtime"
  export MORVID_TEST_ENV_ROOT="$ENV_ROOT"
  export MORVID_TEST_ENV_INNER=1
  # A session bus of our own; everything below runs on it and ends with it.
  set +e
  dbus-run-session -- "$0" "$@"
  rc=$?
  set -e
  exit $rc
fi

ENV_ROOT="$MORVID_TEST_ENV_ROOT"
pids=()
cleanup_inner() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  pulseaudio --kill 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup_inner EXIT

wait_for() { # wait_for <tries of 0.1 s> <command...>
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
# The services get two minutes to come up: on a loaded machine they start slowly, and a run that
# gave up on them would fail every test.
service_tries=1200

# Secret Service: gnome-keyring unlocked with a password fed on stdin; never a plain-text fallback.
keyring_out=$(printf 'morvid-test-keyring' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null || true)
while IFS= read -r line; do
  case "$line" in
    GNOME_KEYRING_CONTROL=*) export "$line" ;;
    GNOME_KEYRING_PID=*) export "$line"; pids+=("${line#*=}") ;;
  esac
done <<<"$keyring_out"
if ! wait_for "$service_tries" dbus-send --session --dest=org.freedesktop.DBus --type=method_call --print-reply \
     /org/freedesktop/DBus org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets; then
  echo "test-env: the Secret Service did not come up" >&2
  exit 1
fi

# PulseAudio: private server with its own socket.
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
mkdir -p "$PULSE_RUNTIME_PATH"
cat >"$ENV_ROOT/pulse.pa" <<EOF
load-module module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1
load-module module-null-sink sink_name=speakers sink_properties=device.description=Speakers
load-module module-null-sink sink_name=mic_feed sink_properties=device.description=MicFeed
load-module module-remap-source source_name=virtual_mic master=mic_feed.monitor source_properties=device.description=VirtualMicrophone
set-default-sink speakers
set-default-source virtual_mic
EOF
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --disallow-exit -F "$ENV_ROOT/pulse.pa" \
  --log-target=file:"$ENV_ROOT/pulse.log" &
pids+=($!)
if ! wait_for "$service_tries" pactl info; then
  echo "test-env: PulseAudio did not come up" >&2
  cat "$ENV_ROOT/pulse.log" >&2 || true
  exit 1
fi

# X server for rendering tests. Xvfb picks a free display itself and names it once it listens
# (-displayfd): two environments started at the same moment never share one server, which the
# environment that ends first would take down under the other's tests. -noreset: without it, the
# server resets whenever its last client leaves, and drops every client that has connected but not
# yet finished its setup (a program starting while a test's window search ends).
Xvfb -displayfd 9 -noreset -screen 0 1920x1080x24 -nolisten tcp 9>"$ENV_ROOT/xvfb.display" >"$ENV_ROOT/xvfb.log" 2>&1 &
pids+=($!)
if ! wait_for "$service_tries" grep -q '[0-9]' "$ENV_ROOT/xvfb.display"; then
  echo "test-env: Xvfb did not come up" >&2
  cat "$ENV_ROOT/xvfb.log" >&2 || true
  exit 1
fi
export DISPLAY=":$(tr -dc '0-9' <"$ENV_ROOT/xvfb.display")"

# A system tray host for the tray icon's tests, only when asked (MORVID_TRAY_HOST=1): without one
# the program has no tray, which is the other case those tests check.
if [ "${MORVID_TRAY_HOST:-}" = "1" ]; then
  trayer --edge top --align right --widthtype pixel --width 200 --height 32 >"$ENV_ROOT/trayer.log" 2>&1 &
  pids+=($!)
  if ! wait_for "$service_tries" sh -c 'xwininfo -root -tree | grep -q "(\"panel\" \"trayer\")"'; then
    echo "test-env: the tray host did not come up" >&2
    cat "$ENV_ROOT/trayer.log" >&2 || true
    exit 1
  fi
fi

# GStreamer's plugin registry, made once for the environment: every test program has a home of its
# own, and each would otherwise scan all plugins again at its first player (tens of seconds on a
# busy machine, on the window's thread, while the clips it opens wait for that thread).
export GST_REGISTRY_1_0="$ENV_ROOT/gst-registry.bin"
gst-inspect-1.0 >/dev/null 2>&1 || true

export LIBGL_ALWAYS_SOFTWARE=1
export GGML_VK_VISIBLE_DEVICES=0
export MORVID_TEST_ENV=1
unset MORVID_TEST_ENV_INNER

set +e
"$@"
rc=$?
set -e
exit $rc
