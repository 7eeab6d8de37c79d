#!/usr/bin/env bash
# Menu benchmark: the main program on generated sample content, sitting at
# its menu under Xvfb (1920x1080, Mesa's software renderer). For each build
# folder given it measures, over a window of SECONDS after INTRO seconds of
# settling:
#   - CPU time of the whole process (all threads) as a share of one core,
#   - frames presented per second: whole frames (glXSwapBuffers calls) and
#     frames presented in part (glXCopySubBufferMESA calls), counted by a
#     small preload library this script compiles, and the share of them that
#     were partial,
#   - resident memory at the end (VmRSS) and its peak (VmHWM).
# Three scenarios: "animating", the stock menu, whose robot hovers and blinks
# without end; "at rest", the same content with the robot's layer taken out
# of the menu scene, so that nothing on screen moves once the intro is over;
# "fish", the fish pond (a full-screen game that animates all the time),
# opened from the menu's second page with xdotool once the menu takes input.
# Builds are run in turn (A B A B ...) so a comparison holds on a busy machine.
#
#   bench/app/menu_idle.sh [--seconds N] [--runs N] [--intro N]
#                          [--scenarios "rest animating fish"] BUILD_DIR...
#
# Prints one line per run, then the medians per build and scenario.
set -euo pipefail

seconds=10
runs=3
intro=10
scenarios="rest animating fish"
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --intro) intro=$2; shift 2 ;;
    --scenarios) scenarios=$2; shift 2 ;;
    *) builds+=("$(cd "$1" && pwd)"); shift ;;
  esac
