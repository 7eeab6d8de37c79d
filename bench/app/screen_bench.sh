# Pieces the screen benchmarks share (screens_idle.sh, game_load.sh): sourced
# by them, not run. They drive the main program on generated sample content
# under one Xvfb (1920x1080, Mesa's software renderer) by mouse clicks
# (xdotool) at the sample content's button places, and wait for the
# program's own output lines.
#
#   bench_start NAME   a work folder $work (/tmp/tesmira-NAME-XXXXXX), one
#                      Xvfb on $DISPLAY and the program's environment; the
#                      folder, the Xvfb and every pid in bench_pids are
#                      removed or ended when the script exits
#   prepare BUILD DIR  the build's sample content in DIR/animating/data (the
#                      stock menu) and DIR/rest/data (the menu's robot taken
#                      out)
#   seed_work_folder BUILD DIR
#                      the working folder of a run in DIR (its data folder
#                      copied in): DIR/programdata, seeded as ./run seeds it
#                      (the pictures of the puzzles, the robot game's maps),
#                      or left empty when empty_work_folder is 1 (the
#                      benches' --empty-work-folder); with teacher_folder 1
#                      filled as a teacher's (fill_work_folder)

command -v xdotool >/dev/null || { echo "xdotool is needed to reach the screens" >&2; exit 2; }

# The games on the shared game screen, by effect type.
shared_screen_games=coloring,construction_set,puzzles,amusing_shapes,buttons,right_place_game,football_game,frogs,goodies_game,seasons_game,guess_sound,live_piano_game,funny_balloons_game,germs_game,fish,paint

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=
xvfb_pid=
# Processes the script started that must not outlive it (ended by pid).
bench_pids=()

bench_cleanup() {
  local pid
  for pid in "${bench_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$work" ] && rm -rf "$work"
  return 0
}

bench_start() {
  # One Xvfb for all runs, on a display number Xvfb picks itself, so that
  # benches started at the same moment never share a screen (a tap would
  # reach the other's window).
  . "$root/scripts/xvfb-env"
  tesmira_start_xvfb 1920x1080 >/dev/null || exit 1
  xvfb_pid=$TESMIRA_XVFB_PID
  work=$(mktemp -d "/tmp/tesmira-$1-XXXXXX")
  trap bench_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  export LIBGL_ALWAYS_SOFTWARE=1 TESMIRA_DIALOG_ANSWER=no
  # A lock folder of its own: other runs of the program on the machine do not
  # count as a running instance.
  export TESMIRA_LOCK_DIR="$work"
}

# Content: generated once per build (the generator belongs to the build), in
# two variants; each run copies it afresh so every run loads cold the same way.
prepare() {
  local build=$1 dir=$2
  mkdir -p "$dir/animating" "$dir/rest"
  "$build/bin/make-sample-content" "$dir/animating/data" >/dev/null
  cp -r "$dir/animating/data" "$dir/rest/data"
  sed -i '/mainMenuZR\/layers\/bolvik.xml/d' "$dir/rest/data/mainMenuZR/game.xml"
}

# The program's working folder ("Quarn Games/Tesmira" in its programdata
# folder, TESMIRA_PROGRAMDATA) as a new user has it: the files the games need
# there, copied from the run's data folder.
empty_work_folder=${empty_work_folder:-0}
seed_work_folder() {
  local build=$1 dir=$2
  mkdir -p "$dir/programdata"
  [ "$empty_work_folder" = 1 ] && return 0
  "$build/bin/make-sample-content" --seed-work-folder "$dir/data" "$dir/programdata/Quarn Games/Tesmira"
  [ "$teacher_folder" = 1 ] && fill_work_folder "$dir/programdata/Quarn Games/Tesmira"
  return 0
}

