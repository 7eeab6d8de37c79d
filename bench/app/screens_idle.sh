#!/usr/bin/env bash
# Idle-screen benchmark: the main program on generated sample content, sitting
# on one screen under Xvfb (1920x1080, Mesa's software renderer) with nothing
# touched. For each build folder given it measures, over a window of SECONDS
# after the screen was reached and left to settle for SETTLE seconds:
#   - CPU time of the whole process (all threads) as a share of one core,
#   - frames presented per second: whole frames (glXSwapBuffers calls) and
#     frames presented in part (glXCopySubBufferMESA calls), counted by a
#     small preload library this script compiles, and the share of them that
#     were partial,
#   - resident memory at the end (VmRSS) and its peak (VmHWM),
#   - wake-ups a second: the voluntary context switches of the program's
#     main thread (each sleep it leaves, for input, a timer or a frame).
# Scenarios (--scenarios, comma-separated; all by default):
#   rest            the main menu with the robot's layer taken out of the menu
#                   scene, so that nothing on screen moves
#   animating       the stock main menu, whose robot hovers and blinks
#   second-page     the stock main menu swiped to its second page, where
#                   the robot is off screen
#   chess-start     the chess start menu (the menu's chess button tapped)
#   chess-game      a one-player chess game waiting for the child's move
#   lesson          the first chess lesson waiting for the child
#   robot-carousel  the robot game's main menu with its map carousel
#   fish            the fish pond, a full-screen game that animates all the
#                   time (opened from the menu's second page)
#   coloring        the colouring game's menu at rest (a game on the shared
#                   game screen, opened from the menu's second page)
#   coloring-painting  the colouring game painting its first picture of the
#                   hard level (its pots drift and its fireflies rise)
#   game:TYPE       the game of effect type TYPE (its button_game_TYPE on
#                   either menu page), measured once it prints its own
#                   "<Game>: <state> at rest" line: the first screen it
#                   comes to rest on (each run names the state it rested
#                   in last)
#   games           game:TYPE for every game on the shared game screen
#   seasons:SEASON  the seasons game in play in SEASON (summer, autumn,
#                   winter or spring), once it prints "Seasons: SEASON at
#                   rest"
#   germs-play      the microbes game in play, nothing touched, once it
#                   prints "Microbes: game at rest" (its swarm drifts)
#   balloons-race   the balloon race in play, two players, every pump
#                   waiting for its child ("Balloons: race at rest")
#   frogs-play      the frogs' match in play, nothing touched, once it prints
#                   "Frogs: match at rest"
#   goodies-play    the goodies game in play, nothing touched, once it prints
#                   "Goodies: play at rest"
#   particles       the particle presets demo (its first preset, a light in
#                   the middle, burns by design), once it prints
#                   "ParticlesDemo: presets at rest"
#   color-paint     the particle painting with nothing painted yet, once it
#                   prints "ParticlesDemo: drawing at rest"
#   cycles:TYPE:N   the main menu after the game of effect type TYPE was
#                   opened (to its first rest line) and closed with ESC N
#                   times: what closing a game leaves behind
# The working folder is seeded as ./run seeds it for a new user (the pictures
# of the puzzles, the robot game's maps); --empty-work-folder leaves it empty.
# Screens are reached by mouse clicks (xdotool) at the sample content's button
# places; each step waits for the program's own output line where it prints
# one. Builds are run in turn (A B A B ...) so a comparison holds on a busy
# machine.
#
#   bench/app/screens_idle.sh [--seconds N] [--runs N] [--settle N] [--scenarios LIST] [--empty-work-folder] BUILD_DIR...
#
# Prints one line per run, then the medians per scenario and build.
set -euo pipefail

seconds=10
runs=3
settle=10
empty_work_folder=0
scenarios=rest,animating,second-page,chess-start,chess-game,lesson,robot-carousel,fish,coloring
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --settle | --intro) settle=$2; shift 2 ;;
    --scenarios) scenarios=$2; shift 2 ;;
    --empty-work-folder) empty_work_folder=1; shift ;;
    *) builds+=("$(cd "$1" && pwd)"); shift ;;
  esac
