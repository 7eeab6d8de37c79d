#!/usr/bin/env bash
# Game-load benchmark: how long a child waits for a game. The main program on
# generated sample content under Xvfb (1920x1080, Mesa's software renderer);
# for each game it measures the time from the tap on the game's button in the
# main menu (the moment xdotool has sent the button's release, on which the
# menu acts) to the game's first "<Game>: <state> at rest" line. Every line
# the program prints is stamped as it arrives, by a reader on the program's
# output pipe (the program flushes each line), so neither end of the span is
# rounded to a polling step.
#
# Games (--games, comma-separated): by default chess, checkers, the robot
# game (robby), every game on the shared game screen, the particle demo
# (particlesDemo) and colour-paint (color_paint), each by its effect type,
# the name after "button_game_" in the menu: every game the menu starts but
# the outside lab. The lessons are left out: they start inside the chess
# screen, whose scene is in by then, and show no loading screen of their own.
#
# The working folder is seeded as ./run seeds it for a new user (the pictures
# of the puzzles, the robot game's maps); --empty-work-folder leaves it empty,
# --teacher-folder fills it as a teacher's: 30 pictures and 20 maps.
#
# A sweep starts the program and takes it through the games one after
# another, as a child goes from game to game: it waits for the menu to take
# input (and, for a game on the menu's second page, for that page to come to
# rest after the swipe), taps the game's button, waits for its first at-rest
# line, closes it with ESC and waits for the menu again. The games of the
# menu's first page come first. A game that does not come to rest within
# 180 s, or does not close, counts as missing, and the sweep goes on in a new
# start of the program. Loads (--loads, comma-separated):
#   first   each game's first load ever: a fresh copy of the content, whose
#           scenes' zip caches (written beside the scene files in the data
#           folder) are not there yet and are written during the load
#   later   a second sweep, the program started again on the content the
#           first left, the caches in place: what a child meets every day
#           but the first (with only "later" asked for, the first sweep
#           still runs, unmeasured)
# Variants (--variants, comma-separated):
#   quiet   the program alone on its cores
#   busy    beside --busy-loops shell loops spinning on the same cores (the
#           bench starts them before the sweep and ends them, by pid, after
#           it); needs --cpus
# --cpus LIST pins the program (all its threads) with `taskset -c LIST`; the
# bench's own helpers (Xvfb, xdotool, the line stamper) stay unpinned.
# Builds are run in turn, a sweep each (A B A B ...), so a comparison holds
# on a busy machine.
#
#   bench/app/game_load.sh [--runs N] [--games LIST] [--loads first,later] [--variants quiet,busy]
#                          [--cpus LIST] [--busy-loops N] [--empty-work-folder] [--teacher-folder] BUILD_DIR...
#
# Prints one line per load, then per build a table: for each game, load and
# variant the median, min and max seconds. Exits 0 when every load came to
# rest, 1 when some did not (shown as missing), 2 on a usage error.
set -euo pipefail

runs=3
games=
loads=first
variants=quiet
cpus=
busy_loops=2
empty_work_folder=0
teacher_folder=0
builds=()
usage="usage: $0 [--runs N] [--games LIST] [--loads first,later] [--variants quiet,busy] [--cpus LIST] [--busy-loops N] [--empty-work-folder] [--teacher-folder] BUILD_DIR..."
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    --loads) loads=$2; shift 2 ;;
    --variants) variants=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --busy-loops) busy_loops=$2; shift 2 ;;
    --empty-work-folder) empty_work_folder=1; shift ;;
    --teacher-folder) teacher_folder=1; shift ;;
    -h | --help) echo "$usage"; exit 0 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) [ -x "$1/bin/Tesmira" ] || { echo "$1 holds no bin/Tesmira" >&2; exit 2; }
       builds+=("$(cd "$1" && pwd)"); shift ;;
  esac
