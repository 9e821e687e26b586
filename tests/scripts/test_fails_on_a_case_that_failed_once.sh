#!/usr/bin/env bash
# scripts/test over a build whose one case fails at its first run and passes at its second: the run must fail
# (a case that fails once in a while is an open fault), and say that the case is intermittent.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/build"
cp "$root/scripts/test" "$work/tree/scripts/test"
# Set-up and build are not what is tested here.
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/deps"
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/build"
chmod +x "$work/tree/scripts/"*
cat >"$work/build/CTestTestfile.cmake" <<CTEST
add_test(passes "sh" "-c" "exit 0")
add_test(fails_once "sh" "-c" "if [ -f '$work/ran' ]; then exit 0; fi; touch '$work/ran'; exit 1")
CTEST
status=0
TAROX_BUILD_DIR="$work/build" TAROX_JOBS=1 "$work/tree/scripts/test" >"$work/out" 2>&1 || status=$?
cat "$work/out"
if [ "$status" -eq 0 ]; then
  echo "FAIL: scripts/test exited 0 over a case that failed at its first run"
  exit 1
fi
grep -q INTERMITTENT "$work/out" || { echo "FAIL: the second run did not tell the case intermittent"; exit 1; }
# A case that fails every time fails the run as well.
rm -f "$work/ran"
cat >"$work/build/CTestTestfile.cmake" <<CTEST
add_test(fails "sh" "-c" "exit 1")
CTEST
status=0
TAROX_BUILD_DIR="$work/build" TAROX_JOBS=1 "$work/tree/scripts/test" >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || { cat "$work/out"; echo "FAIL: scripts/test exited 0 over a failing case"; exit 1; }
if grep -q INTERMITTENT "$work/out"; then
  cat "$work/out"; echo "FAIL: a case that fails every time was told intermittent"; exit 1
fi
echo "scripts/test fails over a case that failed once, and over one that always fails"
