#!/usr/bin/env bash
# Runs CTest on a build folder with X displays for the tests. Usage:
#   scripts/ctest-displays.sh BUILD_DIR [ctest args...]
# Whole-window tests (resource "displays", tests/CMakeLists.txt) each take a display of their
# own for as long as they run: with DISPLAY set they take turns on that display; without it,
# virtual X servers (Xvfb) are started, one per parallel job up to four (VX7_TEST_DISPLAY_COUNT),
# so that several whole-window tests run at once, and one more for the other tests; all are
# stopped at the end. VX7_TEST_JOBS gives the parallel jobs (default: the cores).
# The exit status is CTest's. Stopped (TERM, INT or HUP), the script ends CTest and everything
# it started (CTest runs in a process group of its own: the group gets the signal, and KILL after
# a short grace) and its X servers, then ends by the same signal.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="$1"
shift
jobs="${VX7_TEST_JOBS:-$(nproc)}"
work="$(mktemp -d)"
servers=()
ctest_pid=
# Ends CTest's process group: the signal given, then KILL for what is left after the grace.
stop_ctest() {
  [ -n "$ctest_pid" ] || return 0
  if kill -s "$1" -- "-$ctest_pid" 2>/dev/null; then
    for _ in $(seq 1 30); do
      kill -0 -- "-$ctest_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -s KILL -- "-$ctest_pid" 2>/dev/null || true
  fi
  wait "$ctest_pid" 2>/dev/null || true
  ctest_pid=
}
cleanup() {
  stop_ctest TERM
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${servers[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
# Stopped by a signal: CTest's group gets the same signal, then the script ends by it.
on_signal() {
  trap '' TERM INT HUP
  stop_ctest "$1"
  cleanup
  trap - EXIT "$1"
  kill -s "$1" $$
  exit "$2"
}
stop_traps() {
  trap 'on_signal TERM 143' TERM
  trap 'on_signal INT 130' INT
  trap 'on_signal HUP 129' HUP
}
trap cleanup EXIT
stop_traps

displays=()
if [ -n "${DISPLAY:-}" ]; then
  displays=("$DISPLAY")
else
  count="${VX7_TEST_DISPLAY_COUNT:-$((jobs < 4 ? jobs : 4))}"
  [ "$count" -ge 1 ] || count=1
  echo "test: running the tests under $((count + 1)) virtual X servers (Xvfb)."
  # Server 0 is the other tests' own, so that no whole-window test's application takes the focus
  # from a window they open; servers 1 to count are the whole-window tests'.
  for i in $(seq 0 "$count"); do
    # The server picks a free display number and writes it to descriptor 3 once it listens.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display$i" >"$work/xvfb$i.log" 2>&1 &
    servers+=($!)
    for _ in $(seq 1 300); do
      if grep -q '^[0-9]' "$work/display$i" 2>/dev/null; then break; fi
      if ! kill -0 "${servers[-1]}" 2>/dev/null; then break; fi
      sleep 0.1
    done
    number="$(head -n1 "$work/display$i" 2>/dev/null | tr -dc 0-9)"
    if [ -z "$number" ]; then
      echo "test: Xvfb did not start:" >&2
      cat "$work/xvfb$i.log" >&2
      exit 1
    fi
    if [ "$i" -eq 0 ]; then
      export DISPLAY=":$number"
    else
      displays+=(":$number")
    fi
  done
fi

# The resource spec: one slot per display, ids d0, d1 ... in the order of VX7_TEST_DISPLAYS,
# where a whole-window test looks its display up (tests/support/TestDisplay.cpp).
spec="$work/resources.json"
{
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": ['
  for i in "${!displays[@]}"; do
    [ "$i" -gt 0 ] && printf ', '
    printf '{"id": "d%d", "slots": 1}' "$i"
  done
  printf ']}]}\n'
} >"$spec"
export VX7_TEST_DISPLAYS="${displays[*]}"

# CTest starts in a session, and so a process group, of its own; a signal that comes before its
# id is known waits until then.
pending=
trap 'pending="TERM 143"' TERM
trap 'pending="INT 130"' INT
trap 'pending="HUP 129"' HUP
setsid ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --resource-spec-file "$spec" "$@" <&0 &
ctest_pid=$!
stop_traps
if [ -n "$pending" ]; then
  # shellcheck disable=SC2086
  on_signal $pending
fi
status=0
wait "$ctest_pid" || status=$?
# On the way out (cleanup) whatever CTest's tests left running in its group is ended too.
exit "$status"
