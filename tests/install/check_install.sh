#!/usr/bin/env bash
# The installed game, as a player gets it: the build installed into a temporary prefix, every file in
# its place, the menu entry and the AppStream metadata valid, and the installed program started from
# another folder, headless with a driver script and in a window on a virtual display (the smoke
# picture, through the menu entry's own command line). The scene data is found beside the prefix,
# then in the XDG data folders, and --data names another folder.
#   check_install.sh BUILD_DIR CHECK_SCREENSHOT APP_ID VERSION
set -euo pipefail
build=$1 check_screenshot=$2 app_id=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/nebula-inn share/nebula-inn/prefabs.json share/nebula-inn/texts.json \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg share/man/man6/nebula-inn.6.gz \
         share/doc/nebula-inn/copyright share/doc/nebula-inn/changelog.gz; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}x${size} icon"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

# From a folder that has nothing of the game, with XDG folders of its own.
mkdir -p "$work/elsewhere" "$work/none"
cd "$work/elsewhere"
export XDG_DATA_HOME=$work/home-data XDG_CONFIG_HOME=$work/config XDG_DATA_DIRS=$work/none
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
export PATH="$prefix/bin:$PATH"
[ "$(nebula-inn --version)" = "nebula-inn $version" ] || fail "--version says \"$(nebula-inn --version)\""

script='launch
until scene == "JUEGO" within 5s
expect GestorHabitaciones.ListaHabitaciones.Count == 8
expect Inventario.Dinero == 700'
echo "$script" | nebula-inn --headless --script - || fail "the headless game did not run on the installed data"

# Without the prefix's data the program says where it looked; the XDG data folders and --data stand in.
mv "$prefix/share/nebula-inn" "$work/moved"
if nebula-inn --headless --script - </dev/null 2>"$work/err"; then fail "started without any scene data"; fi
grep -q "cannot find the scene data" "$work/err" || fail "no clear error without data: $(cat "$work/err")"
echo "$script" | nebula-inn --headless --data "$work/moved" --script - || fail "--data was not followed"
mkdir -p "$work/shared"
mv "$work/moved" "$work/shared/nebula-inn"
echo "$script" | XDG_DATA_DIRS="$work/none:$work/shared" nebula-inn --headless --script - ||
  fail "the data in \$XDG_DATA_DIRS was not found"
mv "$work/shared/nebula-inn" "$prefix/share/nebula-inn"

# The window, started with the menu entry's command line: the loading scene on a virtual display.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
[ "$exec_line" = "nebula-inn" ] || fail "the menu entry runs \"$exec_line\""
xvfb-run -a -s "-screen 0 1280x720x24" $exec_line --frames 30 --screenshot "$work/smoke.png" --save "$work/smoke.db" \
  >/dev/null 2>"$work/window.log" || fail "the window did not run: $(cat "$work/window.log")"
"$check_screenshot" "$work/smoke.png" 1280 720
echo "installed into a temporary prefix and ran from $work/elsewhere"
