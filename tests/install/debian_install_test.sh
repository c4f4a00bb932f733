#!/bin/bash
# Installs the Debian package as a learner's lab machine would have it: a minimal Debian 12
# (debootstrap minbase) in a folder of the build tree, the package installed with
# --no-install-recommends, then both programs started by a normal user on a virtual screen of the
# host (its socket is shared with the system in the folder), each to its login, where a new
# learner is added. Needs root, debootstrap and the Debian mirror.
#   debian_install_test.sh BUILD_DIR PACKAGE.deb
set -euo pipefail
build=$(cd "$1" && pwd)
deb=$(readlink -f "$2")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
work=$build/install-test
root=$work/root
xvfb_pid=
program_pid=
mounted=()

unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
  mounted=()
}
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  unmount_all
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
in_root() { chroot "$root" "$@"; }

[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot)"
# What an earlier run left mounted goes first.
for m in $(awk -v r="$root" '$2 ~ "^" r { print $2 }' /proc/mounts | sort -r); do
  umount "$m" 2>/dev/null || umount -l "$m"
done
rm -rf "$work"
mkdir -p "$work"

step "debootstrap --variant=minbase bookworm $root ($mirror)"
start=$(date +%s)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  fail "debootstrap: $(tail -5 "$work/debootstrap.log")"
echo "   minimal system in $(($(date +%s) - start)) s, $(du -sm "$root" | cut -f1) MB"

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
cp /etc/resolv.conf "$root/etc/resolv.conf"

step "apt-get install --no-install-recommends ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
start=$(date +%s)
in_root apt-get update -qq >"$work/apt.log" 2>&1 || fail "apt-get update: $(tail -5 "$work/apt.log")"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 || fail "apt-get install: $(tail -20 "$work/apt.log")"
echo "   installed in $(($(date +%s) - start)) s with $(in_root dpkg-query -W -f='${binary:Package}\n' | wc -l) packages in the system"
in_root dpkg-query -W -f='${Status}\n' gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
  fonts-liberation fonts-dejavu-core | grep -c 'install ok installed' | grep -qx 4 ||
  fail "the Depends did not bring the GStreamer plug-ins and the fonts"
for r in gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly; do
  in_root dpkg-query -W -f='${Status}' "$r" 2>/dev/null | grep -q 'install ok installed' &&
    fail "$r came in, though only recommended"
done
in_root lernika --version
in_root wordelle --version

step "a normal user, a virtual screen"
in_root useradd -m -s /bin/sh uczen
# A screen of 1024 x 768 that ORL_TEST_DISPLAY names, else a new Xvfb on a free display.
if [ -n "${ORL_TEST_DISPLAY:-}" ]; then
  display=$ORL_TEST_DISPLAY
else
  source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
  start_xvfb "$work" 1024x768 || fail "$xvfb_error"
  display=$xvfb_display
fi
export DISPLAY=$display
echo "   display $display, user uczen (uid $(in_root id -u uczen))"

# start PROGRAM: the program, as the user, on the virtual screen; its login window's id in
# $login.
start_program() {
  # Every step execs the next, so that the process started is the program itself.
  chroot --userspec=uczen:uczen "$root" env -i HOME=/home/uczen USER=uczen LOGNAME=uczen \
    PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    sh -c 'cd && exec "$0"' "$1" >"$work/$1.log" 2>&1 &
  program_pid=$!
  login=
  for _ in $(seq 1 300); do
    login=$( (xdotool search --onlyvisible --class '' 2>/dev/null || true) | while read -r w; do
      case "$(xdotool getwindowgeometry "$w" 2>/dev/null)" in *400x300* | *512x384*) echo "$w" ;; esac
    done | head -1)
    [ -n "$login" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "$1 ended: $(cat "$work/$1.log")"
    sleep 0.1
  done
  [ -n "$login" ] || fail "$1 showed no login: $(cat "$work/$1.log")"
  echo "   login window $login: $(xdotool getwindowname "$login" 2>/dev/null || true)"
}

