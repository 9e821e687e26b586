#!/usr/bin/env bash
# scripts/stress over a build of two cases, one of which fails in one round only: every round runs each case once,
# the failure is printed with its output and counted, nothing runs again to turn it green, and the run fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build"
cat >"$work/build/CTestTestfile.cmake" <<CTEST
add_test(StressCase.Passes "sh" "-c" "echo runs >>'$work/passes'")
add_test(StressCase.FailsInRoundTwo "sh" "-c" "echo runs >>'$work/fails'; if [ \$(wc -l <'$work/fails') -eq 2 ]; then echo 'the watchdog said: it hung'; exit 1; fi")
add_test(Other.NotChosen "sh" "-c" "exit 1")
CTEST
status=0
TAROX_BUILD_DIR="$work/build" TAROX_STRESS_JOBS=2 TAROX_STRESS_REGEX=StressCase "$root/scripts/stress" 3 >"$work/out" 2>&1 ||
  status=$?
cat "$work/out"
[ "$status" -ne 0 ] || { echo "FAIL: scripts/stress exited 0 over a case that failed"; exit 1; }
grep -q '^3 runs of 2 cases: 1 failures' "$work/out" || { echo "FAIL: the summary does not count the failure"; exit 1; }
grep -q 'FAILED StressCase.FailsInRoundTwo' "$work/out" || { echo "FAIL: the failed case is not named"; exit 1; }
grep -q 'the watchdog said: it hung' "$work/out" || { echo "FAIL: the failed case's output is not printed"; exit 1; }
[ "$(wc -l <"$work/fails")" -eq 3 ] || { echo "FAIL: the failing case ran other than once a round"; exit 1; }
[ "$(wc -l <"$work/passes")" -eq 3 ] || { echo "FAIL: the passing case ran other than once a round"; exit 1; }
# Every round passing: status 0.
rm -f "$work/fails" "$work/passes"
cat >"$work/build/CTestTestfile.cmake" <<CTEST
add_test(StressCase.Passes "sh" "-c" "exit 0")
CTEST
TAROX_BUILD_DIR="$work/build" TAROX_STRESS_JOBS=2 TAROX_STRESS_REGEX=StressCase "$root/scripts/stress" 2 >"$work/out" 2>&1 ||
  { cat "$work/out"; echo "FAIL: scripts/stress failed over passing cases"; exit 1; }
grep -q '^2 runs of 1 cases: 0 failures' "$work/out" || { cat "$work/out"; echo "FAIL: wrong summary"; exit 1; }
echo "scripts/stress counts and prints every failure of every round, and passes only when none failed"