done
if [ ${#builds[@]} -eq 0 ]; then
  echo "$usage" >&2
  exit 2
fi
for word in ${loads//,/ }; do [[ $word =~ ^(first|later)$ ]] || { echo "$usage" >&2; exit 2; }; done
for word in ${variants//,/ }; do [[ $word =~ ^(quiet|busy)$ ]] || { echo "$usage" >&2; exit 2; }; done
case ",$variants," in *,busy,*) [ -n "$cpus" ] || { echo "the busy variant needs --cpus" >&2; exit 2; } ;; esac

. "$(dirname "$0")/screen_bench.sh"
games=${games:-chess,checkers,robby,$shared_screen_games,particlesDemo,color_paint}
IFS=, read -r -a game_list <<<"$games"
IFS=, read -r -a variant_list <<<"$variants"
bench_start load-bench

# Copies the program's output (the named pipe $1) into $2 as it is, and into
# $3 a line at a time behind the moment it arrived: "SECONDS<TAB>LINE".
cat >"$work/stamp.py" <<'EOF'
import os, sys, time
source = os.open(sys.argv[1], os.O_RDONLY)
with open(sys.argv[2], "wb", buffering=0) as log, open(sys.argv[3], "w") as times:
    pending = b""
    while True:
        chunk = os.read(source, 65536)
        now = time.time()
        if not chunk:
            break
        log.write(chunk)
        *lines, pending = (pending + chunk).split(b"\n")
        for line in lines:
            times.write("%.6f\t%s\n" % (now, line.decode("utf-8", "replace")))
        times.flush()
EOF

# The seconds from the moment $2 to the $3-th at-rest line of the stamped
# output $1, and that line's "<Game>:_<state>".
cat >"$work/rest_time.py" <<'EOF'
import re, sys
rest = re.compile(r"^\[notice\] ([A-Z][A-Za-z_]*): .* at rest$")
seen = 0
for line in open(sys.argv[1]):
    stamp, text = line.rstrip("\n").split("\t", 1)
    if rest.match(text):
        seen += 1
        if seen == int(sys.argv[3]):
            state = text[len("[notice] "):-len(" at rest")]
            print("%.3f %s" % (float(stamp) - float(sys.argv[2]), state.replace(" ", "_")))
            break
EOF

program_pid=
stamper_pid=
# Starts the build's program in DIR with its output in DIR/NAME.log (and
# stamped in DIR/NAME.times).
start_program() {
  local build=$1 dir=$2 name=$3
  rm -f "$dir/pipe"
  mkfifo "$dir/pipe"
  python3 "$work/stamp.py" "$dir/pipe" "$dir/$name.log" "$dir/$name.times" &
  stamper_pid=$!
  (
    cd "$dir"
    if [ -n "$cpus" ]; then
      TESMIRA_PROGRAMDATA="$dir/programdata" exec taskset -c "$cpus" ./Tesmira >"$dir/pipe" 2>&1
    else
      TESMIRA_PROGRAMDATA="$dir/programdata" exec ./Tesmira >"$dir/pipe" 2>&1
    fi
  ) &
  program_pid=$!
  bench_pids=("$program_pid" "$stamper_pid")
}
stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  # What it printed last is not needed: the stamper is ended too, in case a
  # child of the program still holds the pipe.
  kill "$stamper_pid" 2>/dev/null || true
  wait "$stamper_pid" 2>/dev/null || true
  bench_pids=()
}

busy_pids=()
start_busy() {
  local i
  for i in $(seq 1 "$busy_loops"); do
    taskset -c "$cpus" bash -c 'while :; do :; done' &
    busy_pids+=($!)
  done
}
stop_busy() {
  local pid
  for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  busy_pids=()
}
cleanup_load() {
  stop_busy
  bench_cleanup
}
trap cleanup_load EXIT

# The sweep's program: its build, its folder, its output DIR/NAME-STARTS.log,
# how many times the menu has taken input in it and how many at-rest lines
# games have printed.
build=
dir=
name=
starts=0
log=
menus=0
rests=0
start_sweep_program() {
  starts=$((starts + 1))
  log=$dir/$name-$starts.log
  menus=0 rests=0
  start_program "$build" "$dir" "$name-$starts"
}

# One load of GAME in the sweep's program, the menu coming or shown: the tap,
# the first at-rest line, the close. Sets seconds and state ("nan" and "-"
# when it never came to rest; the program is then started again for the next
# game).
seconds=
state=
load_game() {
  local game=$1
  seconds=nan state=-
  menus=$((menus + 1))
  if wait_line "$log" 'menu: takes input' "$menus" && open_game "$game" "$log" 1 &&
    wait_line "$log" "$game_rest" $((rests + 1)); then
    read -r seconds state < <(python3 "$work/rest_time.py" "${log%.log}.times" "$clicked_at" $((rests + 1))) || true
    seconds=${seconds:-nan} state=${state:--}
    xdotool key Escape
    if wait_line "$log" "Effect closed: $game" 1; then
      rests=$(grep -cE "$game_rest" "$log" || true)
      return 0
    fi
    echo "$game did not close" >&2
  fi
  stop_program
  start_sweep_program
}

# sweep BUILD_INDEX VARIANT LOAD RUN: every game's load, one line each on
# the output and in the results. A "first" sweep starts from a fresh copy of
# the content, a "later" one from what the last sweep left.
sweep() {
  local index=$1 variant=$2 load=$3 run=$4 game
  build=${builds[$index]}
  dir=$work/run$index
  name=$load
  starts=0
  if [ "$load" = first ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -r "$work/content$index/animating/data" "$dir/data"
    seed_work_folder "$build" "$dir"
    # The chess engine's settings and book, which the generator writes
    # beside the data folder, sit beside the program.
    find "$work/content$index/animating" -maxdepth 1 -type f -exec cp {} "$dir/" \;
    cp "$build/bin/Tesmira" "$dir/Tesmira"
  fi
  [ "$variant" = busy ] && start_busy
  start_sweep_program
  for game in "${game_list[@]}"; do
    load_game "$game"
    [ "$seconds" = nan ] && failed=1
    [[ ,$loads, == *,$load,* ]] || continue
    echo "$game $variant $load $index $seconds" >>"$results"
    printf '%-20s %-5s %-5s run %d  %-40s %7s s  load average %5s  %s\n' \
      "$game" "$variant" "$load" "$run" "$build" "$seconds" "$(cut -d' ' -f1 /proc/loadavg)" "${state//_/ }"
  done
  stop_program
  [ "$variant" = busy ] && stop_busy
  return 0
}

for i in "${!builds[@]}"; do prepare "${builds[$i]}" "$work/content$i"; done

results="$work/results"
: >"$results"
failed=0
# The games of the menu's first page first (the menu comes back on the page
# it was left on).
mapfile -t game_list < <(for game in "${game_list[@]}"; do
  echo "$(page_button "$work/content0/animating/data" "$game" | cut -d' ' -f1) $game"
done | sort -s -k1,1n | cut -d' ' -f2)
games=$(IFS=,; echo "${game_list[*]}")
echo "game loads at 1920x1080 on Xvfb (llvmpipe), from the menu tap to the first at-rest line; loads: $loads;" \
  "cores: ${cpus:-any}; work folder: $([ "$empty_work_folder" = 1 ] && echo empty || { [ "$teacher_folder" = 1 ] && echo "seeded, 30 pictures and 20 maps" || echo seeded; }); busy loops in the busy variant: $busy_loops; $runs runs per variant and build"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
for run in $(seq 1 "$runs"); do
  for variant in "${variant_list[@]}"; do
    for i in "${!builds[@]}"; do
      sweep "$i" "$variant" first "$run"
      if [[ ,$loads, == *,later,* ]]; then sweep "$i" "$variant" later "$run"; fi
    done
  done
done
echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"

python3 - "$results" "$games" "$variants" "$loads" "${builds[@]}" <<'EOF'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
games, variants, loads = (sys.argv[n].split(",") for n in (2, 3, 4))
builds = sys.argv[5:]
print("seconds from the tap to the first at-rest line: median (min-max)")
heads = ["%s %s" % (load, variant) for load in loads for variant in variants]
for i, build in enumerate(builds):
    print("build %d: %s" % (i, build))
    print("  %-20s %s" % ("game", "".join("%-24s" % h for h in heads)))
    for game in games:
        cells = []
        for load in loads:
            for variant in variants:
                mine = [r[4] for r in rows if r[0] == game and r[1] == variant and r[2] == load and int(r[3]) == i]
                values = [float(v) for v in mine if v != "nan"]
                text = "%.2f (%.2f-%.2f)" % (statistics.median(values), min(values), max(values)) if values else "-"
                missing = len(mine) - len(values)
                cells.append(text + (" %d missing" % missing if missing else ""))
        print("  %-20s %s" % (game, "".join("%-24s" % c for c in cells)))
EOF
exit $failed