# add_learner PROGRAM NAME: the new-learner button, the name typed, Enter; the learner list of
# the user's own folder holds the learner.
add_learner() {
  local folder=$root/home/uczen/.local/share/$1
  # The screens are drawn at the largest scale the display holds, 1.28 on 1024 x 768: the login
  # (400 x 300) shows centred as 512 x 384, and its new-learner button, at (156, 256) + half its
  # size, at (200, 268) in the login, shows at 1.28 times (400, 418).
  xdotool mousemove 512 535 click 1
  sleep 1.5
  xdotool type --delay 40 "$2"
  xdotool key Return
  # The learner list is in Windows-1250.
  learners() { iconv -f CP1250 -t UTF-8 "$folder/usr.t" 2>/dev/null | tr -d '\r'; }
  for _ in $(seq 1 100); do
    learners | grep -q "=$2" && break
    sleep 0.1
  done
  learners | grep -qx "1=$2" || fail "$1: the learner is not in $folder/usr.t: $(learners)"
  echo "   $1: learner \"$(learners | grep "^1=")\" in ~uczen/.local/share/$1/usr.t"
  sleep 1
  import -window root "$work/$1.png" 2>/dev/null || true
  kill -0 "$program_pid" 2>/dev/null || fail "$1 ended after the login: $(cat "$work/$1.log")"
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  grep -qi 'segmentation\|core dumped\|aborted' "$work/$1.log" && fail "$1: $(cat "$work/$1.log")"
  return 0
}

step "lernika"
start_program lernika
add_learner lernika "Nowa Uczennica"
grep -q "^CD=/home/uczen/.local/share/lernika/on_cd/" \
  "$root/home/uczen/.local/share/lernika/orl.ini" || fail "the user's orl.ini names another folder"

step "wordelle"
start_program wordelle
add_learner wordelle "Nowy Uczeń"

# visible_windows: the ids and sizes of the windows shown.
visible_windows() {
  (xdotool search --onlyvisible --class '' 2>/dev/null || true) | while read -r w; do
    echo "$w $(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: //p')"
  done
}
# wait_for_window SIZE: a shown window of that size ("800x600"); its id.
wait_for_window() {
  local w=
  for _ in $(seq 1 100); do
    w=$(visible_windows | awk -v s="$1" '$2 == s { print $1; exit }')
    [ -n "$w" ] && { echo "$w"; return 0; }
    kill -0 "$program_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

step "lernika on a system whose GStreamer has lost its plug-in packages"
in_root dpkg --force-depends --purge gstreamer1.0-pulseaudio gstreamer1.0-plugins-good \
  gstreamer1.0-plugins-base >"$work/purge.log" 2>&1 || fail "dpkg --purge: $(cat "$work/purge.log")"
# The learner's installation is set to the screens' own size (100 %), where the windows have the
# sizes and places of the screens' coordinates.
printf 'skala=100\r\n' >"$root/home/uczen/.local/share/lernika/ekran.txt"
start_program lernika
# The learner added before is chosen; OK (at (50, 256) of the login) logs him in.
xdotool mousemove 406 502 click 1
wait_for_window 800x600 >/dev/null || fail "no start screen: $(cat "$work/lernika.log")"
sleep 1
# ORL: the paper menu comes with the program's first sound.
others() { visible_windows | awk '$2 != "800x600" && $2 != "1024x768" { print $1 }'; }
xdotool mousemove 356 487 click 1
box=
for _ in $(seq 1 100); do
  box=$(others | head -1)
  [ -n "$box" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "lernika ended at its first sound: $(cat "$work/lernika.log")"
  sleep 0.1
done
[ -n "$box" ] || fail "no message at the first sound"
sleep 0.5
import -window root "$work/lernika-without-gstreamer.png" 2>/dev/null || true
echo "   the first sound: a message ($(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: //p')), the program goes on"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 1 50); do [ -z "$(others)" ] && break; sleep 0.1; done
[ -z "$(others)" ] || fail "the message did not close"
# Back and ORL again: another sound, and no further message.
xdotool mousemove 849 655 click 1
sleep 1.5
xdotool mousemove 356 487 click 1
sleep 3
kill -0 "$program_pid" 2>/dev/null || fail "lernika ended at its second sound: $(cat "$work/lernika.log")"
[ -z "$(others)" ] || fail "a second message at the second sound"
echo "   the second sound: no message, the program still runs"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=

changed=$(in_root dpkg --verify orl-umb 2>&1 || true)
[ -z "$changed" ] || fail "installed files changed: $changed"
echo "installed into a minimal Debian 12 without recommended packages; both programs reached their login and took a new learner; without GStreamer's plug-ins Lernika said so once and went on (screens: $work/*.png)"
