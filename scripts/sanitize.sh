#!/usr/bin/env bash
# Sanitizer runs. Usage: scripts/sanitize.sh [asan|tsan|all|ci|build] [ctest args...]
#   asan:  AddressSanitizer with UndefinedBehaviorSanitizer, the whole test suite (build-asan/)
#   tsan:  ThreadSanitizer, every test binary but the whole-window tests (build-tsan/)
#   all:   both (the default)
#   ci:    what CI runs: asan, every fuzz target for a few seconds (VX7_CI_FUZZ_SECONDS, 3),
#          and ThreadSanitizer over the test binaries labelled "threaded" (tests/CMakeLists.txt)
#   build: only build build-asan/ (its fuzz targets are what scripts/fuzz.sh runs)
# build-asan/ is one clang build that holds both the sanitized test binaries and the libFuzzer
# targets of fuzz/, so the instrumented JUCE and layers are compiled once for the two.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-all}"
shift || true
scripts/setup.sh
# The built-in data is drawn by the plain build's generators (instrumented, they take minutes).
scripts/build.sh >/dev/null
host_tools="-DVX7_HOST_TOOLS_DIR=$PWD/${VX7_BUILD_DIR:-build}/bin"
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)

case "$mode" in
  asan | tsan | all | ci | build) ;;
  *) echo "sanitize: unknown mode '$mode' (asan, tsan, all, ci or build)" >&2; exit 2 ;;
esac

if [ "$mode" != tsan ]; then
  VX7_BUILD_DIR=build-asan VX7_BUILD_TYPE=RelWithDebInfo scripts/build.sh "${clang[@]}" \
    -DVX7_SANITIZE=address,undefined -DVX7_FUZZ=ON -DVX7_BUILD_BENCHMARKS=OFF "$host_tools"
fi

if [ "$mode" = asan ] || [ "$mode" = all ] || [ "$mode" = ci ]; then
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp"
  # The whole-window tests start the application itself, whose display libraries are loaded and
  # unloaded at run time: their allocations at exit show as leaks of an unknown module, which no
  # suppression can name. They run with leak detection off; every other test with it on.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
    scripts/ctest-displays.sh build-asan -LE test_app "$@"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1 \
    scripts/ctest-displays.sh build-asan -L test_app "$@"
fi

if [ "$mode" = ci ]; then
  VX7_FUZZ_JOBS="${VX7_FUZZ_JOBS:-$(nproc)}" scripts/fuzz.sh "${VX7_CI_FUZZ_SECONDS:-3}"
fi

if [ "$mode" = tsan ] || [ "$mode" = all ] || [ "$mode" = ci ]; then
  tsan_tests=()
  if [ "$mode" = ci ]; then
    # CI builds and runs only the test binaries labelled "threaded" (vx7_test_folder ... THREADED
    # in tests/CMakeLists.txt), which hold the tests of code that runs on several threads.
    export VX7_BUILD_TARGETS="vx7_threaded_tests"
    tsan_tests=(-L threaded)
  fi
  VX7_BUILD_DIR=build-tsan VX7_BUILD_TYPE=RelWithDebInfo scripts/build.sh "${clang[@]}" \
    -DVX7_SANITIZE=thread -DVX7_BUILD_BENCHMARKS=OFF "$host_tools"
  unset VX7_BUILD_TARGETS
  # Every test binary but the whole-window tests.
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    scripts/ctest-displays.sh build-tsan -LE test_app "${tsan_tests[@]}" "$@"
fi
