#!/usr/bin/env bash
# Sanitizer runs. Usage: scripts/sanitize.sh [asan|tsan|all] [ctest args...]
#   asan: AddressSanitizer with UndefinedBehaviorSanitizer, the whole test suite (build-asan/)
#   tsan: ThreadSanitizer, the threaded tests (names with Thread, Concurrent or Stress; build-tsan/)
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-all}"
shift || true
scripts/setup.sh
# The built-in data is drawn by the plain build's generators (instrumented, they take minutes).
scripts/build.sh >/dev/null
host_tools="-DVX7_HOST_TOOLS_DIR=$PWD/${VX7_BUILD_DIR:-build}/bin"

run_under_display() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

if [ "$mode" = asan ] || [ "$mode" = all ]; then
  VX7_BUILD_DIR=build-asan VX7_BUILD_TYPE=RelWithDebInfo scripts/build.sh \
    -DVX7_SANITIZE=address,undefined -DVX7_BUILD_BENCHMARKS=OFF "$host_tools"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
    run_under_display ctest --test-dir build-asan --output-on-failure -j "$(nproc)" "$@"
fi

if [ "$mode" = tsan ] || [ "$mode" = all ]; then
  VX7_BUILD_DIR=build-tsan VX7_BUILD_TYPE=RelWithDebInfo scripts/build.sh \
    -DVX7_SANITIZE=thread -DVX7_BUILD_BENCHMARKS=OFF "$host_tools"
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    run_under_display ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" \
      -R 'Thread|Concurrent|Stress' "$@"
fi
