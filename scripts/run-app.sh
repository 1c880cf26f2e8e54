#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the application. With no display it
# starts it under a virtual X server (Xvfb) and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only the application and what it is built from (its generated data), not the tests.
VX7_BUILD_TARGETS="${VX7_BUILD_TARGETS:-VX7Controller}" scripts/build.sh
app="${VX7_BUILD_DIR:-build}/bin/VX7Controller"
if [ -z "${DISPLAY:-}" ]; then
  echo "run-app: no display here; starting the application under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$app"
fi
exec "$app"
