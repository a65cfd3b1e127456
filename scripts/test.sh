#!/usr/bin/env bash
# Builds everything and runs every test: the core and GUI tests, the desktop and package checks
# (label "package"), the core and GUI tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets for a short while.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh" --test || exit 1
export QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# The compiler cache keeps its own folder under the real home, so that later runs reuse it.
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
  export CCACHE_BASEDIR=$here
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
else
  launcher=()
fi
# Tests never see the user's own settings, recovery copies, data or caches: every run gets
# scratch folders of its own, removed at the end.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tormid-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
for d in config state data cache runtime; do mkdir -p "$scratch/$d"; done
chmod 700 "$scratch/runtime"
export XDG_CONFIG_HOME=$scratch/config XDG_STATE_HOME=$scratch/state XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/runtime
jobs=$(nproc)
status=0
passed=0
failed=0

count() {  # adds the counts of a ctest log to the totals
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$1" | tail -1)
  if [ -n "$line" ]; then
    local f n
    f=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
    n=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/')
    passed=$((passed + n - f)); failed=$((failed + f))
  fi
}

# Each step's name and time, printed again at the end.
times=()
started=$SECONDS
step_name=""
step_start=$SECONDS
step() {
  [ -n "$step_name" ] && times+=("$(printf '%5ds  %s' $((SECONDS - step_start)) "$step_name")")
  step_name="$*"
  step_start=$SECONDS
  echo; echo "=== $*"
}

step "build (all targets)"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORMID_BENCH=ON "${launcher[@]}" >/dev/null || exit 1
cmake --build "$here/build" -j "$jobs" || exit 1

step "tests"
(cd "$here/build" && ctest --output-on-failure -j "$jobs" --timeout 600) 2>&1 | tee "$here/build/ctest.log"
[ "${PIPESTATUS[0]}" = 0 ] || status=1
count "$here/build/ctest.log"

step "core and GUI tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORMID_SANITIZE=ON "${launcher[@]}" >/dev/null || exit 1
cmake --build "$here/build-asan" -j "$jobs" --target core_tests gui_tests tormid-cli tormid_son || exit 1
# Leaks are checked in our own core; the toolkit keeps caches alive until exit, so not in the GUI.
(cd "$here/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" -L core --timeout 600) 2>&1 | tee "$here/build-asan/ctest.log"
[ "${PIPESTATUS[0]}" = 0 ] || status=1
count "$here/build-asan/ctest.log"
(cd "$here/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" -L gui --timeout 600) 2>&1 | tee "$here/build-asan/ctest-gui.log"
[ "${PIPESTATUS[0]}" = 0 ] || status=1
count "$here/build-asan/ctest-gui.log"

if [ -d "$here/fuzz" ] && [ -f "$here/fuzz/CMakeLists.txt" ]; then
  step "fuzzing"
  CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
     -DTORMID_GUI=OFF -DTORMID_TESTS=OFF -DTORMID_FUZZ=ON "${launcher[@]}" >/dev/null || exit 1
  cmake --build "$here/build-fuzz" -j "$jobs" || exit 1
  if bash "$here/fuzz/run.sh" "$here/build-fuzz"; then fuzz="passed"; else fuzz="FAILED"; status=1; fi
fi

times+=("$(printf '%5ds  %s' $((SECONDS - step_start)) "$step_name")")
echo
echo "step times:"
printf '%s\n' "${times[@]}"
printf '%5ds  whole run\n' $((SECONDS - started))
echo
# The fuzz runs are not tests: reported on their own line, not in the counts.
[ -n "${fuzz:-}" ] && echo "fuzz runs: $fuzz"
echo "all: $passed passed, $failed failed"
exit $status