done
if [ ${#builds[@]} -eq 0 ]; then
  echo "usage: $0 [--seconds N] [--runs N] [--settle N] [--scenarios LIST] [--empty-work-folder] BUILD_DIR..." >&2
  exit 2
fi
. "$(dirname "$0")/screen_bench.sh"
scenarios=$(echo ",$scenarios," | sed "s/,games,/,$(echo "$shared_screen_games" | sed 's/\([^,]*\)/game:\1/g'),/; s/^,//; s/,$//")
IFS=, read -r -a scenario_list <<<"$scenarios"

bench_start menu-bench

# Counts presented frames: every glXSwapBuffers call and every
# glXCopySubBufferMESA call (which the program looks up through
# glXGetProcAddress) writes the running counts into the file named by
# TESMIRA_SWAP_COUNT.
cat >"$work/swapcount.c" <<'EOF'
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
EOF
cc -shared -fPIC -O2 -o "$work/swapcount.so" "$work/swapcount.c" -ldl

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The main thread's voluntary context switches so far.
wakeups() { awk '/^voluntary_ctxt_switches/{print $2}' "/proc/$1/task/$1/status"; }
# "whole part" presents so far.
presents() { cat "$1" 2>/dev/null || echo "0 0"; }

# Takes the running program to the scenario's screen (the main menu's
# buttons appear after its intro; the board games print their menu lines).
reach() {
  local scenario=$1 log=$2
  case "$scenario" in
    rest | animating) wait_line "$log" 'menu: takes input' ;;
    second-page)
      wait_line "$log" 'menu: takes input'
      swipe_to_second_page "$log"
      ;;
    chess-start | chess-game | lesson)
      wait_line "$log" 'menu: takes input'
      click 1590 550 # the main menu's chess button
      wait_line "$log" 'is complete show!' 1
      case "$scenario" in
        chess-game)
          click 960 520 # play
          wait_line "$log" 'is complete show!' 2
          click 740 520 # one player
          wait_line "$log" 'message = select_one_player'
          sleep 3
          click 1745 960 # the parameters' play
          wait_line "$log" 'message = select_play_game'
          ;;
        lesson)
          click 540 520 # learn
          wait_line "$log" 'onShowTape'
          sleep 10 # the tape slides in; a card takes no touch while it slides
          click 310 315 # the first lesson card
          wait_line "$log" 'RUN TASK'
          ;;
      esac
      ;;
    robot-carousel)
      wait_line "$log" 'menu: takes input'
      click 750 550 # the main menu's robot game button
      wait_line "$log" 'Robby: main menu at rest'
      ;;
    cycles:*)
      # Opened (to its first rest) and closed with ESC, COUNT times.
      local cycle=${scenario#cycles:} i
      local type=${cycle%:*} count=${cycle##*:}
      wait_line "$log" 'menu: takes input'
      for i in $(seq 1 "$count"); do
        local rests
        rests=$(grep -cE "$game_rest" "$log" || true)
        open_game "$type" "$log" "$i"
        wait_line "$log" "$game_rest" $((rests + 1))
        xdotool key Escape
        wait_line "$log" "Effect closed: $type" "$i"
        wait_line "$log" 'menu: takes input' $((i + 1))
      done
      ;;
    fish | coloring | coloring-painting | game:* | seasons:* | germs-play | balloons-race | frogs-play | goodies-play | particles | color-paint)
      local type=${scenario#game:}
      type=${type%-painting}
      case "$scenario" in
        seasons:*) type=seasons_game ;; germs-play) type=germs_game ;; balloons-race) type=funny_balloons_game ;;
        frogs-play) type=frogs ;; goodies-play) type=goodies_game ;; particles) type=particlesDemo ;; color-paint) type=color_paint ;;
      esac
      wait_line "$log" 'menu: takes input'
      open_game "$type" "$log" 1
      case "$scenario" in
        coloring) wait_line "$log" 'ColoringGame: menu at rest' ;;
        coloring-painting)
          wait_line "$log" 'ColoringGame: menu at rest'
          click 1210 580 # the level "hard"
          wait_line "$log" 'ColoringGame: painting at rest'
          ;;
        game:* | particles | color-paint) wait_line "$log" "$game_rest" ;;
        germs-play)
          wait_line "$log" 'Microbes: menu at rest'
          click 960 570 # the play button, in the middle of the menu
          wait_line "$log" 'Microbes: game at rest'
          ;;
        frogs-play)
          wait_line "$log" 'Frogs: menu at rest'
          click 960 530 # play
          wait_line "$log" 'Frogs: match at rest'
          ;;
        goodies-play)
          wait_line "$log" 'Goodies: menu at rest'
          click 960 540 # play
          wait_line "$log" 'Goodies: play at rest'
          ;;
        balloons-race)
          wait_line "$log" 'Balloons: menu at rest'
          click 960 550 # play
          wait_line "$log" 'Balloons: race at rest'
          ;;
        seasons:*)
          # The season's button on the grown menu (four in a row, 420 px
          # apart), then its play at rest.
          local season=${scenario#seasons:} index=0 s
          wait_line "$log" 'Seasons: menu at rest'
          for s in summer autumn winter spring; do [ "$s" = "$season" ] && break; index=$((index + 1)); done
          click $((255 + 420 * index)) 715
          wait_line "$log" "Seasons: $season at rest"
          ;;
      esac
      ;;
  esac
  return 0
}

