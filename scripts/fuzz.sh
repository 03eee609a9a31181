#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS [TARGET...]]: builds the fuzz targets with clang (build/fuzz,
# QUORVEL_FUZZ) and runs each (or only the TARGETs named) for SECONDS (default 60) on its seeds from
# a demo game and its saved crashers. Fails on any crash, leak or timeout; a failing input is left
# in build/fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
scripts/setup.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
targets=${*:-$(sed -n '/^set(QUORVEL_FUZZ_TARGETS/,/^)/{/^  /p}' fuzz/CMakeLists.txt)}
cmake --build build/fuzz --target quorvel-demo-game quorvel-fuzz-seeds $(printf 'fuzz_%s ' $targets)
cmake -DDEMO=build/fuzz/bin/quorvel-demo-game -DSEEDS=build/fuzz/bin/quorvel-fuzz-seeds -DOUT=build/fuzz/fuzz \
  -P fuzz/seeds/makeseeds.cmake

# The targets write each input to a scratch folder: in memory when there is /dev/shm.
base=/dev/shm
[ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$base/quorvel-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for t in $targets; do
  corpus=build/fuzz/corpus/$t findings=build/fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  inputs=("$corpus" build/fuzz/fuzz/seeds/$t)
  [ -d fuzz/crashers/$t ] && inputs+=(fuzz/crashers/$t)
  echo "== $t: ${seconds}s"
  if ! TMPDIR=$scratch build/fuzz/bin/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/" "${inputs[@]}" >"$findings/log.txt" 2>&1; then
    tail -n 40 "$findings/log.txt"
    failed+=("$t")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$findings/log.txt" | tr '\n' ' '; echo
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]} (inputs in build/fuzz/findings/)"
  exit 1
fi
echo "every target ran ${seconds}s clean"