# A teacher's working folder: the seeded pictures of the puzzles (with their
# thumbnails) copied under other names up to 30, the robot game's maps up to 20.
teacher_folder=${teacher_folder:-0}
fill_work_folder() {
  local work=$1 folder want i n
  local -a seeded
  for folder in Puzzles/images Puzzles/images_thumbnail Robby/maps; do
    [ -d "$work/$folder" ] || continue
    mapfile -t seeded < <(ls "$work/$folder")
    [ ${#seeded[@]} -gt 0 ] || continue
    want=30
    [ "$folder" = Robby/maps ] && want=20
    n=${#seeded[@]}
    for ((i = 0; n < want; i++, n++)); do
      cp -p "$work/$folder/${seeded[i % ${#seeded[@]}]}" "$work/$folder/copy$i-${seeded[i % ${#seeded[@]}]}"
    done
  done
}

# Waits until the run's output holds at least COUNT lines matching PATTERN
# (grep -E), at most SECONDS (180 by default); false when they never came.
wait_line() {
  local log=$1 pattern=$2 count=${3:-1} deadline=$((SECONDS + ${4:-180})) seen
  while [ "$SECONDS" -lt "$deadline" ]; do
    seen=$(grep -cE "$pattern" "$log" 2>/dev/null || true)
    [ "${seen:-0}" -ge "$count" ] && return 0
    sleep 0.1
  done
  [ -n "${4:-}" ] || echo "never saw '$pattern' x$count in $log" >&2
  return 1
}
# A mouse click at a point of the 1920x1080 screen; clicked_at holds the
# moment xdotool had sent the release (seconds since the epoch).
clicked_at=
click() {
  xdotool mousemove "$1" "$2" click 1
  clicked_at=$EPOCHREALTIME
  sleep 0.3
}

# A swipe to the left along the menu's bottom edge, and the wait for the
# second page to come to rest.
swipe_to_second_page() {
  local log=$1 rests
  rests=$(grep -c 'menu: page 1 at rest' "$log" || true)
  xdotool mousemove 1300 1050 mousedown 1
  for step in 1200 1100 1000 900 800 700 600 500 400 300; do xdotool mousemove $step 1050; sleep 0.03; done
  xdotool mouseup 1
  wait_line "$log" 'menu: page 1 at rest' $((rests + 1))
}

# Opens the game TYPE from the main menu (shown and taking input) and waits
# for its COUNT-th "Effect started" line: a click on its button (its place
# and size from the content: the button's object file and the header of its
# picture), after a swipe to the second page when it lies there. A tap the
# menu did not take (its buttons still growing in on a slow machine) is made
# again after 15 s.
open_game() {
  local type=$1 log=$2 count=$3 page x y
  sleep 1
  read -r page x y < <(page_button "$(dirname "$log")/data" "$type")
  # The page the menu rests on (it comes back on the page it was left on).
  local shown
  shown=$(grep -oE 'menu: page [0-9]+ at rest' "$log" | tail -n 1 | awk '{print $3}')
  if [ "$page" = 1 ] && [ "${shown:-0}" != 1 ]; then swipe_to_second_page "$log"; fi
  click "$x" "$y"
  wait_line "$log" "Effect started: $type" "$count" 15 && return 0
  echo "the tap on $type was not taken; tapping again" >&2
  click "$x" "$y"
  wait_line "$log" "Effect started: $type" "$count"
}

# A game's own at-rest line ("[notice] <Game>: <state> at rest"); the main
# menu's ("[notice] menu: page N at rest") is not one.
game_rest='^\[notice\] ([A-Z][A-Za-z_]*): .* at rest$'
# The last such line of a run's output as "<Game>: <state>", or "-": the
# state the screen rested in while it was measured (a board game passes its
# start menu on the way to a game).
last_game_rest() {
  local line
  line=$(grep -E "$game_rest" "$1" 2>/dev/null | tail -n 1 || true)
  line=${line#\[notice\] }
  line=${line% at rest}
  echo "${line:--}"
}

# A game's button: "PAGE X Y", the menu page that holds it (0 or 1) and its
# centre on the screen while that page shows.
page_button() {
  python3 - "$1" "$2" <<'EOF'
import re, struct, sys
data = sys.argv[1]
xml = open(data + "/mainMenuZR/objects/buttons/button_game_" + sys.argv[2] + ".xml").read()
x = float(re.search(r'<currentPos[^>]*\bx="([-0-9.]+)"', xml).group(1))
y = float(re.search(r'<currentPos[^>]*\by="([-0-9.]+)"', xml).group(1))
picture = re.search(r"<fileName>([^<]+)</fileName>", xml).group(1)
w, h = struct.unpack(">II", open(data + "/" + picture, "rb").read()[16:24])
page = 1 if x >= 1920 else 0
print(page, int(x - 1920 * page + w / 2), int(y + h / 2))
EOF
}
