#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for 60 seconds on a seed corpus made of the books under
# tests/fixtures. Exits non-zero when a target finds a crash, a leak or a hang.
set -uo pipefail
build=$(cd "${1:?usage: fuzz/run.sh BUILD_DIR}" && pwd) || exit 1
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

corpus=$work/corpus
mkdir -p "$corpus"
find "$here/tests/fixtures" -type f \( -name '*.zuk*' -o -name '*.xml' \) -size -256k -exec cp -t "$corpus" {} + 2>/dev/null
# Files of the same name in different folders: keep one of each, named by content.
( cd "$corpus" && for f in *; do [ -f "$f" ] && mv -f "$f" "$(md5sum "$f" | cut -c1-16)" ; done )

for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  echo "fuzzing $name for 60 s on $(ls "$corpus" | wc -l) seed books"
  mkdir -p "$work/$name"
  if ! (cd "$work/$name" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$target" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$work/$name" "$corpus" >"$work/$name.log" 2>&1); then
    echo "FAIL: $name"
    tail -60 "$work/$name.log"
    # Keep the input that failed where it can be found.
    for f in "$work/$name"/crash-* "$work/$name"/leak-* "$work/$name"/timeout-* "$work/$name"/oom-*; do
      [ -f "$f" ] && cp "$f" "$build/" && echo "input kept as $build/$(basename "$f")"
    done
    status=1
  else
    grep -E '^stat::number_of_executed_units' "$work/$name.log" || true
  fi
done
if [ -z "$(ls "$build"/fuzz/fuzz_* 2>/dev/null)" ]; then
  echo "no fuzz target in $build/fuzz"
  status=1
fi
exit $status
