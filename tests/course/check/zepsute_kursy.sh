#!/usr/bin/env bash
# The checker's output, byte for byte, on the demo course and on a set of broken courses made from
# it: every kind of fault an author can make (missing files, recordings and pictures, items the
# catalogue names but no file holds, wrong fields, block headers, code pages, letter case,
# capacities), spread over every engine the demo uses.
#
#   zepsute_kursy.sh CHECKER DEMO_DIR WORK_DIR GOLDEN_DIR [--update]
#
# Each broken course is a copy of the demo (hard links, so only the files changed take room;
# every change writes a new file, never into a linked one). Without --update the output and exit
# status of each course are compared with GOLDEN_DIR/<course>.txt; with it they are written there.
set -euo pipefail
export LC_ALL=C

checker=$(realpath "$1") demo=$(realpath "$2") work=$(realpath -m "$3") golden=$(realpath -m "$4")
update=${5:-}
[ -x "$checker" ] || { echo "no checker $checker" >&2; exit 2; }
[ -f "$demo/lernika/cw/kurs.kor" ] || { echo "no demo course in $demo/lernika" >&2; exit 2; }

rm -rf "$work"
mkdir -p "$work"

# A fresh copy of the demo course.
kopia() {
  cp -al "$demo/lernika" "$work/$1"
  cd "$work/$1"
}

# Rewrites a file through a filter (the command's stdin is the file), as a new file.
przez() {
  local plik=$1
  shift
  "$@" <"$plik" >"$plik.nowy"
  rm -f "$plik"
  mv "$plik.nowy" "$plik"
}

pozycje="cw/kurs.rmc cw/kurs.rtf cw/kurs.rdf cw/kurs.rdd cw/kurs.ust cw/kurs.wpt cw/kurs.bad
         cw/kurs.pod cw/kurs.zdn cw/kurs.dia cw/kurs.roz cw/kurs.pre cw/kurs.zd1 cw/kurs.zd2
         cw/kurs.krz cw/kurs.add slowka.txt"
bloki="cw/kurs.wyb cw/kurs.rwp cw/kurs.fre"

# Each catalogue record's lines through an awk body that sees id, liczby, teksty, elementy
# (without the line end) and the record's number n, and may change them.
rekordy() {
  przez cw/kurs.kor awk '
    { sub(/\r$/, "") }
    /^\*/ || /^[ \t]*$/ || stan == 4 { print $0 "\r"; stan = 0; next }
    stan == 0 { id = $0; stan = 1; next }
    stan == 1 { liczby = $0; stan = 2; next }
    stan == 2 { teksty = $0; stan = 3; next }
    stan == 3 {
      elementy = $0; n++
      '"$1"'
      print id "\r"; print liczby "\r"; print teksty "\r"; print elementy "\r"; stan = 4
    }'
}

# The files the program and the engines read are missing.
brak_plikow() {
  rm -f orl.ini slowka.txt cw/kurs.rtf cw/kurs.rmc cw/kurs.fre cw/kurs.dia
}

# Every recording is missing.
brak_nagran() {
  find . -type f -iname '*.wav' -delete
}

# Every picture is missing.
brak_obrazkow() {
  find . -type f \( -iname '*.bmp' -o -iname '*.jpg' \) -delete
}

# Half the items are missing from their files.
polowa_pozycji() {
  local p
  for p in $pozycje; do
    przez "$p" awk 'NR % 2 == 1'
  done
}

# Every item list of the catalogue names its items three times.
potrojone_elementy() {
  rekordy 'elementy = elementy elementy elementy'
}

# The number fields are out of range: an instruction that does not exist, a table of nine
# columns and one row, a recording mode.
zle_liczby() {
  rekordy 'if (n % 3 == 0) liczby = "999=9=1=0=0=1="; else if (n % 3 == 1) liczby = "1=0=30=0=0=2="'
}

# The catalogue and the sections are wrong: a type code without an engine, a code that is not
# two digits, a record catalogued twice, a record without a title, a section row without a
# record, a line before the first section.
zly_katalog() {
  rekordy '
    if (n == 1) id = substr(id, 1, 4) "99"
    if (n == 2) id = substr(id, 1, 4) "A1"
    if (n == 4) { sub(/=[^=]*=$/, "==", teksty) }
    if (n == 5) { print id "\r"; print liczby "\r"; print teksty "\r"; print elementy "\r"; print "-----\r" }'
  przez cw/kurs.uni awk 'NR == 1 { print "stray line\r" } { print } /^\*\*\*/ { k++ }
                         k == 3 && !dodane && /=/ { print "ZZ9915=\r"; print "no id here\r"; dodane = 1 }'
  przez cw/kurs.pol awk '{ print } NR == 2 { print; sub(/^[0-9]+/, "01"); print }'
}

