#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test. Whole-window tests need an X
# display: without one, the tests run under a virtual X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build_dir="${VX7_BUILD_DIR:-build}"
jobs="${VX7_TEST_JOBS:-$(nproc)}"
ctest_cmd=(ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@")
if [ -z "${DISPLAY:-}" ]; then
  echo "test: running the tests under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest_cmd[@]}"
fi
exec "${ctest_cmd[@]}"
