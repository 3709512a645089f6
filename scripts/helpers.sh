# Sourced by the scripts.

# `run COMMAND…` sends the command's output to the file named by $log and,
# when it fails, shows why (see show_failure) and stops.
run() {
  if ! "$@" >>"$log" 2>&1; then
    echo "failed: $*" >&2
    show_failure "$log" >&2
    exit 1
  fi
}

# `show_failure LOG` prints why a build failed, not the warnings before it:
# from ninja's first "FAILED:" line (the command, then what it said) up to the
# next step, else from 3 lines before the first compiler or CMake error, at
# most 40 lines; a log with neither, its last 30 lines.
show_failure() {
  local first
  first=$(grep -n -m 1 '^FAILED: ' "$1" | cut -d: -f1 || true)
  if [ -n "$first" ]; then
    echo "(the first failed command in $1 follows)"
    tail -n +"$first" "$1" | awk 'NR > 1 && /^\[[0-9]+\/[0-9]+\]/ { exit } NR > 40 { exit } { print }' || true
    return 0
  fi
  first=$(grep -n -m 1 -E ': (fatal )?error:|^CMake Error' "$1" | cut -d: -f1 || true)
  if [ -n "$first" ]; then
    echo "(the first error in $1 follows)"
    tail -n +"$((first > 3 ? first - 3 : 1))" "$1" | head -n 40 || true
    return 0
  fi
  echo "(the end of $1 follows)"
  tail -n 30 "$1"
}

# `as_root COMMAND…` runs the command as root, through sudo when need be.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The CMake preset (CMakePresets.json) that a script's option names, and the
# folder it builds in.
preset_for() {
  case "${1:-}" in
    "") echo default ;;
    --sanitize) echo sanitize ;;
    --clang) echo clang ;;
    *) echo "usage: $(basename "$0") [--sanitize | --clang]" >&2; exit 2 ;;
  esac
}
folder_of() {
  if [ "$1" = default ]; then echo build; else echo "build-$1"; fi
}

# `writable FOLDER` stops with one clear line unless the folder, and
# everything in it, can be written: a folder left by a run as root would
# otherwise keep an old program in place while the build reports nothing.
# The line gives the command that clears the way.
writable() {
  local folder=$1 blocked owner where
  mkdir -p "$folder" 2>/dev/null || true
  blocked=$(find "$folder" -maxdepth 3 ! -writable -print -quit 2>/dev/null || echo "$folder")
  [ -d "$folder" ] && [ -w "$folder" ] && [ -z "$blocked" ] && return 0
  [ -e "$folder" ] || blocked=$(dirname "$folder")
  owner=$(stat -c %U "${blocked:-$folder}" 2>/dev/null || echo "another user")
  where=$(cd "$(dirname "$folder")" && pwd)/$(basename "$folder")
  if [ "$owner" != "$(id -un)" ]; then
    echo "$folder/ is owned by $owner: run  $(as_root_command "rm -rf $(printf %q "$where")")  and then this command again" >&2
  else
    echo "$folder/ cannot be written: run  chmod -R u+w $(printf %q "$where")  and then this command again" >&2
  fi
  exit 1
}

# `as_root_command TEXT` prints the command a user types to run the shell
# command TEXT as root: TEXT itself as root, through sudo where there is sudo,
# through su otherwise.
as_root_command() {
  local quoted="'${1//\'/\'\\\'\'}'"
  if [ "$(id -u)" -eq 0 ]; then
    printf '%s' "$1"
  elif command -v sudo >/dev/null; then
    printf 'sudo sh -c %s' "$quoted"
  else
    printf 'su -c %s' "$quoted"
  fi
}
