#!/usr/bin/env bash
# Builds a Release tree, makes the demo game on first use and starts the editor in its QUILLBAY folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build
demo=build/demo/Orvo
if [ ! -d "$demo" ]; then
  rm -rf "$demo.partial"
  build/bin/quorvel-demo-game "$demo.partial"
  mv "$demo.partial" "$demo"
fi
mkdir -p "$demo/QUILLBAY"
cp build/bin/quorvel "$demo/QUILLBAY/quorvel"
cd "$demo/QUILLBAY"
exec ./quorvel "$@"