# The item files' lines are wrong: a missing separator after the id, short lines, no right
# option in multiple choice and too many options, columns, targets and numbers out of range.
zle_pozycje() {
  local p
  for p in $pozycje; do
    przez "$p" awk 'NR == 1 { print "AB\r" } NR == 2 { $0 = substr($0, 1, 5) "x" substr($0, 7) } { print }'
  done
  przez cw/kurs.rmc sed -e '1,4s/T_//g' -e '5,8s/=#/=a.=b.=c.=d.=e.=f.=#/'
  przez cw/kurs.rdd sed -e 's/=[0-9]=\r$/=7=\r/'
  przez cw/kurs.ust sed -e '1~2s/=[0-9]*=\r$/=9=\r/'
  przez cw/kurs.krz sed -e '1~3s/^\([^=]*\)=[0-9]*=/\1=x=/'
  przez cw/kurs.bad sed -e '1~2s/=[^=]*=\r$/=zero=\r/'
  przez cw/kurs.pre sed -e '1~2s/=[0-9]*=\r$/=n=\r/'
  przez cw/kurs.dia sed -e '1~3s/=[0-9]*=\r$/=?=\r/'
  przez slowka.txt sed -e '1~2s/^\(SL[0-9]*\)=[^=]*=/\1=extraordinarily=/'
}

# The block files' headers are wrong: a space after "***", and a block headed twice.
zle_naglowki() {
  local p
  for p in $bloki; do
    przez "$p" awk '{ print } END { print "***1\r"; print "again\r"; print "***x\r" }'
    przez "$p" sed -e 's/^\*\*\*\([0-9]*[13579]\)\r$/*** \1\r/'
  done
}

# The blocks are too long: every line ten times, every gap ten times.
dlugie_bloki() {
  local p
  for p in $bloki; do
    przez "$p" awk '/^\*\*\*/ { print; next } { for (i = 0; i < 10; i++) print }'
  done
  przez cw/kurs.wyb sed -e 's/\$\([A-Za-z]*\)/$\1\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k/g'
}

# The content files are saved in UTF-8, one of them with a byte-order mark.
utf8() {
  local p
  for p in cw/kurs.kor cw/kurs.dia slowka.txt cw/kurs.wyb cw/Dane/*; do
    [ -f "$p" ] && przez "$p" iconv -f WINDOWS-1250 -t UTF-8
  done
  przez cw/kurs.pol awk 'NR == 1 { printf "\357\273\277" } { print }'
}

# Files the content names differ from their names in letter case.
wielkosc_liter() {
  local f
  for f in on_cd/Sample/* on_cd/Dialogi_wav/* Bsslow/* cw/Dane/* on_cd/gfx/cwiczenia/*; do
    [ -f "$f" ] || continue
    mv "$f" "$(dirname "$f")/$(basename "$f" | tr 'a-z' 'A-Z')"
  done
}

# The tables overflow: the catalogue and the item files hold more lines than the program's tables.
pojemnosci() {
  local p
  przez cw/kurs.kor awk '{ z[NR] = $0 } END { for (k = 0; k < 20; k++) for (i = 1; i <= NR; i++) print z[i] }'
  for p in $pozycje cw/kurs.pol; do
    przez "$p" awk '{ z[NR] = $0 } END { for (k = 0; k < 200; k++) for (i = 1; i <= NR; i++) print z[i] }'
  done
  przez cw/kurs.uni awk '{ print } /^\*\*\*/ { k++ } END { for (i = 0; i < 30; i++) { print "***\r"; print "Section " i "\r" } }'
}

kursy="brak_plikow brak_nagran brak_obrazkow polowa_pozycji potrojone_elementy zle_liczby
       zly_katalog zle_pozycje zle_naglowki dlugie_bloki utf8 wielkosc_liter pojemnosci"

# The checker's output and exit status on a course folder (named relative to its parent).
wynik() {
  local rodzic=$1 nazwa=$2 rc=0
  (cd "$rodzic" && "$checker" "$nazwa") || rc=$?
  echo "exit status $rc"
}

[ -n "$update" ] && mkdir -p "$golden"
roznice=0
porownaj() {
  local nazwa=$1 rodzic=$2 kurs=$3
  wynik "$rodzic" "$kurs" >"$work/$nazwa.txt"
  if [ -n "$update" ]; then
    cp "$work/$nazwa.txt" "$golden/$nazwa.txt"
  elif ! cmp -s "$golden/$nazwa.txt" "$work/$nazwa.txt"; then
    echo "=== $nazwa: the checker's output differs from $golden/$nazwa.txt"
    diff -u "$golden/$nazwa.txt" "$work/$nazwa.txt" | head -40 || true
    roznice=$((roznice + 1))
  fi
}

porownaj demo "$demo" lernika
for kurs in $kursy; do
  (kopia "$kurs" && "$kurs")
  porownaj "$kurs" "$work" "$kurs"
done

if [ "$roznice" -gt 0 ]; then
  echo "$roznice of the outputs differ; when the demo course itself has changed, write them" \
       "again with: $0 $checker $demo $work $golden --update"
  exit 1
fi
echo "the checker's output is unchanged on the demo and on $(echo $kursy | wc -w) broken courses"
