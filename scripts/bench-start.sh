#!/usr/bin/env bash
# Start-up benchmark under Xvfb: time to the first window (until the X server
# reports it mapped), the processor time and the minor page faults until then,
# the resident memory then and one second later, for
#   floor      a bare Qt Widgets window with one label (tavio-bench-floor),
#   build      build/tavio333 started directly in a scratch folder,
#   installed  the program installed into a scratch prefix and started by the
#              command line of its desktop entry, as the desktop's menu does.
# Every run starts without a settings file, after one uncounted run of each. Medians of RUNS runs (default 7),
# taken in turn so that the machine's load falls on all three alike.
# The three are measured twice a round: as the figures' plain names say, with
# no D-Bus session bus (as a bare Xvfb has none: every Qt program then forks
# dbus-launch from its D-Bus thread while it starts, and the pages it has
# written are copied on their next write), and, with dbus-daemon installed,
# beside a session bus of the bench's own as a desktop has one (the figures
# named session_bus_...).
# BUSY, when given, is a number of processes that keep the processor busy the
# whole time (say, as many as the machine has cores): the figures under load.
# Prints one JSON line. Needs Xvfb, xwininfo and xev (packages xvfb, x11-utils).
# Usage: bash scripts/bench-start.sh [RUNS [BUSY]]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
busy=${2:-0}
build=$PWD/build
for tool in Xvfb xwininfo xev stdbuf; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb x11-utils)" >&2; exit 2; }
done
cmake --build build --target tavio333 tavio-cli tavio-icons tavio-bench-floor >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavio-bench.XXXXXX")
xvfb_pid=
bus_pid=
busy_pids=()
cleanup() {
  for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "${maps_pid:-}" ]; then kill "$maps_pid" 2>/dev/null || true; fi
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf -- "$scratch"
}
trap cleanup EXIT
cmake --install build --prefix "$scratch/prefix" >/dev/null
# The desktop entry's command line, its program taken from the prefix.
desktop_entry=$(find "$scratch/prefix/share/applications" -name '*.desktop' | head -n 1)
read -ra menu_command <<<"$(sed -n 's/^Exec=//p' "$desktop_entry")"
menu_command[0]=$scratch/prefix/bin/${menu_command[0]}

# A display of its own, numbered away from the ones people usually take. A
# number is free when neither its socket file nor its abstract socket (which
# clients try first, and which outlives the file while a server shuts down)
# is there. -noreset: a server that resets whenever its last client leaves
# refuses the next one for a moment.
display_taken() {
  [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] ||
    grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}
display=77
while display_taken "$display"; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$scratch/xvfb.log" &
xvfb_pid=$!
export DISPLAY=:$display
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
xwininfo -root >/dev/null 2>&1 || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
unset QT_QPA_PLATFORM

mkdir -p "$scratch/runtime" && chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
unset DBUS_SESSION_BUS_ADDRESS

# The session bus, when dbus-daemon is there: started once, its address given
# only to the runs measured beside it.
bus_address=
if command -v dbus-daemon >/dev/null; then
  { read -r bus_address && read -r bus_pid; } < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>/dev/null) || true
fi

for _ in $(seq "$busy"); do
  (while :; do :; done) &
  busy_pids+=($!)
done

# The X server's own word that a window has mapped: xev, watching the root
# window, prints a MapNotify as each top-level window maps. The runs are timed
# to that event, so no process is started meanwhile to look for the window
# (as a poll with xwininfo would: each look takes the processor from the
# program it times, and adds the time between two looks).
coproc MAPS { exec stdbuf -oL xev -root -event substructure 2>/dev/null; }
maps_in=${MAPS[0]}
maps_pid=$MAPS_PID
sleep 0.3  # xev's own request reaches the server before the first program starts

# wait_for_map TITLE PID: waits for the MapNotify of a top-level window named
# TITLE; sets `mapped_at` to the moment it came, and the counts of PID then
# (read_counts). Fails when PID ends first.
wait_for_map() {
  local title=$1 pid=$2 line detail window quiet=0
  while :; do
    if ! IFS= read -r -t 1 -u "$maps_in" line; then
      kill -0 "$maps_pid" 2>/dev/null || { echo "xev has ended" >&2; exit 1; }
      kill -0 "$pid" 2>/dev/null || return 1
      quiet=$((quiet + 1))
      [ "$quiet" -lt 60 ] || { echo "no window mapped within a minute" >&2; exit 1; }
      continue
    fi
    case $line in MapNotify*) ;; *) continue ;; esac
    mapped_at=$EPOCHREALTIME
    read_counts "$pid"
    IFS= read -r -t 1 -u "$maps_in" detail || continue
    case $detail in *"override NO"*) ;; *) continue ;; esac  # a menu or a tooltip
    window=${detail#*window }
    window=${window%%,*}
    xwininfo -id "$window" 2>/dev/null | grep -qF "\"$title\"" && return 0
  done
}

