#!/usr/bin/env bash
# Puts the editor beside a game and into the desktop's menu, or takes it out again:
#   scripts/install.sh --install GAME_FOLDER [BIN_FOLDER]
#   scripts/install.sh --uninstall GAME_FOLDER
# ./run.sh --install / --uninstall builds Release first and passes build/bin. The entry and its icon go
# under $XDG_DATA_HOME (~/.local/share by default), one entry per game folder. Uninstalling removes the
# entry, the icon and the two programs, never a face file or "FACES.VX".
set -euo pipefail

usage() { echo "usage: $0 --install GAME_FOLDER [BIN_FOLDER] | --uninstall GAME_FOLDER" >&2; exit 2; }
[ $# -ge 2 ] && [ $# -le 3 ] || usage
action=$1
bin=${3:-$(dirname "$0")/../build/bin}
if [ ! -d "$2" ]; then
  echo "$0: $2 is not a folder" >&2
  exit 1
fi
game=$(realpath -- "$2")
case $game in
  *[[:cntrl:]]*) echo "$0: the folder's name holds a control character, which a desktop entry cannot hold" >&2; exit 1 ;;
esac
data=${XDG_DATA_HOME:-$HOME/.local/share}
id=quorvel-$(printf '%s' "$game" | sha1sum | cut -c1-12)
entry=$data/applications/$id.desktop
icon=$data/icons/hicolor/64x64/apps/$id.png
programs=("$game/QUILLBAY/quorvel" "$game/QUILLBAY/quorvel-faces")

# A desktop entry's string value: backslashes doubled.
entry_string() { printf '%s' "${1//\\/\\\\}"; }
# An Exec argument: quoted, with the characters that quoting reserves escaped, then as a string value;
# a '%' doubled, as field codes use it.
exec_argument() {
  local arg=$1
  arg=${arg//\\/\\\\}; arg=${arg//\"/\\\"}; arg=${arg//\`/\\\`}; arg=${arg//\$/\\\$}
  arg=${arg//%/%%}
  entry_string "\"$arg\""
}

# Writes beside the target and renames it into place, so that no half-written file is ever seen.
place() {
  local target=$1
  shift
  "$@" "$target.part"
  mv -f "$target.part" "$target"
}

install_editor() {
  for tool in quorvel quorvel-faces quorvel-demo-game; do
    [ -x "$bin/$tool" ] || { echo "$0: $bin/$tool is missing: build first (./run.sh --install does)" >&2; exit 1; }
  done
  if ! "$bin/quorvel-faces" --game "$game" check >/dev/null; then
    echo "$0: $game is not Orvo's game folder: the file named above is missing or damaged" >&2
    exit 1
  fi
  mkdir -p "$game/QUILLBAY" "$(dirname "$entry")" "$(dirname "$icon")"
  for program in "${programs[@]}"; do place "$program" cp "$bin/$(basename "$program")"; done
  place "$icon" "$bin/quorvel-demo-game" --icon-png
  place "$entry" write_entry
  if command -v desktop-file-validate >/dev/null && ! desktop-file-validate "$entry"; then
    rm -f -- "$entry"
    exit 1
  fi
  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$(dirname "$entry")" || true; fi
  echo "Installed into $game/QUILLBAY; the desktop's menu shows it as Quorvel ($entry)."
}

write_entry() {
  cat >"$1" <<END
[Desktop Entry]
Type=Application
Version=1.0
Name=Quorvel
GenericName=Orvo portrait editor
Comment=Edit the faces of Orvo's persons in $(entry_string "$game")
Exec=$(exec_argument "$game/QUILLBAY/quorvel")
Path=$(entry_string "$game/QUILLBAY")
Icon=$id
Terminal=false
Categories=Graphics;2DGraphics;
END
}

uninstall_editor() {
  rm -f -- "$entry" "$icon" "${programs[@]}"
  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$(dirname "$entry")" 2>/dev/null || true; fi
  echo "Removed the editor of $game and its menu entry; face files and FACES.VX are kept."
}

case $action in
  --install) install_editor ;;
  --uninstall) uninstall_editor ;;
  *) usage ;;
esac
