#!/usr/bin/env bash
# Configures and builds everything into ./build (or $VX7_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${VX7_BUILD_DIR:-build}"
jobs="${VX7_JOBS:-$(nproc)}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${VX7_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
# VX7_BUILD_TARGETS: only these targets (space-separated); everything when unset.
targets=()
if [ -n "${VX7_BUILD_TARGETS:-}" ]; then
  read -r -a names <<<"$VX7_BUILD_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "$build_dir" -j "$jobs" "${targets[@]}"
