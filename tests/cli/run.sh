#!/usr/bin/env bash
# Runs tormid-cli as a user would and checks its answers and exit codes.
set -u
cli=${TORMID_CLI:?}
fails=0
expect() {  # expect CODE CMD... : runs CMD, checks the exit code
  local want=$1; shift
  "$@" >/tmp/tormid-cli-out.$$ 2>&1
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$*' exited $got, expected $want"; cat /tmp/tormid-cli-out.$$; fails=$((fails+1))
  fi
}
expect 0 "$cli" --help
expect 2 "$cli"
expect 2 "$cli" nonsense
for t in "$(dirname "$0")"/cases/*.sh; do
  [ -f "$t" ] && . "$t"
done
rm -f /tmp/tormid-cli-out.$$
[ "$fails" = 0 ] || exit 1
echo "cli tests passed"
