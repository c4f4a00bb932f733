# prepare_folder CONTENT FOLDER [WRITABLE...]
# Makes FOLDER an installation folder that sees the read-only CONTENT: every entry of CONTENT
# that FOLDER lacks is linked into it, except the WRITABLE files the program rewrites, which are
# copied (a link would point its writes at the read-only file). What FOLDER holds already (the
# learners, their progress, the settings) is left as it is.
prepare_folder() {
  content=$1
  folder=$2
  shift 2
  if [ ! -d "$content" ]; then
    echo "No such content folder: $content" >&2
    exit 1
  fi
  mkdir -p "$folder"
  for entry in "$content"/* "$content"/.[!.]*; do
    [ -e "$entry" ] || continue
    name=${entry##*/}
    [ -e "$folder/$name" ] || [ -L "$folder/$name" ] && continue
    copy=no
    for writable in "$@"; do
      [ "$name" = "$writable" ] && copy=yes
    done
    if [ "$copy" = yes ]; then
      cp "$entry" "$folder/$name"
      chmod u+w "$folder/$name"
    else
      ln -s "$entry" "$folder/$name"
    fi
  done
}
