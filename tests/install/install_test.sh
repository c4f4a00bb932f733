#!/bin/bash
# Installs the build into a temporary prefix as a read-only system folder would hold it, checks
# the desktop integration files, then starts the installed course player through its launcher,
# as a user with a fresh home, on a virtual screen: the launcher makes the user's own
# installation folder, a new learner logged in there is kept there, the system folder is
# untouched, and the help installed with the program opens on F1.
#   install_test.sh BUILD_DIR CMAKE
set -euo pipefail
build=$1
cmake=$2
work=$(mktemp -d /tmp/install_test.XXXXXX)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

libdir=$(cd "$prefix" && { ls -d lib/*/orl-umb lib/orl-umb 2>/dev/null || true; } | head -1)
[ -n "$libdir" ] || fail "no program folder orl-umb below $prefix/lib"
for f in bin/lernika bin/wordelle $libdir/lernika $libdir/wordelle $libdir/orl_media.so \
         share/lernika/help/index.html share/wordelle/help/index.html \
         share/applications/example.lernika.Lernika.desktop \
         share/applications/example.lernika.Wordelle.desktop \
         share/metainfo/example.lernika.Lernika.metainfo.xml \
         share/metainfo/example.lernika.Wordelle.metainfo.xml \
         share/icons/hicolor/scalable/apps/example.lernika.Lernika.svg \
         share/icons/hicolor/scalable/apps/example.lernika.Wordelle.svg \
         share/lernika/course/orl.ini share/lernika/course/cw/kurs.kor \
         share/wordelle/base/voc.ini share/wordelle/base/prof_vc.txt \
         share/man/man1/lernika.1.gz share/man/man1/wordelle.1.gz \
         share/man/man1/lernika-check.1.gz share/man/man1/wordelle-check.1.gz \
         share/doc/orl-umb/copyright share/doc/orl-umb/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
# The authors' checkers are installed and pass the installed example course and word base.
"$prefix/bin/lernika-check" --quiet "$prefix/share/lernika/course" || fail "lernika-check"
"$prefix/bin/wordelle-check" --quiet "$prefix/share/wordelle/base" || fail "wordelle-check"
[ -e "$prefix/share/lernika/course/usr.t" ] && fail "the example course carries a learner list"
[ -e "$prefix/share/wordelle/base/wordelle" ] && fail "the word base carries a program"
# The icon in every hicolor size, drawn at that size; the windows say which entry is theirs.
for app in example.lernika.Lernika example.lernika.Wordelle; do
  for size in 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
    file "$png" | grep -q "PNG image data, $size x $size" || fail "no ${size}x$size icon of $app"
  done
  name=${app#example.lernika.}
  grep -qx "StartupWMClass=${name,,}" "$prefix/share/applications/$app.desktop" ||
    fail "$app: no StartupWMClass"
done
grep -q '<release version="[0-9.]*" date="[0-9-]*">' \
  "$prefix"/share/metainfo/example.lernika.Lernika.metainfo.xml || fail "no release in metainfo"
desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop entries"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >/dev/null || fail "metainfo"
grep -q '^Categories=Education;' "$prefix/share/applications/example.lernika.Lernika.desktop" ||
  fail "category"
grep -q '^Name\[pl\]=' "$prefix/share/applications/example.lernika.Wordelle.desktop" ||
  fail "Polish name"

# The installed course names its own media folder, not the build's.
grep -q "^CD=$prefix/share/lernika/course/on_cd/"$'\r'"\$" "$prefix/share/lernika/course/orl.ini" ||
  fail "orl.ini names another folder: $(sed -n 2p "$prefix/share/lernika/course/orl.ini")"
# Every command answers --help and --version.
for c in lernika wordelle lernika-check wordelle-check; do
  "$prefix/bin/$c" --help | grep -q "^usage: $c" || fail "$c --help"
  "$prefix/bin/$c" --version | grep -qx "$c [0-9.]*" || fail "$c --version"
done

# The system folder is read-only from here on.
chmod -R a-w "$prefix"
touch "$work/stamp"

export HOME=$work/home
mkdir -p "$HOME"
unset XDG_DATA_HOME
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
start_xvfb "$work" 1024x768 || fail "$xvfb_error"
export DISPLAY=$xvfb_display
export QT_QPA_PLATFORM=xcb

"$prefix/bin/lernika" >"$work/lernika.log" 2>&1 &
program_pid=$!
folder=$HOME/.local/share/lernika
# The screens are drawn at the largest scale the display holds, 1.28 on 1024x768: the login
# (400 x 300) shows centred as 512 x 384, and its new-learner button, at (156, 256) + half its
# size, at (200, 268) in the login, shows at 1.28 times (400, 418).
login=
for _ in $(seq 1 100); do
  login=$( (xdotool search --onlyvisible --class '' 2>/dev/null || true) | while read -r w; do
    g=$(xdotool getwindowgeometry "$w"); case "$g" in *512x384*) echo "$w";; esac; done | head -1)
  [ -n "$login" ] && break
  sleep 0.1
done
[ -n "$login" ] || fail "no login window: $(cat "$work/lernika.log")"
# The window's class is the one its desktop entry names.
xprop -id "$login" WM_CLASS | grep -q '"lernika", "lernika"' || fail "WM_CLASS: $(xprop -id "$login" WM_CLASS)"
[ -e "$folder/orl.ini" ] && [ ! -L "$folder/orl.ini" ] || fail "the user's settings are not his"
[ -L "$folder/cw" ] || fail "the user's folder does not see the course"
grep -q "^CD=$folder/on_cd/" "$folder/orl.ini" || fail "the user's orl.ini names another folder"
xdotool mousemove 512 535 click 1
sleep 1.5
xdotool type --delay 30 "Nowa Uczennica"
xdotool key Return
for _ in $(seq 1 50); do [ -d "$folder/1" ] && break; sleep 0.1; done
grep -q "^1=Nowa Uczennica" "$folder/usr.t" 2>/dev/null || fail "the learner is not in $folder/usr.t"
[ -d "$folder/1" ] || fail "the learner's folder is not in $folder"
# The help installed with the program opens on F1 and closes on Escape.
sleep 1
xdotool key F1
help=
for _ in $(seq 1 50); do
  help=$(xdotool search --onlyvisible --name '^Pomoc' 2>/dev/null | head -1 || true)
  [ -n "$help" ] && break
  sleep 0.1
done
[ -n "$help" ] || fail "F1 opened no help: $(cat "$work/lernika.log")"
xdotool key Escape
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^Pomoc' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Pomoc' >/dev/null 2>&1 && fail "Escape left the help open"
changed=$(find "$prefix" -newer "$work/stamp" | head -3)
[ -z "$changed" ] || fail "the system folder was written: $changed"

# The trainer's folder holds the trainer itself and sees the word base.
HOME=$HOME QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/wordelle" >/dev/null 2>&1 || true
[ -x "$HOME/.local/share/wordelle/wordelle" ] || fail "the trainer is not in the user's folder"
[ -L "$HOME/.local/share/wordelle/On_Cd_v" ] || fail "the trainer's folder does not see its base"
echo "installed, validated, and a learner logged in to $folder"
