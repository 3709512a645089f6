#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, as CTest's emulator for
# that build: wine-emulator.sh QT_BIN PROGRAM [ARGUMENT...]. Qt's and the
# MinGW runtime's DLLs are found through WINEPATH, in the Wine prefix that
# scripts/windows makes; the print test gets a pdftotext that takes Windows
# paths.
set -euo pipefail
qt_bin=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${NUMORIKA_CACHE:-${XDG_CACHE_HOME:-$home/.cache}/numorika}
path="Z:$qt_bin"
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  path+=";Z:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")")"
done
export WINEPREFIX=$cache/wine-prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 # as Japanese Windows, with the same dates as the Linux tests
export WINEPATH=$path
export QT_PLUGIN_PATH="Z:$qt_bin/../plugins"
export NUMORIKA_PDFTOTEXT="Z:$here/window/wine-pdftotext.sh"
exec wine "$@"