done
if [ ${#builds[@]} -eq 0 ]; then
  echo "usage: $0 [--seconds N] [--runs N] [--intro N] [--scenarios LIST] BUILD_DIR..." >&2
  exit 2
fi

root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/tesmira-menu-bench-XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Counts presented frames: every glXSwapBuffers call and every
# glXCopySubBufferMESA call (which the program looks up through
# glXGetProcAddress) writes the running counts into the file named by
# TESMIRA_SWAP_COUNT.
cat >"$work/swapcount.c" <<'EOF2'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
typedef void (*SwapFn)(void*, unsigned long);
typedef void (*CopyFn)(void*, unsigned long, int, int, int, int);
typedef void* (*LookupFn)(const unsigned char*);
static unsigned long long swaps, copies;
static int fd = -2;
static CopyFn realCopy;
static void record(void) {
  if (fd == -2) {
    const char* path = getenv("TESMIRA_SWAP_COUNT");
    fd = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }
  if (fd >= 0) {
    char text[48];
    int n = snprintf(text, sizeof text, "%20llu %20llu\n", swaps, copies);
    if (pwrite(fd, text, n, 0) != n) fd = -1;
  }
}
void glXSwapBuffers(void* display, unsigned long drawable) {
  static SwapFn real;
  if (!real) real = (SwapFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
  real(display, drawable);
  ++swaps;
  record();
}
static void countedCopy(void* display, unsigned long drawable, int x, int y, int w, int h) {
  realCopy(display, drawable, x, y, w, h);
  ++copies;
  record();
}
static void* lookup(const char* which, const unsigned char* name) {
  LookupFn real = (LookupFn)dlsym(RTLD_NEXT, which);
  void* found = real ? real(name) : NULL;
  if (found && strcmp((const char*)name, "glXCopySubBufferMESA") == 0) {
    realCopy = (CopyFn)found;
    return (void*)countedCopy;
  }
  return found;
}
void* glXGetProcAddress(const unsigned char* name) { return lookup("glXGetProcAddress", name); }
void* glXGetProcAddressARB(const unsigned char* name) { return lookup("glXGetProcAddressARB", name); }
EOF2
cc -shared -fPIC -O2 -o "$work/swapcount.so" "$work/swapcount.c" -ldl

# One Xvfb for all runs.
for n in $(seq 150 199); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then
    Xvfb :$n -screen 0 1920x1080x24 -nolisten tcp +extension GLX +extension RANDR >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    for _ in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    break
  fi
done
[ -n "$xvfb_pid" ] || { echo "no free X display" >&2; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=1 TESMIRA_DIALOG_ANSWER=no
# A lock folder of its own: other runs of the program on the machine do not
# count as a running instance.
export TESMIRA_LOCK_DIR="$work"

# Content: generated once per build (the generator belongs to the build), in
# two variants; each run gets a fresh copy so every run loads cold the same way.
prepare() {
  local build=$1 dir=$2
  mkdir -p "$dir/animating" "$dir/rest"
  "$build/bin/make-sample-content" "$dir/animating/data" >/dev/null
  cp -r "$dir/animating/data" "$dir/rest/data"
  sed -i '/mainMenuZR\/layers\/bolvik.xml/d' "$dir/rest/data/mainMenuZR/game.xml"
}

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# "whole part" presents so far.
presents() { cat "$1" 2>/dev/null || echo "0 0"; }

# Opens the fish pond from the menu: waits for the menu to take input,
# swipes to the second page and taps the pond's button (its place and size
# from the content: the button's object file and its PNG header).
open_fish() {
  local dir=$1
  wait_for_line "$dir/out.log" "menu: takes input" 60 || return 1
  sleep 1
  xdotool mousemove 1300 1050 mousedown 1
  for x in 1200 1100 1000 900 800 700 600 500 400 300; do xdotool mousemove $x 1050; sleep 0.03; done
  xdotool mouseup 1
  wait_for_line "$dir/out.log" "menu: page 1 at rest" 30 || return 1
  local point
  point=$(python3 - "$dir/data" <<'EOF2'
import re, struct, sys
data = sys.argv[1]
xml = open(data + "/mainMenuZR/objects/buttons/button_game_fish.xml").read()
x = float(re.search(r'<currentPos[^>]*\bx="([-0-9.]+)"', xml).group(1))
y = float(re.search(r'<currentPos[^>]*\by="([-0-9.]+)"', xml).group(1))
picture = re.search(r"<fileName>([^<]+)</fileName>", xml).group(1)
w, h = struct.unpack(">II", open(data + "/" + picture, "rb").read()[16:24])
print(int(x - 1920 + w / 2), int(y + h / 2))
EOF2
  )
  xdotool mousemove $point click 1
  wait_for_line "$dir/out.log" "Effect started: fish" 30
}

# wait_for_line FILE TEXT SECONDS
wait_for_line() {
  for _ in $(seq 1 $(($3 * 10))); do
    grep -qF "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "no \"$2\" in $1" >&2
  return 1
}

# run BUILD_INDEX SCENARIO: prints "cpu_share frames_per_second partial_share rss_mib hwm_mib"
run_once() {
  local index=$1 scenario=$2 build=${builds[$1]}
  local dir="$work/run" content=$scenario
  [ "$scenario" = fish ] && content=animating
  rm -rf "$dir"
  mkdir -p "$dir/programdata"
  cp -r "$work/content$index/$content/data" "$dir/data"
  cp "$build/bin/Tesmira" "$dir/Tesmira"
  (
    cd "$dir"
    TESMIRA_PROGRAMDATA="$dir/programdata" TESMIRA_SWAP_COUNT="$dir/swaps" LD_PRELOAD="$work/swapcount.so" \
      exec ./Tesmira >"$dir/out.log" 2>&1
  ) &
  local pid=$!
  if [ "$scenario" = fish ] && ! open_fish "$dir"; then
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    echo "nan nan nan nan nan"
    return
  fi
  sleep "$intro"
  local c0 p0 t0 c1 p1 t1 rss hwm
  c0=$(cpu_ticks $pid)
  p0=$(presents "$dir/swaps")
  t0=$(date +%s.%N)
  sleep "$seconds"
  c1=$(cpu_ticks $pid)
  p1=$(presents "$dir/swaps")
  t1=$(date +%s.%N)
  rss=$(awk '/^VmRSS/{print $2}' "/proc/$pid/status")
  hwm=$(awk '/^VmHWM/{print $2}' "/proc/$pid/status")
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  python3 -c "
t = $t1 - $t0
whole0, part0 = map(int, '$p0'.split()[:2]) if len('$p0'.split()) > 1 else (int('$p0'.split()[0]), 0)
whole1, part1 = map(int, '$p1'.split()[:2]) if len('$p1'.split()) > 1 else (int('$p1'.split()[0]), 0)
frames = (whole1 - whole0) + (part1 - part0)
print('%.4f %.1f %.3f %.1f %.1f' % (($c1 - $c0) / $ticks / t, frames / t, (part1 - part0) / frames if frames else 0,
                                     $rss / 1024, $hwm / 1024))"
}

for i in "${!builds[@]}"; do prepare "${builds[$i]}" "$work/content$i"; done

results="$work/results"
: >"$results"
echo "menu at 1920x1080 on Xvfb (llvmpipe); ${seconds} s measured after ${intro} s; ${runs} runs per build and scenario"
for scenario in $scenarios; do
  for run in $(seq 1 "$runs"); do
    for i in "${!builds[@]}"; do
      line=$(run_once "$i" "$scenario")
      echo "$scenario $i $line" >>"$results"
      printf '%-9s run %d  %-40s cpu %6.1f%% of a core  %6.1f frames/s (%3.0f%% partial)  rss %6.1f MiB  peak %6.1f MiB\n' \
        "$scenario" "$run" "${builds[$i]}" $(echo "$line" | awk '{print $1 * 100, $2, $3 * 100, $4, $5}')
    done
  done
done

python3 - "$results" "$scenarios" "${builds[@]}" <<'EOF2'
import math, statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
scenarios = sys.argv[2].split()
builds = sys.argv[3:]
print("medians:")
for scenario in scenarios:
    for i, build in enumerate(builds):
        mine = [list(map(float, r[2:])) for r in rows if r[0] == scenario and int(r[1]) == i]
        mine = [m for m in mine if not any(math.isnan(v) for v in m)]
        if not mine:
            print("  %-9s %-40s no run completed" % (scenario, build))
            continue
        med = [statistics.median(col) for col in zip(*mine)]
        print("  %-9s %-40s cpu %6.1f%% of a core  %6.1f frames/s (%3.0f%% partial)  rss %6.1f MiB  peak %6.1f MiB  (%d runs)"
              % (scenario, build, med[0] * 100, med[1], med[2] * 100, med[3], med[4], len(mine)))
EOF2
