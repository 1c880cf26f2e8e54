#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test. Whole-window tests need an X
# display: without one, the tests run on virtual X servers (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
# Whole-window tests run on virtual X servers (Xvfb) when there is no display, several at once.
exec scripts/ctest-displays.sh "${VX7_BUILD_DIR:-build}" "$@"
