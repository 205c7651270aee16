#!/usr/bin/env bash
# Runs a test program as the operator runs the client: on an X display with a window manager,
# where windows are activated and focused as a desktop does it, not as the offscreen platform
# does. The display is a virtual one of this run's own (the server picks a free number, so
# parallel runs and several clones never share one), reached with a cookie of its own, and
# ends with the run.
set -uo pipefail
work=$(mktemp -d)
server_pid=
wm_pid=
finish() {
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

fail() {
  echo "window_system.sh: $1" >&2
  cat "$work"/*.log >&2 2>/dev/null
  exit 1
}
# Waits up to ten seconds for a file to hold something.
await() {
  for ((i = 0; i < 100; i++)); do
    [[ -s $1 ]] && return 0
    sleep 0.1
  done
  return 1
}

: >"$work/server.auth"
: >"$work/client.auth"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every cookie of its file, whatever display the entry names.
xauth -q -f "$work/server.auth" add :0 . "$cookie" || fail "xauth is missing (scripts/deps.sh --test)"
Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp -screen 0 1600x1200x24 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
server_pid=$!
await "$work/display" || fail "the virtual display did not start"
export DISPLAY=:$(head -n1 "$work/display")
export XAUTHORITY=$work/client.auth
xauth -q add "$DISPLAY" . "$cookie"

# The window manager with its default settings, whatever the user's own are.
XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable --startup "touch $work/managing" \
  >"$work/wm.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 100; i++)); do
  [[ -e $work/managing ]] && break
  kill -0 "$wm_pid" 2>/dev/null || fail "the window manager ended"
  sleep 0.1
done
[[ -e $work/managing ]] || fail "the window manager did not start"

QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work "$@"
