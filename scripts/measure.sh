#!/usr/bin/env bash
# Measures the speed and memory figures of the application in one run, on this machine:
#   - start to window shown and quit to exit of the real application (full factory banks),
#     with its resident memory once started;
#   - resident memory before and after receiving the whole program bank;
#   - the repaint of every screen at 1024 x 768 and at 2560 x 1440 (full screen);
#   - the transfer engine and the receive path against the time of the MIDI cable.
# Builds first (scripts/build.sh) unless VX7_MEASURE_NO_BUILD is set; runs under Xvfb when
# there is no display. Google Benchmark's own options may follow (e.g. --benchmark_format=json).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${VX7_BUILD_DIR:-build}"
if [ -z "${VX7_MEASURE_NO_BUILD:-}" ]; then
  VX7_BUILD_TARGETS="vx7_benchmarks VX7Controller" scripts/build.sh
fi
bench="$build_dir/bin/vx7_benchmarks"

run() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

filter='BM_AppStartToWindowAndQuit|BM_ReceiveWholeProgramBank|BM_ReceiveTwoHundredPrograms10K'
filter+='|BM_MixerPaintFullPage|BM_Paint(MainScreen|ControlsPage|ProgramSelector|SimpleSelector|ProgramEditor'
filter+='|OrganEditor|SetupEditor|Librarian|TransferDialog|AboutPanel|Window)'

echo "Goals: start to window < 300 ms; resident memory < 150 MB; every screen's repaint < 4 ms at"
echo "       1024 x 768 and < 16 ms at 2560 x 1440; the whole window (BM_PaintWindow) < 16 ms at both;"
echo "       transfer and receive >= 1000 times faster than the 31250-baud cable (cablePerEngine)."
# The repaints run five times each; their _min row is the least disturbed figure on a
# shared machine. The MIDI input's messages of the framework (no sound devices) are dropped.
run "$bench" --benchmark_filter="$filter" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_counters_tabular=false "$@" 2> >(grep -v '^ALSA lib' >&2)
