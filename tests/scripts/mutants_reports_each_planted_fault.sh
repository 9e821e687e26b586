#!/usr/bin/env bash
# scripts/mutants over a small project of its own (a library, a test program with two cases) and three planted
# faults: one its case catches, one it does not, one that no longer applies. Each is reported as such, the last line
# counts them, the run fails; the working tree and its build stay as they were; a fault named alone that is caught
# passes the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'git -C "$work/project" worktree remove --force "$work/scratch/src" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
project="$work/project"
mkdir -p "$project/scripts" "$project/tests/mutants"
cp "$root/scripts/build" "$root/scripts/mutants" "$project/scripts/"
printf '/build*/\n/.ccache/\n' >"$project/.gitignore"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(tiny CXX)
enable_testing()
add_executable(test_tiny main.cpp sum.cpp)
add_test(NAME Sum.AddsTwoNumbers COMMAND test_tiny add)
add_test(NAME Prefix/Sum.SubtractsTwoNumbers/1 COMMAND test_tiny subtract)
CMAKE
cat >"$project/sum.cpp" <<'CPP'
// The sum of two numbers.
int Sum(int a, int b)
{
    return a + b;
}
int Difference(int a, int b)
{
    return a - b;
}
CPP
cat >"$project/main.cpp" <<'CPP'
#include <cstring>
int Sum(int a, int b);
int Difference(int a, int b);
int main(int, char** argv)
{
    return std::strcmp(argv[1], "add") == 0 ? Sum(2, 3) != 5 : Difference(5, 3) != 2;
}
CPP
cat >"$project/tests/mutants/sum-subtracts.patch" <<'PATCH'
# a sum that subtracts — must fail Sum.AddsTwoNumbers
--- a/sum.cpp
+++ b/sum.cpp
@@ -1,5 +1,5 @@
 // The sum of two numbers.
 int Sum(int a, int b)
 {
-    return a + b;
+    return a - b;
 }
PATCH
cat >"$project/tests/mutants/comment-changed.patch" <<'PATCH'
# a comment changed, which no case can see — must fail Sum.AddsTwoNumbers
--- a/sum.cpp
+++ b/sum.cpp
@@ -1,4 +1,4 @@
-// The sum of two numbers.
+// The sum of two whole numbers.
 int Sum(int a, int b)
 {
     return a + b;
PATCH
cat >"$project/tests/mutants/stale.patch" <<'PATCH'
# a product where the code has none — must fail Sum.SubtractsTwoNumbers
--- a/sum.cpp
+++ b/sum.cpp
@@ -1,3 +1,3 @@
-int Product(int a, int b)
+int Product(int a, int b, int c)
 {
     return a * b;
PATCH
git -C "$project" init -q
git -C "$project" add -A
git -C "$project" -c user.name=t -c user.email=t@example.org commit -q -m tiny
TAROX_JOBS=2 "$project/scripts/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; echo "FAIL: the project does not build"; exit 1; }
built=$(stat -c %Y.%s "$project/build/test_tiny")

status=0
TAROX_MUTANTS_DIR="$work/scratch" TAROX_JOBS=2 "$project/scripts/mutants" >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" -ne 0 ] || { echo "FAIL: scripts/mutants exited 0 though a fault was not caught"; exit 1; }
grep -q '^sum-subtracts: caught by Sum.AddsTwoNumbers$' "$work/out" || { echo "FAIL: the caught fault is not named with its case"; exit 1; }
grep -q '^comment-changed: NOT caught' "$work/out" || { echo "FAIL: the fault no case sees is not reported"; exit 1; }
grep -q '^stale: does not apply' "$work/out" || { echo "FAIL: the patch that no longer applies is not reported"; exit 1; }
[ "$(tail -n 1 "$work/out")" = "3 planted faults: 1 caught, 1 not caught, 1 do not apply" ] ||
  { echo "FAIL: wrong summary"; exit 1; }
[ -z "$(git -C "$project" status --porcelain)" ] || { git -C "$project" status; echo "FAIL: the working tree changed"; exit 1; }
[ "$(stat -c %Y.%s "$project/build/test_tiny")" = "$built" ] || { echo "FAIL: the working tree's build changed"; exit 1; }
[ -z "$(git -C "$work/scratch/src" status --porcelain)" ] || { echo "FAIL: a planted fault stays in the scratch copy"; exit 1; }

# A case with a prefix and a parameter, named alone and caught: the run passes.
cat >"$work/difference-adds.patch" <<'PATCH'
# a difference that adds — must fail Sum.SubtractsTwoNumbers
--- a/sum.cpp
+++ b/sum.cpp
@@ -6,5 +6,5 @@ int Sum(int a, int b)
 }
 int Difference(int a, int b)
 {
-    return a - b;
+    return a + b;
 }
PATCH
TAROX_MUTANTS_DIR="$work/scratch" TAROX_JOBS=2 "$project/scripts/mutants" "$work/difference-adds.patch" >"$work/out" 2>&1 ||
  { cat "$work/out"; echo "FAIL: scripts/mutants failed over a fault that was caught"; exit 1; }
cat "$work/out"
grep -q '^difference-adds: caught by Prefix/Sum.SubtractsTwoNumbers/1$' "$work/out" ||
  { echo "FAIL: the case with a prefix and a parameter is not run"; exit 1; }
[ "$(tail -n 1 "$work/out")" = "1 planted faults: 1 caught, 0 not caught, 0 do not apply" ] || { echo "FAIL: wrong summary"; exit 1; }
echo "scripts/mutants plants each fault in a copy of its own, names the case that caught it, and fails over one not caught"
