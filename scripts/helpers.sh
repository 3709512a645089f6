# Sourced by the scripts.

# `run COMMAND…` sends the command's output to the file named by $log and,
# when it fails, shows the end of that log and stops.
run() {
  if ! "$@" >>"$log" 2>&1; then
    echo "failed: $* (the end of $log follows)" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
}

# `as_root COMMAND…` runs the command as root, through sudo when need be.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
