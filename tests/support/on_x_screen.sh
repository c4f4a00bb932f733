#!/bin/bash
# Runs a test program on a virtual X screen of its own (1024x768, or the size ON_X_SCREEN_SIZE
# gives as WIDTHxHEIGHT; no window manager, a white root window so that whatever no window
# covers shows), through Qt's X platform:
#   on_x_screen.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d /tmp/on_x_screen.XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number once it takes connections; on a loaded machine
# that may take several seconds.
size=${ON_X_SCREEN_SIZE:-1024x768}
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -wr -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb took no connections within 30 seconds" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb
"$@"
