#!/bin/bash
# The login of Lernika as a screen reader sees it over AT-SPI: started in a folder of its own
# (links to the demo course), listed with tools/atspi_tree.py, every control named.
#   atspi_login_test.sh LERNIKA DEMO_FOLDER ATSPI_TREE
# Run inside "atspi_tree.py session" on an X screen.
set -euo pipefail
lernika=$1 demo=$2 tree=$3
work=$(mktemp -d /tmp/atspi_login.XXXXXX)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for f in "$demo"/*; do
  if [ -d "$f" ]; then ln -s "$f" "$work/"; else cp "$f" "$work/"; fi
done
(cd "$work" && exec "$lernika") >"$work/lernika.log" 2>&1 &
pid=$!
"$tree" list --app lernika --wait 60 | tee "$work/tree.txt"
grep -q "push button 'Nowy uczeń'" "$work/tree.txt" || { echo "no new learner's button in the login" >&2; exit 1; }
grep -q "push button 'Koniec'" "$work/tree.txt" || { echo "no end button in the login" >&2; exit 1; }
read -r controls named < <(sed -n 's/^controls \([0-9]*\) named \([0-9]*\)$/\1 \2/p' "$work/tree.txt")
[ "${controls:-0}" -ge 3 ] || { echo "only ${controls:-0} controls" >&2; exit 1; }
[ "$controls" -eq "$named" ] || { echo "$((controls - named)) controls without a name" >&2; exit 1; }
