#!/usr/bin/env bash
# libFuzzer runs. Usage: scripts/fuzz.sh [seconds per target] [target names...]
# Builds the fuzz targets of fuzz/ with clang into build-asan/ (scripts/sanitize.sh build: every
# target instrumented for the fuzzer, with AddressSanitizer and UndefinedBehaviorSanitizer),
# writes each target's seed inputs (made by the application's own encoders and the simulated
# instrument) into fuzz-corpus/<target>/ when it has none, and runs each target for the given
# seconds (default 10), VX7_FUZZ_JOBS of them at once (default: half the cores), nice'd.
# Findings go to fuzz-findings/<target>/ and logs to fuzz-findings/logs/; the script fails when
# there is a finding. The targets that build a state object once put it back after each input;
# with VX7_FUZZ_CHECK_RESET=1 they also check, after each input, that it is back as it was built.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
shift || true
build_dir=build-asan
# Folders given relative to the top of the tree or absolute.
corpus_root="$(realpath -m "${VX7_FUZZ_CORPUS:-fuzz-corpus}")"
findings_root="$(realpath -m "${VX7_FUZZ_FINDINGS:-fuzz-findings}")"
jobs="${VX7_FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}"

scripts/sanitize.sh build >/dev/null

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for t in "$build_dir"/fuzz/fuzz_*; do targets+=("$(basename "$t")"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
logs="$findings_root/logs"
mkdir -p "$logs"

run_target() {
  local t="$1" corpus="$corpus_root/$1" found="$findings_root/$1"
  mkdir -p "$corpus" "$found"
  if [ -z "$(ls -A "$corpus")" ]; then
    VX7_FUZZ_SEEDS="$corpus" "$build_dir/fuzz/$t" >/dev/null 2>&1 || true
  fi
  if nice -n 10 "$build_dir/fuzz/$t" "$corpus" -max_total_time="$seconds" -max_len=1048576 \
       -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 -artifact_prefix="$found/" \
       >"$logs/$t.log" 2>&1; then
    local execs cov
    execs=$(grep -m1 'stat::number_of_executed_units' "$logs/$t.log" | awk '{print $2}')
    cov=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE|INITED)' "$logs/$t.log" | tail -1 | grep -o 'cov: [0-9]*' || true)
    echo "fuzz: $t ok, ${execs:-?} executions, ${cov:-cov: ?}"
  else
    echo "fuzz: $t FOUND a fault (see $logs/$t.log and $found/)"
    tail -40 "$logs/$t.log"
    return 1
  fi
}

status=0
pids=()
names=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  names+=("$t")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
