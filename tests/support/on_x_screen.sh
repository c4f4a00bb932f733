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
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$work" "${ON_X_SCREEN_SIZE:-1024x768}" -dpi 96 -wr -nolisten tcp ||
  { cat "$work/xvfb.log" >&2; echo "$xvfb_error" >&2; exit 1; }
export DISPLAY=$xvfb_display
export QT_QPA_PLATFORM=xcb
"$@"
