# Sourced after helpers.sh: a long build's progress.

# `with_progress COMMAND…` runs a ninja build as `run` does (its output into
# the file named by $log), with a line every $progress_seconds (30 by
# default) of how far its steps have come. A stretch of the log with no step
# line, such as one long compiler warning, repeats the last step seen.
with_progress() {
  "$@" >>"$log" 2>&1 &
  local build=$! started=$SECONDS step="" seen
  while ! wait_for_exit "$build" "${progress_seconds:-30}"; do
    seen=$(last_step "$log")
    step=${seen:-$step}
    echo "  $(((SECONDS - started) / 60)) min, step ${step:-[starting]}"
  done
  if ! wait "$build"; then
    echo "failed: $*" >&2
    show_failure "$log" >&2
    exit 1
  fi
}

# `last_step LOG` prints the last "[n/m]" step line of the log's end, or
# nothing; it never fails.
last_step() {
  tail -c 4096 "$1" | grep -o '^\[[0-9]*/[0-9]*\]' | tail -n 1 || true
}

# `wait_for_exit PID SECONDS` waits that long for the process to end; true
# once it has.
wait_for_exit() {
  local i
  for ((i = 0; i < $2; i++)); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 1
  done
  ! kill -0 "$1" 2>/dev/null
}
