#!/usr/bin/env bash
# On an X display: starts the given program (numorika, or wine numorika.exe),
# waits for its window, presses 計算 and then 返済票表示→ with xdotool as a
# user would, and ends the program. Before that, --screenshot FILE saves the
# window, --link clicks the publisher's name, and --log FILE takes the
# program's own output (Wine's is in code page 932, unreadable on a terminal).
#   press-buttons.sh [--screenshot FILE] [--link] [--log FILE] PROGRAM [ARGUMENT...]
set -euo pipefail
screenshot=
link=false
log=
while [ $# -gt 0 ]; do
  case "$1" in
    --screenshot) screenshot=$2; shift 2 ;;
    --link) link=true; shift ;;
    --log) log=$2; shift 2 ;;
    *) break ;;
  esac
done

# Its output goes to the log where one is given, and is left where it goes
# otherwise: a user other than the log's owner could not open it again.
if [ -n "$log" ]; then
  "$@" >>"$log" 2>&1 &
else
  "$@" &
fi
program=$!
window=
for _ in $(seq 300); do # Wine may first update its prefix
  window=$(xdotool search --onlyvisible --name '^ヌモリカ$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no window named ヌモリカ" >&2; kill "$program"; exit 1; }
sleep 1
# Buttons by their designed places in the form, which is 392 pixels high at
# 96 dpi and sits between the menu bar and the status bar, two bars of one
# height whatever height the style gives them: 計算, then 返済票表示→.
eval "$(xdotool getwindowgeometry --shell "$window")"
bar=$(((HEIGHT - 392) / 2))
xdotool mousemove --window "$window" 128 $((bar + 136)) click 1
sleep 1
xdotool mousemove --window "$window" 292 $((bar + 176)) click 1
sleep 2
[ -z "$screenshot" ] || import -window "$window" "$screenshot"
if $link; then
  xdotool mousemove --window "$window" 730 $((bar + 376)) click 1 # ズイレム
  sleep 3 # the browser is started on its own
fi
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
