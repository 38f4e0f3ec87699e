#!/usr/bin/env bash
# Runs tools/layers on a small tree of three layers and a header-only one, changing its
# includes and its libraries from case to case, and checks what the command reports.
# Usage: tst_layers.sh PATH/TO/tools/layers
set -uo pipefail
layers=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
passed=0
failed=0

# The tree: base at the bottom, world on it, app on top, and words (headers alone) beside.
# A test outside src/ compiles one of world's files too, which must not count as its library.
mkdir -p "$tree"/src/{base,world,app,words} "$tree/tests"
cat >"$tree/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(fixture LANGUAGES CXX)
add_subdirectory(src)
add_subdirectory(tests)
CMAKE
echo 'add_executable(tst_world ../src/world/World.cpp)' >"$tree/tests/CMakeLists.txt"
printf '#pragma once\nint base();\n' >"$tree/src/base/Base.h"
printf '#include "base/Base.h"\nint base() { return 1; }\n' >"$tree/src/base/Base.cpp"
printf '#pragma once\nconst char* word();\n' >"$tree/src/words/Words.h"
printf '#pragma once\nint app();\n' >"$tree/src/app/App.h"
cat >"$tree/src/app/App.cpp" <<'CPP'
#include "app/App.h"
#include "base/Base.h"
#include "world/World.h"
#include <words/Words.h>
int app() { return world() + base(); }
CPP
printf '#include "app/App.h"\nint main() { return app(); }\n' >"$tree/src/main.cpp"

# world's files, with an extra line at the top of World.cpp or World.h when asked.
world() {
  printf '#pragma once\n%s\nint world();\n' "${2-}" >"$tree/src/world/World.h"
  printf '#include "world/World.h"\n#include "base/Base.h"\n%s\nint world() { return base(); }\n' \
    "${1-}" >"$tree/src/world/World.cpp"
}

# The libraries: one a layer, linked downwards (app reaches base only through world).
layered() {
  cat >"$tree/src/CMakeLists.txt" <<'CMAKE'
add_library(kranvik_base STATIC base/Base.cpp)
add_library(kranvik_words INTERFACE)
add_library(kranvik_world STATIC world/World.cpp)
target_link_libraries(kranvik_world PUBLIC kranvik_base)
add_library(kranvik_app STATIC app/App.cpp)
target_link_libraries(kranvik_app PRIVATE kranvik_world kranvik_words)
add_executable(fixture main.cpp)
target_link_libraries(fixture PRIVATE kranvik_app)
CMAKE
}

one_library() {
  cat >"$tree/src/CMakeLists.txt" <<'CMAKE'
add_library(kranvik_core STATIC base/Base.cpp world/World.cpp app/App.cpp)
add_library(kranvik_words INTERFACE)
target_link_libraries(kranvik_core PUBLIC kranvik_words)
add_executable(fixture main.cpp)
target_link_libraries(fixture PRIVATE kranvik_core)
CMAKE
}

# Runs the command and checks its exit status and lines: "+TEXT" must be in its output,
# "-TEXT" must not, "<A|B" means the line with A comes before the line with B.
expect() {
  local name=$1 status=$2 out actual=0 fault=""
  shift 2
  out=$("$layers" "$tree/build" 2>&1) || actual=$?
  [[ $actual == "$status" ]] || fault="exit status $actual, not $status"
  for want in "$@"; do
    local text=${want:1}
    case "$want" in
      +*) grep -qF -- "$text" <<<"$out" || fault+="${fault:+; }no line with \"$text\"" ;;
      -*) ! grep -qF -- "$text" <<<"$out" || fault+="${fault:+; }a line with \"$text\"" ;;
      \<*)
        local first second
        first=$(grep -nF -- "${text%%|*}" <<<"$out" | head -n 1 | cut -d: -f1)
        second=$(grep -nF -- "${text#*|}" <<<"$out" | head -n 1 | cut -d: -f1)
        [[ -n "$first" && -n "$second" && $first -lt $second ]] ||
          fault+="${fault:+; }\"${text%%|*}\" not before \"${text#*|}\""
        ;;
    esac
  done
  if [[ -z "$fault" ]]; then
    passed=$((passed + 1))
    echo "PASS: $name"
  else
    failed=$((failed + 1))
    echo "FAIL: $name: $fault"
    sed 's/^/    /' <<<"$out"
  fi
}

world
layered
expect "a build folder not yet configured is refused" 2 "+is not a configured build folder"
if ! cmake -S "$tree" -B "$tree/build" -G Ninja >/dev/null; then
  echo "FAIL: the tree does not configure"
  exit 1
fi

expect "a layered tree passes, its layers lowest first" 0 \
  "+  base -> (none)    [kranvik_base]" \
  "+  world -> base    [kranvik_world]" \
  "+  app -> base, words, world    [kranvik_app]" \
  "+  words -> (none)    [kranvik_words]" \
  "<base ->|world ->" "<world ->|app ->" \
  "+No upward include and no cycle." "-Note:"

world '#include "app/App.h"'
expect "an upward include fails, named by file and line" 1 \
  "+src/world/World.cpp:3: world includes app/App.h, but kranvik_world does not link kranvik_app" \
  "-No upward include"

world '' '#include "../app/App.h"'
expect "an upward include by a relative path fails too" 1 \
  "+src/world/World.h:2: world includes ../app/App.h, but kranvik_world does not link kranvik_app"

world '#include "app/App.h"'
one_library
expect "layers in one library that include each other round are a cycle" 1 \
  "+cycle among the layers app, world:" \
  "+  src/world/World.cpp:3: world includes app/App.h" \
  "+  src/app/App.cpp:3: app includes world/World.h" \
  "+Note: app, base, world are built into one library, kranvik_core" \
  "-does not link"

world
one_library
expect "one library with includes that run one way passes, with a note" 0 \
  "+Note: app, base, world are built into one library, kranvik_core" "+No upward include"

layered
echo 'target_link_libraries(kranvik_base PRIVATE kranvik_app)' >>"$tree/src/CMakeLists.txt"
expect "libraries that link round in a cycle fail without any upward include" 1 \
  "+cycle among the layers app, base, world:" \
  "+  base: kranvik_base links kranvik_app" \
  "-does not link"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
