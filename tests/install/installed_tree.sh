#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the installed tree as a
# desktop would use it:
#  - the program, the command-line tool and the launcher are in bin;
#  - every data file the build put next to the executables (help text, move
#    pictures, tables, ...) is installed, unchanged, in share/tavio333, where
#    the installed program looks for it;
#  - the desktop entry, the icons and the AppStream metadata are there and
#    the desktop's own validators accept them;
#  - the launcher, started from another folder, runs the program in its data
#    folder ($XDG_DATA_HOME/tavio333, by default ~/.local/share/tavio333), and
#    the program's files go there and nowhere else;
#  - the graphs' module is in lib/tavio333, where the program looks for it,
#    and Qt Charts comes with it, not with the program;
#  - the Debian package depends on the Qt libraries (SQL and its SQLite driver
#    included) and the Japanese font, and holds the graphs' module.
# Usage: installed_tree.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavio-install.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() { [ -e "$1" ] || fail "missing $1"; }

# Blanks in every path, so that quoting faults show.
prefix="$scratch/the prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

# The tree.
for program in tavio333 tavio-cli tavio333-launch; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
done
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
need "$desktop"
need "$metainfo"
need "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for size in 48 256; do need "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"; done
grep -qx "Exec=tavio333 --in-data-folder" "$desktop" || fail "the desktop entry does not start the program in its data folder"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"

# Data files: whatever the build keeps next to the executables besides its own
# build files, the user's files and the programs themselves.
data="$prefix/share/tavio333"
checked=0
for file in "$build"/*; do
  name=${file##*/}
  [ -f "$file" ] && [ ! -x "$file" ] || continue
  case $name in
    CMakeCache.txt | *.cmake | *.ninja | compile_commands.json | install_manifest*.txt | \
    *.a | *.so | *.o | *.deb | *.log | *.png | *.json | RCUBE.INI | TAVIO60_save.tmp) continue ;;
  esac
  checked=$((checked + 1))
  if [ ! -f "$data/$name" ]; then
    fail "the data file '$name' is not installed in share/tavio333"
  elif ! cmp -s "$file" "$data/$name"; then
    fail "the installed '$name' differs from the build's"
  fi
done
echo "data files checked: $checked"
# The installed program looks for them beside itself, in ../share/tavio333.
if [ -d "$data" ] && [ "$(cd "$prefix/bin/../share/tavio333" && pwd)" != "$(cd "$data" && pwd)" ]; then
  fail "share/tavio333 is not where the installed program looks"
fi

# The timer's graphs: Qt Charts comes in with their module, which the program
# opens from ../lib/tavio333 beside itself, and not with the program.
charts_module="$prefix/lib/tavio333/tavio-timer-charts.so"
if [ ! -f "$charts_module" ]; then
  fail "the graphs' module is not installed as lib/tavio333/tavio-timer-charts.so"
else
  readelf -d "$charts_module" | grep -q 'NEEDED.*libQt6Charts' || fail "the graphs' module does not use Qt Charts"
fi
readelf -d "$prefix/bin/tavio333" | grep -q 'NEEDED.*libQt6Charts' && fail "bin/tavio333 loads Qt Charts at start"

# The desktop's validators.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
else
  fail "desktop-file-validate is missing (package desktop-file-utils; scripts/setup.sh installs it)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$metainfo" >"$scratch/appstream.txt" 2>&1 ||
    { cat "$scratch/appstream.txt" >&2; fail "appstreamcli refused $metainfo"; }
else
  fail "appstreamcli is missing (package appstream; scripts/setup.sh installs it)"
fi