# run BUILD_INDEX SCENARIO: prints "cpu_share frames_per_second partial_share rss_mib hwm_mib wakeups_per_second"
run_once() {
  local index=$1 scenario=$2 build=${builds[$1]}
  local dir="$work/run" variant=animating
  [ "$scenario" = rest ] && variant=rest
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -r "$work/content$index/$variant/data" "$dir/data"
  seed_work_folder "$build" "$dir"
  cp "$build/bin/Tesmira" "$dir/Tesmira"
  (
    cd "$dir"
    TESMIRA_PROGRAMDATA="$dir/programdata" TESMIRA_SWAP_COUNT="$dir/swaps" LD_PRELOAD="$work/swapcount.so" \
      exec ./Tesmira >"$dir/out.log" 2>&1
  ) &
  local pid=$!
  if ! reach "$scenario" "$dir/out.log"; then
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    echo "nan nan nan nan nan nan"
    return
  fi
  sleep "$settle"
  local c0 p0 t0 w0 c1 p1 t1 w1 rss hwm
  c0=$(cpu_ticks $pid)
  w0=$(wakeups $pid)
  p0=$(presents "$dir/swaps")
  t0=$(date +%s.%N)
  sleep "$seconds"
  c1=$(cpu_ticks $pid)
  w1=$(wakeups $pid)
  p1=$(presents "$dir/swaps")
  t1=$(date +%s.%N)
  if ! kill -0 $pid 2>/dev/null; then
    # The program ended on the screen: say so, with the end of its output.
    wait $pid 2>/dev/null
    echo "the program ended during the measurement (exit $?); the end of its output:" >&2
    tail -n 15 "$dir/out.log" >&2
    echo "nan nan nan nan nan nan"
    return
  fi
  rss=$(awk '/^VmRSS/{print $2}' "/proc/$pid/status")
  hwm=$(awk '/^VmHWM/{print $2}' "/proc/$pid/status")
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  python3 -c "
t = $t1 - $t0
whole0, part0 = map(int, '$p0'.split())
whole1, part1 = map(int, '$p1'.split())
frames = (whole1 - whole0) + (part1 - part0)
print('%.4f %.1f %.3f %.1f %.1f %.1f' % (($c1 - $c0) / $ticks / t, frames / t, (part1 - part0) / frames if frames else 0,
                                          $rss / 1024, $hwm / 1024, ($w1 - $w0) / t))"
}

for i in "${!builds[@]}"; do prepare "${builds[$i]}" "$work/content$i"; done

results="$work/results"
: >"$results"
: >"$work/rests"
echo "screens at 1920x1080 on Xvfb (llvmpipe); ${seconds} s measured after ${settle} s of settling; ${runs} runs per build and scenario"
for scenario in "${scenario_list[@]}"; do
  for run in $(seq 1 "$runs"); do
    for i in "${!builds[@]}"; do
      line=$(run_once "$i" "$scenario")
      echo "$scenario $i $line" >>"$results"
      rest=$(last_game_rest "$work/run/out.log")
      echo "$scenario $i $rest" >>"$work/rests"
      printf '%-24s run %d  %-40s cpu %6.1f%% of a core  %6.1f frames/s (%3.0f%% partial)  rss %6.1f MiB  peak %6.1f MiB  %6.1f wake-ups/s  %s\n' \
        "$scenario" "$run" "${builds[$i]}" $(echo "$line" | awk '{print $1 * 100, $2, $3 * 100, $4, $5, $6}') "$rest"
    done
  done
done

python3 - "$results" "$work/rests" "$scenarios" "${builds[@]}" <<'EOF'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
rests = {}
for line in open(sys.argv[2]):
    scenario, index, rest = line.rstrip("\n").split(" ", 2)
    rests.setdefault((scenario, int(index)), set()).add(rest)
scenarios = sys.argv[3].split(",")
builds = sys.argv[4:]
print("medians:")
for scenario in scenarios:
    for i, build in enumerate(builds):
        mine = [list(map(float, r[2:])) for r in rows if r[0] == scenario and int(r[1]) == i and r[2] != "nan"]
        if not mine:
            print("  %-24s %-40s no run completed" % (scenario, build))
            continue
        med = [statistics.median(col) for col in zip(*mine)]
        seen = sorted(rests.get((scenario, i), set()) - {"-"})
        print("  %-24s %-40s cpu %6.1f%% of a core  %6.1f frames/s (%3.0f%% partial)  rss %6.1f MiB  peak %6.1f MiB  %6.1f wake-ups/s  (%d runs)%s"
              % (scenario, build, med[0] * 100, med[1], med[2] * 100, med[3], med[4], med[5], len(mine),
                 "  " + " / ".join(seen) if seen else ""))
EOF
