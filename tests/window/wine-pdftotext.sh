#!/usr/bin/env bash
# pdftotext for the Windows build's window tests under Wine, which start
# this Linux script as they would pdftotext, with a PDF and a text file last,
# by their Windows paths: winepath gives the Unix ones. Wine runs it on its
# own, so the text file is put in place only once it is whole.
set -euo pipefail
arguments=()
for argument; do
  case "$argument" in
    [A-Za-z]:[\\/]*) arguments+=("$(winepath -u "$argument")") ;;
    *) arguments+=("$argument") ;;
  esac
done
text=${arguments[-1]}
unset 'arguments[-1]'
pdftotext "${arguments[@]}" "$text.part"
mv "$text.part" "$text"