# read_counts PID: sets `cpu`, `faults` and `first_rss` from /proc with the
# shell's own commands, so that nothing runs beside the program meanwhile.
read_counts() {
  local pid=$1 file ns rest stat_line
  local -a fields
  # Processor time spent until then by all its threads (user + system), which
  # the load of other work on the machine hardly changes: in nanoseconds where
  # the kernel keeps each thread's time on the processor, else in clock ticks.
  local total=0 threads=0
  for file in "/proc/$pid/task/"*/schedstat; do
    read -r ns _ <"$file" 2>/dev/null || continue
    total=$((total + ns))
    threads=$((threads + 1))
  done
  IFS= read -r stat_line <"/proc/$pid/stat" || stat_line=
  rest=${stat_line##*) }
  read -ra fields <<<"$rest"
  if [ "$threads" -gt 0 ]; then
    cpu=$((total / 1000000)).$(((total / 100000) % 10))
  else
    cpu=$(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
  fi
  # Minor page faults until then: memory first touched, a count the load
  # does not change at all (and dear on a virtual machine).
  faults=${fields[7]:-0}
  # Resident memory as the window shows, before what follows the first picture.
  resident_kb "$pid" first_rss
}

# resident_kb PID VARIABLE: sets VARIABLE to PID's resident memory in kilobytes.
resident_kb() {
  local line kb=0
  while IFS= read -r line; do
    case $line in VmRSS:*) read -r _ kb _ <<<"$line"; break ;; esac
  done <"/proc/$1/status"
  printf -v "$2" '%s' "$kb"
}

# measure TITLE COMMAND...: prints "milliseconds kilobytes processor-milliseconds
# page-faults kilobytes-at-the-first-window"
measure() {
  local title=$1 pid start ms rss cpu faults first_rss mapped_at
  shift
  local bus=()
  if [ "$title" = "+bus" ]; then
    title=$1
    shift
    bus=(DBUS_SESSION_BUS_ADDRESS="$bus_address")
  fi
  # The home and its caches stay from run to run, as on a desktop; the
  # program's own files do not.
  rm -rf -- "$scratch/home/.local/share/tavio333" "$scratch/run"
  mkdir -p "$scratch/home" "$scratch/run"
  # What the last run's windows left to say (their unmapping, a late window).
  while IFS= read -r -t 0.05 -u "$maps_in" _; do :; done
  start=$EPOCHREALTIME
  (cd "$scratch/run" && exec env -u XDG_DATA_HOME HOME="$scratch/home" "${bus[@]}" "$@" >/dev/null 2>"$scratch/stderr") &
  pid=$!
  if ! wait_for_map "$title" "$pid"; then
    cat "$scratch/stderr" >&2
    { kill -0 "$xvfb_pid" 2>/dev/null || echo "Xvfb has ended" >&2; cat "$scratch/xvfb.log" >&2; }
    echo "the program ended before its window showed" >&2
    exit 1
  fi
  ms=$(awk -v a="$start" -v b="$mapped_at" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
  sleep 1
  resident_kb "$pid" rss
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$ms $rss $cpu $faults $first_rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$scratch/floor"; : >"$scratch/build"; : >"$scratch/installed"
: >"$scratch/bus_floor"; : >"$scratch/bus_build"; : >"$scratch/bus_installed"
# One run of each first, not counted: caches filled, files read once.
measure "bare window" "$build/tavio-bench-floor" >/dev/null
measure "TAVIO 333" "${menu_command[@]}" >/dev/null
if [ -n "$bus_address" ]; then
  measure +bus "bare window" "$build/tavio-bench-floor" >/dev/null
  measure +bus "TAVIO 333" "${menu_command[@]}" >/dev/null
fi
for _ in $(seq "$runs"); do
  measure "bare window" "$build/tavio-bench-floor" >>"$scratch/floor"
  measure "TAVIO 333" "$build/tavio333" >>"$scratch/build"
  measure "TAVIO 333" "${menu_command[@]}" >>"$scratch/installed"
  if [ -n "$bus_address" ]; then
    measure +bus "bare window" "$build/tavio-bench-floor" >>"$scratch/bus_floor"
    measure +bus "TAVIO 333" "$build/tavio333" >>"$scratch/bus_build"
    measure +bus "TAVIO 333" "${menu_command[@]}" >>"$scratch/bus_installed"
  fi
done

for kind in floor build installed bus_floor bus_build bus_installed; do
  [ -s "$scratch/$kind" ] || continue
  ms=$(cut -d' ' -f1 "$scratch/$kind" | median)
  kb=$(cut -d' ' -f2 "$scratch/$kind" | median)
  cpu=$(cut -d' ' -f3 "$scratch/$kind" | median)
  faults=$(cut -d' ' -f4 "$scratch/$kind" | median)
  first_kb=$(cut -d' ' -f5 "$scratch/$kind" | median)
  declare "${kind}_ms=$ms" "${kind}_cpu=$cpu" "${kind}_faults=$faults" \
    "${kind}_mb=$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "${kind}_first_mb=$(awk -v k="$first_kb" 'BEGIN { printf "%.1f", k / 1024 }')"
done
# The ratio of each round's own runs, program against floor, taken a few
# seconds apart, then their median: a load that drifts over the whole bench
# moves both sides of a round alike (the figures named ..._paired).
paired() {  # paired FLOOR-FILE PROGRAM-FILE
  paste -d' ' <(cut -d' ' -f1 "$1") <(cut -d' ' -f1 "$2") | awk '{ printf "%.4f\n", $2 / $1 }' | median
}
paired_figure() {  # paired_figure NAME FLOOR-FILE PROGRAM-FILE
  awk -v name="$1" -v r="$(paired "$2" "$3")" 'BEGIN { printf "\"%s\": %.2f", name, r }'
}
paired_figures="$(paired_figure build_vs_floor_paired "$scratch/floor" "$scratch/build"), "
paired_figures+=$(paired_figure installed_vs_floor_paired "$scratch/floor" "$scratch/installed")
if [ -s "$scratch/bus_floor" ]; then
  paired_figures+=", $(paired_figure session_bus_build_vs_floor_paired "$scratch/bus_floor" "$scratch/bus_build"), "
  paired_figures+=$(paired_figure session_bus_installed_vs_floor_paired "$scratch/bus_floor" "$scratch/bus_installed")
fi
# The figures beside a session bus, when there is one to measure beside.
bus_figures=
if [ -n "$bus_address" ]; then
  bus_figures=$(awk -v f="$bus_floor_ms" -v b="$bus_build_ms" -v i="$bus_installed_ms" \
    -v fc="$bus_floor_cpu" -v bc="$bus_build_cpu" -v ic="$bus_installed_cpu" \
    -v ff="$bus_floor_faults" -v bf="$bus_build_faults" -v if_="$bus_installed_faults" 'BEGIN {
    printf ", \"session_bus_floor_first_window_ms\": %s, \"session_bus_build_first_window_ms\": %s, ", f, b
    printf "\"session_bus_installed_first_window_ms\": %s, ", i
    printf "\"session_bus_installed_vs_floor\": %.2f, \"session_bus_build_vs_floor\": %.2f, ", i / f, b / f
    printf "\"session_bus_floor_cpu_ms\": %s, \"session_bus_build_cpu_ms\": %s, \"session_bus_installed_cpu_ms\": %s, ", fc, bc, ic
    printf "\"session_bus_build_cpu_vs_floor\": %.2f, \"session_bus_installed_cpu_vs_floor\": %.2f, ", bc / fc, ic / fc
    printf "\"session_bus_floor_page_faults\": %s, \"session_bus_build_page_faults\": %s, ", ff, bf
    printf "\"session_bus_installed_page_faults\": %s", if_
  }')
fi
awk -v f="$floor_ms" -v b="$build_ms" -v i="$installed_ms" \
    -v fm="$floor_mb" -v bm="$build_mb" -v im="$installed_mb" -v n="$runs" \
    -v fc="$floor_cpu" -v bc="$build_cpu" -v ic="$installed_cpu" \
    -v ff="$floor_faults" -v bf="$build_faults" -v if_="$installed_faults" \
    -v f1="$floor_first_mb" -v b1="$build_first_mb" -v i1="$installed_first_mb" \
    -v busy="$busy" -v bus="$bus_figures" -v paired="$paired_figures" 'BEGIN {
  printf "{\"runs\": %d, \"floor_first_window_ms\": %s, \"build_first_window_ms\": %s, \"installed_first_window_ms\": %s, ", n, f, b, i
  printf "\"installed_vs_floor\": %.2f, \"build_vs_floor\": %.2f, ", i / f, b / f
  printf "\"floor_cpu_ms\": %s, \"build_cpu_ms\": %s, \"installed_cpu_ms\": %s, ", fc, bc, ic
  printf "\"build_cpu_vs_floor\": %.2f, \"installed_cpu_vs_floor\": %.2f, ", bc / fc, ic / fc
  printf "\"floor_page_faults\": %s, \"build_page_faults\": %s, \"installed_page_faults\": %s, ", ff, bf, if_
  printf "\"floor_rss_mb\": %s, \"build_rss_mb\": %s, \"installed_rss_mb\": %s, ", fm, bm, im
  printf "\"installed_rss_vs_floor\": %.2f, \"build_rss_vs_floor\": %.2f, ", im / fm, bm / fm
  printf "\"floor_first_window_rss_mb\": %s, \"build_first_window_rss_mb\": %s, \"installed_first_window_rss_mb\": %s", f1, b1, i1
  printf ", \"busy_processes\": %d, %s%s}\n", busy, paired, bus
}'
