#!/usr/bin/env bash
# Tries the Windows installer under Wine as a Windows user would, in a Wine
# prefix of its own: a silent install into %LOCALAPPDATA%\Programs\numorika
# with its Start-menu shortcut and uninstall entry; the installed program,
# started from the shortcut's target, pressed as the smoke test presses it,
# must write the Linux build's hensai.csv; a second install leaves one
# uninstall entry; the silent uninstall removes the program, its shortcut
# and its entry, and leaves every hensai.csv. Then the installer, not
# silent, is gone through page by page with Enter, as a user would, each
# page kept as a screenshot. Runs on an X display.
#   installer.sh INSTALLER LINUX_HENSAI_CSV OUT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$(realpath "$1")
expected=$(realpath "$2")
out=$3
mkdir -p "$out"
out=$(realpath "$out")
details() { /usr/bin/python3 "$here/windows_details.py" "$@"; }
fail() { echo "failed: $*" >&2; exit 1; }

export WINEPREFIX=$out/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" # no menu entries on the Linux desktop
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver --wait
wine reg add 'HKCU\Control Panel\International' /v sShortDate /d yyyy/MM/dd /f >/dev/null 2>&1
user=$(basename "$(ls -d "$WINEPREFIX/drive_c/users/"* | grep -v /Public | head -n 1)")
profile=$WINEPREFIX/drive_c/users/$user
# Wine links the Documents folder to the Linux home; this user gets one of
# its own.
rm -f "$profile/Documents" && mkdir -p "$profile/Documents"
program=$profile/AppData/Local/Programs/numorika
shortcut=$profile/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/ヌモリカ.lnk
key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\numorika'

install() {
  wine "$installer" /S >/dev/null 2>&1
  wineserver --wait
}
uninstall_entries() {
  wine reg export 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' "Z:$out/uninstall.reg" /y >/dev/null 2>&1 || true
  [ -f "$out/uninstall.reg" ] || { echo 0; return; }
  iconv -f UTF-16 -t UTF-8 "$out/uninstall.reg" | grep -c '^"DisplayName"="ヌモリカ"' || true
}

echo "Installing silently"
install
for file in numorika.exe Qt6Core.dll Qt6Gui.dll Qt6PrintSupport.dll Qt6Widgets.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll LICENSE.txt Uninstall.exe; do
  [ -f "$program/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut ヌモリカ"
link=$(details link "$shortcut")
target=$(sed -n 's/^target=//p' <<<"$link")
[ "$(tr '[:upper:]' '[:lower:]' <<<"$target")" = "c:\\users\\$user\\appdata\\local\\programs\\numorika\\numorika.exe" ] ||
  fail "the shortcut points at $target"
grep -qi '^icon=.*numorika\.exe$' <<<"$link" || fail "the shortcut's icon: $link"
wine reg export 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\numorika' "Z:$out/entry.reg" /y >/dev/null 2>&1
values=$(details registry "$out/entry.reg" "$key")
for value in 'DisplayName=ヌモリカ' 'DisplayVersion=1.0' 'Publisher=ズイレム' 'NoModify=1' 'NoRepair=1'; do
  grep -qx "$value" <<<"$values" || fail "the uninstall entry lacks $value: $values"
done
grep -qix 'DisplayIcon=C:\\users\\[^\\]*\\AppData\\Local\\Programs\\numorika\\numorika.exe,0' <<<"$values" ||
  fail "DisplayIcon: $values"
grep -qix 'UninstallString="C:\\users\\[^\\]*\\AppData\\Local\\Programs\\numorika\\Uninstall.exe"' <<<"$values" ||
  fail "UninstallString: $values"
grep -qix 'QuietUninstallString="C:\\.*\\Uninstall.exe" /S' <<<"$values" || fail "QuietUninstallString: $values"
size=$(sed -n 's/^EstimatedSize=//p' <<<"$values")
[ "${size:-0}" -gt 10000 ] || fail "EstimatedSize: $size KB"
echo "Installed into %LOCALAPPDATA%\\Programs\\numorika, with its shortcut and uninstall entry ($size KB)"

echo "Reading the program's version details and manifest"
version=$(basename "$installer" | sed -n 's/^numorika-\(.*\)-win64\.exe$/\1/p')
about=$(details version "$program/numorika.exe")
for value in "ProductName=ヌモリカ" "ProductVersion=$version" "FileVersion=$version" "CompanyName=ズイレム" \
  "LegalCopyright=MIT License" 'level="asInvoker"' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' PerMonitorV2 \
  '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>'; do
  grep -qF "$value" <<<"$about" || fail "numorika.exe's details lack $value"
done
! grep -q activeCodePage <<<"$about" || fail "the manifest sets a code page"
grep -q '^FileDescription=.' <<<"$about" || fail "numorika.exe has no FileDescription"
echo "numorika.exe $version: version details and manifest as built"

echo "Using the installed program"
"$here/press-buttons.sh" --screenshot "$out/installed.png" --log "$out/wine.log" wine "$target"
wineserver --wait
cmp "$program/hensai.csv" "$expected" || fail "the installed program wrote other hensai.csv bytes"
cp "$expected" "$profile/Documents/hensai.csv" # as a fall-back save would have left it

echo "Installing again"
install
[ "$(uninstall_entries)" -eq 1 ] || fail "$(uninstall_entries) uninstall entries after a second install"

echo "Uninstalling silently"
wine "$program/Uninstall.exe" /S >/dev/null 2>&1
wineserver --wait
sleep 2 # the uninstaller runs from a copy of itself, which finishes on its own
wineserver --wait
[ ! -e "$program/numorika.exe" ] && [ ! -e "$program/Qt6Core.dll" ] && [ ! -e "$program/platforms" ] ||
  fail "the program's files stay: $(ls "$program")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut stays"
[ "$(uninstall_entries)" -eq 0 ] || fail "the uninstall entry stays"
cmp "$program/hensai.csv" "$expected" || fail "hensai.csv beside the program was touched"
cmp "$profile/Documents/hensai.csv" "$expected" || fail "hensai.csv in Documents was touched"
[ "$(ls "$program")" = hensai.csv ] || fail "the program's folder holds: $(ls "$program")"
echo "Uninstalled: program, shortcut and entry gone, both hensai.csv kept"

echo "The installer's pages, as a user goes through them with Enter"
wine "$installer" >/dev/null 2>&1 &
page=
for _ in $(seq 100); do
  page=$(xdotool search --onlyvisible --name 'ヌモリカ' 2>/dev/null | head -n 1) && [ -n "$page" ] && break
  sleep 0.3
done
[ -n "$page" ] || fail "the installer showed no window"
sleep 2
pages=(welcome components folder finish)
for i in "${!pages[@]}"; do
  import -window "$page" "$out/installer-$((i + 1))-${pages[$i]}.png"
  [ "$i" -lt $((${#pages[@]} - 1)) ] || break
  xdotool windowfocus --sync "$page" key Return # 次へ, and on the folder's page インストール
  sleep 3
done
wineserver --kill
[ -f "$program/numorika.exe" ] || fail "going through the pages installed nothing"
echo "Screenshots of the installer's ${#pages[@]} pages in $out/installer-*.png"
