# Sourced by the test scripts that start a virtual X screen of their own.
#
# start_xvfb DIR WIDTHxHEIGHT [XVFB OPTIONS...]
#   starts Xvfb on a free display with one screen of that size at 24 bits (and the options), its
#   output in DIR/xvfb.log, and waits until it takes connections, which on a loaded machine may
#   take several seconds. Sets xvfb_pid, and xvfb_display (":N") once the screen is there;
#   otherwise returns 1 with the reason in xvfb_error.
start_xvfb() {
  local dir=$1 size=$2
  shift 2
  xvfb_display=
  xvfb_error=
  # Xvfb picks the display and writes its number once it takes connections.
  Xvfb -displayfd 3 -screen 0 "${size}x24" "$@" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 300); do
    [ -s "$dir/display" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      xvfb_error="Xvfb did not start"
      return 1
    fi
    sleep 0.1
  done
  if [ ! -s "$dir/display" ]; then
    xvfb_error="Xvfb took no connections within 30 seconds"
    return 1
  fi
  xvfb_display=:$(head -n 1 "$dir/display")
}
