#!/usr/bin/env bash
# scripts/ctest-displays.sh stopped with TERM, and with INT, while a test runs leaves nothing
# running: on a small CTest folder whose one test records its pid and sleeps, with DISPLAY unset
# (so that the script starts its own X servers), the script gets the signal once the test runs;
# within a few seconds the script has ended by that signal, and neither it nor CTest, the test or
# the X servers (its descendants, taken from /proc before the signal) is left.
# Usage: tests/scripts/ctest-displays-stop.sh SOURCE_DIR
set -euo pipefail
root="$(cd "$1" && pwd)"
work="$(mktemp -d)"
# Every process started under the script carries this in its environment, so that whatever a
# failing run leaves is found and ended.
token="VX7_STOP_TEST_TOKEN=$$-$RANDOM-$RANDOM"
watched=() # "pid:start time" of the processes that must end
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Sets `start` to the start time of a live process (clock ticks after boot); empty for one gone
# or a zombie. Shell built-ins only: this runs for every process on the machine.
start_time() {
  local stat fields
  start=
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
  read -r -a fields <<<"${stat##*) }" # the fields after the command name: state first, start time 20th
  case "${fields[0]}" in Z | X) return 0 ;; esac
  start="${fields[19]}"
}

# Whether a watched entry ("pid:start time") still runs: the same process, not a later one.
still_runs() {
  start_time "${1%%:*}"
  [ -n "$start" ] && [ "$start" = "${1#*:}" ]
}

watch_pid() {
  start_time "$1"
  [ -z "$start" ] || watched+=("$1:$start")
}

# The descendants of a process, from the parent of every process in /proc.
descendants() {
  local -A children=()
  local stat fields pid child
  for stat in /proc/[0-9]*/stat; do
    read -r fields 2>/dev/null <"$stat" || continue
    read -r -a fields <<<"${fields##*) }"
    pid="${stat#/proc/}"
    children[${fields[1]}]+=" ${pid%/stat}"
  done
  local queue=("$1") found=()
  while [ "${#queue[@]}" -gt 0 ]; do
    pid="${queue[0]}"
    queue=("${queue[@]:1}")
    for child in ${children[$pid]:-}; do
      found+=("$child")
      queue+=("$child")
    done
  done
  echo "${found[@]}"
}

# The live processes that carry the token.
marked() {
  local environ pid
  while read -r environ; do
    pid="${environ#/proc/}"
    pid="${pid%/environ}"
    start_time "$pid"
    if [ -n "$start" ] && [ "$pid" != "$$" ]; then echo "$pid"; fi
  done < <(grep -lazx "$token" /proc/[0-9]*/environ 2>/dev/null)
}

name_of() { cat "/proc/$1/comm" 2>/dev/null || echo "?"; }

# Ends whatever of the watched processes still runs, and anything carrying the token.
end_leftovers() {
  local entry pids left=()
  for entry in "${watched[@]}"; do
    if still_runs "$entry"; then left+=("${entry%%:*}"); fi
  done
  read -r -a pids <<<"$(marked | tr '\n' ' ')"
  left+=("${pids[@]}")
  if [ "${#left[@]}" -gt 0 ]; then
    kill -TERM "${left[@]}" 2>/dev/null || true
    sleep 0.5
    kill -KILL "${left[@]}" 2>/dev/null || true
  fi
  watched=()
}

cleanup() {
  trap '' TERM INT HUP
  end_leftovers
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# Waits up to a number of tenths of a second for a command to succeed.
wait_for() {
  local tenths="$1"
  shift
  for _ in $(seq 1 "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  "$@"
}

none_runs() {
  local entry
  for entry in "$@"; do
    if still_runs "$entry"; then return 1; fi
  done
}

run_case() {
  local signal="$1" expected="$2" dir="$work/$1"
  mkdir -p "$dir/build"
  cat >"$dir/build/CTestTestfile.cmake" <<EOF
add_test([=[sleeper]=] "/bin/sh" "-c" "echo \$\$ >'$dir/pid.tmp' && mv '$dir/pid.tmp' '$dir/pid' && exec sleep 30")
set_tests_properties([=[sleeper]=] PROPERTIES TIMEOUT 40)
EOF

  # A command started in the background of a script ignores INT; perl puts it back to the
  # default before the script starts, as it is for a script run from a terminal.
  # shellcheck disable=SC2016 # perl's own variables
  env -u DISPLAY "$token" VX7_TEST_JOBS=1 VX7_TEST_DISPLAY_COUNT=1 \
    perl -e '$SIG{INT} = $SIG{QUIT} = "DEFAULT"; exec @ARGV or die "exec: $!"' \
    "$root/scripts/ctest-displays.sh" "$dir/build" >"$dir/out.log" 2>&1 &
  local script=$!
  watch_pid "$script"

  if ! wait_for 200 test -s "$dir/pid"; then
    echo "FAIL: $signal: the test did not start within 20 s" >&2
    cat "$dir/out.log" >&2
    exit 1
  fi
  local sleeper
  sleeper="$(cat "$dir/pid")"

  # What runs under the script now: CTest, the test and the X servers.
  local pid group=() names=() servers=0 ctest=0 sleeping=0
  for pid in $(descendants "$script"); do
    watch_pid "$pid"
    group+=("${watched[-1]}")
    names+=("$(name_of "$pid")")
    case "${names[-1]}" in Xvfb) servers=$((servers + 1)) ;; ctest) ctest=$((ctest + 1)) ;; esac
    [ "$pid" != "$sleeper" ] || sleeping=1
  done
  if [ "$servers" -ne 2 ] || [ "$ctest" -ne 1 ] || [ "$sleeping" -ne 1 ]; then
    fail "$signal: under the script: ${names[*]} (the test, $sleeper, $([ "$sleeping" -eq 1 ] || echo "not ")among them)"
  fi

  kill -s "$signal" "$script"
  local status=0
  if wait_for 50 none_runs "${watched[0]}"; then
    wait "$script" || status=$?
    [ "$status" -eq "$expected" ] || fail "$signal: the script ended with $status, not $expected"
  else
    fail "$signal: the script still runs 5 s after the signal"
  fi
  if ! wait_for 50 none_runs "${group[@]}"; then
    local entry left=()
    for entry in "${group[@]}"; do
      if still_runs "$entry"; then left+=("$(name_of "${entry%%:*}") ${entry%%:*}"); fi
    done
    fail "$signal: still running 5 s after the signal: ${left[*]}"
  fi
  local rest
  rest="$(marked | tr '\n' ' ')"
  [ -z "$rest" ] || fail "$signal: processes started under the script still run: $rest"
  # What the script left is ended before the next case.
  end_leftovers
}

run_case TERM 143
run_case INT 130

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "ctest-displays.sh stopped by TERM and by INT left nothing running"