# The launcher. It execs the program, so the process it starts is the
# program; its working folder is read from /proc while it runs. It is then
# sent SIGTERM: a program that handles SIGTERM shuts down as its window's
# close does, writing its settings, and exits 0; one that does not is simply
# killed, and then only where it ran can be checked, not what it wrote.
# The command started: the launcher, or the desktop entry's own command line.
start_command=("$prefix/bin/tavio333-launch")
run_launcher() {  # run_launcher [--existing] EXPECTED_DATA_DIR [env assignments...]
  local existing=
  if [ "$1" = --existing ]; then existing=yes; shift; fi
  local expected=$1 home="$scratch/home dir" start="$scratch/started from" pid status
  shift
  rm -rf -- "$home" "$start" "$scratch/cache" "$scratch/runtime" "$scratch/data home"
  mkdir -p -- "$home" "$start" "$scratch/cache" "$scratch/runtime"
  # A data folder there from an earlier start is entered as it is.
  if [ -n "$existing" ]; then mkdir -p -- "$expected"; fi
  chmod 700 "$scratch/runtime"
  (cd "$start" && exec env -u XDG_DATA_HOME HOME="$home" XDG_CACHE_HOME="$scratch/cache" \
     XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen "$@" \
     "${start_command[@]}") &
  pid=$!
  # Up when the launcher has become the program.
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$prefix/bin/tavio333" ] && break
    sleep 0.1
  done
  # Started once it catches SIGTERM (bit 15 of SigCgt); a program that never
  # does is given three seconds. Its folder is final by then: the program
  # makes and enters its data folder first of all.
  for _ in $(seq 30); do
    local caught
    caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$caught" ] && (( (16#$caught >> 14) & 1 )) && break
    sleep 0.1
  done
  [ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" = "$expected" ] ||
    fail "the program runs in '$(readlink "/proc/$pid/cwd" 2>/dev/null)', not in '$expected'"
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  if [ "$status" -eq 0 ]; then
    local settings="$expected/RCUBE.INI"
    if [ ! -f "$settings" ]; then
      fail "no settings file in the data folder after SIGTERM"
    elif [ "$(wc -l <"$settings")" -ne 18 ] || [ "$(grep -c $'\r$' "$settings")" -ne 18 ]; then
      fail "the settings file in the data folder is not 18 lines ended by CR LF"
    fi
  else
    fail "the program ended with status $status"
  fi
  # Nowhere else: the folder it was started from stays empty, and nothing but
  # the data folder appears in the home.
  [ -z "$(ls -A "$start")" ] || fail "files left in the folder it was started from: $(ls -A "$start")"
  local stray
  stray=$(find "$home" "$(dirname "$expected")" -mindepth 1 -path "$expected" -prune -o -type f -print 2>/dev/null | sort -u)
  [ -z "$stray" ] || fail "files written outside the data folder: $stray"
}

run_launcher "$scratch/home dir/.local/share/tavio333"
run_launcher --existing "$scratch/home dir/.local/share/tavio333"
run_launcher "$scratch/data home/tavio333" XDG_DATA_HOME="$scratch/data home"
run_launcher --existing "$scratch/data home/tavio333" XDG_DATA_HOME="$scratch/data home"
# A relative XDG_DATA_HOME is not valid; the default is used instead.
run_launcher "$scratch/home dir/.local/share/tavio333" XDG_DATA_HOME="relative/share"
# The desktop entry's command line, the program in bin, does the same.
read -ra exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop")"
start_command=("$prefix/bin/${exec_line[0]}" "${exec_line[@]:1}")
run_launcher "$scratch/home dir/.local/share/tavio333"
run_launcher --existing "$scratch/data home/tavio333" XDG_DATA_HOME="$scratch/data home"
# The launcher finds the program beside itself however it is called: by its
# path, by a relative path, through a link in another folder.
mkdir -p "$scratch/links"
ln -s "$prefix/bin/tavio333-launch" "$scratch/links/tavio"
version=$("$build/tavio333" --version)
for call in "$prefix/bin/tavio333-launch" "./bin/tavio333-launch" "$scratch/links/tavio"; do
  [ "$(cd "$prefix" && HOME="$scratch/home dir" "$call" --version)" = "$version" ] ||
    fail "the launcher called as '$call' does not start the program with its arguments"
done

# --help and --version answer without a folder made: a fresh home stays empty.
fresh="$scratch/fresh home"
mkdir -p -- "$fresh"
for option in --version --help; do
  (cd "$scratch" && env -u XDG_DATA_HOME HOME="$fresh" "$prefix/bin/tavio333-launch" "$option" >/dev/null) ||
    fail "the launcher's $option did not answer"
  [ -z "$(ls -A "$fresh")" ] || fail "the launcher's $option made $(find "$fresh" -mindepth 1 | head -n 1)"
done

# A data folder that cannot be made (a file of its name is in the way) is
# reported: on stderr without a display, and by the program's message box
# with one; nothing is started in another folder and the file is untouched.
blocked_home="$scratch/blocked data"
mkdir -p -- "$blocked_home"
printf 'not a folder\n' >"$blocked_home/tavio333"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home dir" XDG_DATA_HOME="$blocked_home" \
  "$prefix/bin/tavio333-launch" >"$scratch/blocked.out" 2>"$scratch/blocked.err" || status=$?
[ "$status" -eq 1 ] || fail "a blocked data folder without a display: exit $status, not 1"
grep -qF "$blocked_home/tavio333" "$scratch/blocked.err" ||
  fail "a blocked data folder without a display is not named on stderr: $(cat "$scratch/blocked.err")"
(cd "$scratch" && exec env HOME="$scratch/home dir" XDG_DATA_HOME="$blocked_home" QT_QPA_PLATFORM=offscreen \
   XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" "$prefix/bin/tavio333-launch" 2>"$scratch/blocked.err") &
pid=$!
shown=
for _ in $(seq 100); do
  if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$prefix/bin/tavio333" ] &&
     grep -qF "$blocked_home/tavio333" "$scratch/blocked.err"; then
    shown=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$shown" ] || fail "a blocked data folder with a display is not reported by the program: $(cat "$scratch/blocked.err")"
# The message box waits for its OK: still up, not ended by a Qt error.
kill -0 "$pid" 2>/dev/null || fail "the program reporting a blocked data folder ended at once"
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$(cat "$blocked_home/tavio333")" = "not a folder" ] || fail "the file in the data folder's way was changed"
[ "$(ls -A "$blocked_home")" = "tavio333" ] || fail "files written beside the blocked data folder"

# The Debian package.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.txt" 2>&1 ||
    { cat "$scratch/cpack.txt" >&2; fail "cpack could not make the package"; }
  deb=$(find "$scratch/package" -maxdepth 1 -name 'tavio333_*.deb' | head -n 1)
  if [ -n "$deb" ]; then
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6sql6 libqt6sql6-sqlite libqt6charts6 fonts-ipafont-gothic \
                   qt6-translations-l10n; do
      [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package"
    done
    contents=$(dpkg-deb -c "$deb")
    for path in ./usr/bin/tavio333 ./usr/bin/tavio-cli ./usr/bin/tavio333-launch ./usr/lib/tavio333/tavio-timer-charts.so \
        "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
        "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
      grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
    done
  else
    fail "cpack made no tavio333_*.deb"
  fi
else
  fail "dpkg-deb or dpkg-shlibdeps is missing (package dpkg-dev)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed tree, launcher and package: all checks passed"
