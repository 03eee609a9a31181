#!/usr/bin/env bash
# Builds a Release tree, makes the demo game on first use and starts the editor in its QUILLBAY folder.
# --install GAME_FOLDER puts the built editor beside a game and into the desktop's menu;
# --uninstall GAME_FOLDER takes it out again.
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"
if [ "${1:-}" = --uninstall ]; then
  exec scripts/install.sh "$@"
fi
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build
if [ "${1:-}" = --install ]; then
  [ $# -eq 2 ] || { echo "usage: $0 --install GAME_FOLDER" >&2; exit 2; }
  exec scripts/install.sh --install "$2" "$root/build/bin"
fi
demo=build/demo/Orvo
if [ ! -d "$demo" ]; then
  rm -rf "$demo.partial"
  build/bin/quorvel-demo-game "$demo.partial"
  mv "$demo.partial" "$demo"
fi
mkdir -p "$demo/QUILLBAY"
cp build/bin/quorvel "$demo/QUILLBAY/quorvel"
cd "$demo/QUILLBAY"
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display: show what the editor shows as a picture instead.
  shot="$root/build/editor.png"
  ./quorvel --screenshot "$shot"
  echo "No display: the editor's screen was written to $shot"
  exit 0
fi
exec ./quorvel "$@"
