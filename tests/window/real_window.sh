#!/usr/bin/env bash
# real_window.sh GAME PLAYTEST, on an X display of its own
# Plays the real program by mouse in a resized window, ends it in each way that must save, and comes back;
# loses a battle and keeps its coins; and starts on damaged content without writing the save.
# The playtest tool only prepares the save, says where the controls are and reads the save afterwards.
set -eu
game=$1 playtest=$2

# Much wider than the picture, which is then a third of the virtual screen, between two bars.
readonly width=900 height=640 bar=270 patience=120

home=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache LANGUAGE=en
unset XDG_RUNTIME_DIR WAYLAND_DISPLAY SDL_VIDEODRIVER
# A machine without a sound device, whatever this one has.
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null
cd "$home"

fail() {
  tail -n 40 log errors
  echo "FAILED: $*"
  exit 1
}

# headless SAVE-FOLDER LINE...
headless() {
  local folder=$1
  shift
  printf '%s\n' "until hidden LoadingUI" "$@" |
    "$playtest" --save-dir "$folder" --set isShowGuide=false --clock "$(date -u +%FT%TZ)" -
}

# expect_saved "MEMBER JSON"...
expect_saved() {
  rm -rf copy
  cp -r data/tolvane copy
  headless copy "${@/#/expect record }" >/dev/null || fail "the save does not hold: $*"
}

# until_logged TEXT [COUNT]
until_logged() {
  local deadline=$((SECONDS + patience))
  until (($(grep -cF "$1" log) >= ${2:-1})); do
    kill -0 "$pid" && ((SECONDS < deadline)) || fail "the game never logged \"$1\""
    sleep 0.1
  done
}

# To the window's pixel over a point of the virtual screen, or over the middle of a control.
move() { xdotool mousemove --window "$window" $((bar + $1 / 3)) $((height - $2 / 3)); }
move_to() {
  local x y w h
  IFS=, read -r x y w h < <(grep -oP "/$1\",\"rect\":\[\K[^]]*" layout | sed 's/\.[0-9]*//g') || fail "no control $1"
  move $((x + w / 2)) $((y + h / 2))
}
click() { move_to "$1" && xdotool click 1; }

# The game gives each press and each release a frame of its own. So clicks on a bar, where there is nothing,
# hold back the next input for half a second of play or more, however slow the machine is.
settle() { xdotool mousemove --window "$window" 10 10 click --repeat 15 --delay 1 1; }

launch() {
  : >log
  # A shell's background jobs would ignore SIGINT.
  env --default-signal "$game" >log 2>errors &
  pid=$!
  until_logged "init_time_4"
}

start() {
  launch
  window=$(xdotool search --name '^Tolvane$')
  xdotool windowmove "$window" 0 0 windowsize --sync "$window" $width $height windowfocus --sync "$window"
  settle && settle && settle
}

# The battle's start shows that all input before it has been taken.
leave_settings_and_fight() {
  click SetPanel/Panel/details/Close
  settle
  move 540 700
  xdotool click 1
  until_logged "StartLevel"
}

saves() { grep -cF "save archive" log || true; }

# Starts the game and loses level 1 with a thumb held still in the middle, where the first walkers come up into
# the crosshair, and sets lost_coins to the coins that its page reports.
lose_a_battle() {
  start
  move 540 700
  xdotool click 1
  until_logged "StartLevel"
  xdotool mousedown 1 sleep 6 mouseup 1
  until_logged "FailLevel"
  lost_coins=$(grep -oP 'level_fail_rewardGlod str: [0-9]+_\K[0-9]+' log) || fail "the result was not reported"
  ((lost_coins > 0)) || fail "the held thumb killed nothing"
}

end_with() {
  local before=$(saves) status=0
  kill "-$1" "$pid"
  wait "$pid" || status=$?
  pid=
  ((status == 0 && $(saves) > before)) || fail "SIG$1 did not end it with a save"
  ! grep -q '^error' log && [[ ! -s errors ]] || fail "the game complained"
}

# expect_refusal VARIABLE=VALUE TEXT
expect_refusal() {
  if env "$1" timeout $patience "$game" >log 2>errors; then fail "it ran with $1"; fi
  [[ $(cat log errors | wc -l) == 1 ]] && grep -qF "$2" errors || fail "not one clear line with $1"
}

expect_refusal DISPLAY= "there is no display"
# Only Mesa answers on this display, and it is given no drivers.
expect_refusal LIBGL_DRIVERS_PATH=/nowhere "OpenGL ES 3.0 is not available"

headless data/tolvane "print ui" "tap SetBtn" "wait 1" "print ui" | grep '^{' >layout

# A click and a drag land on their controls, and the end of the process saves them.
start
grep -qF "no sound device" log || fail "it found a sound device"
click SetBtn
settle
click MusicBtn
move_to Sensitivity/Slider
xdotool mousedown 1 mousemove_relative 20 0 mousemove_relative 300 0 mouseup 1
leave_settings_and_fight
end_with TERM
expect_saved "isAudioOn false" "sensitivity 0.1"

# Losing the focus saves too. The game goes on afterwards, and the same switch now goes the other way.
start
before=$(saves)
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
until_logged "save archive" $((before + 1))
xdotool windowfocus --sync "$window"
click SetBtn
settle
click MusicBtn
leave_settings_and_fight
end_with HUP
expect_saved "isAudioOn true" "sensitivity 0.1"

# The focus leaves with the button held, and the button is let go outside the window. The first click
# brings the player back and acts all the same.
start
before=$(saves)
xdotool mousemove --window "$window" 10 10 mousedown 1
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
until_logged "save archive" $((before + 1))
xdotool mousemove $((width + 100)) $((height + 100)) mouseup 1
click SetBtn
settle
click MusicBtn
leave_settings_and_fight
end_with TERM
expect_saved "isAudioOn false"

launch
end_with INT

# A lost battle's coins, as its page shows them, are kept by a loss of the focus and then a kill.
lose_a_battle
coins=$lost_coins
before=$(saves)
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
until_logged "save archive" $((before + 1))
kill -KILL "$pid"
wait "$pid" || true
pid=
expect_saved "level 1" "goldCoin $coins"

# So are they when the game is killed on the page with the window in focus, as a crash would end it.
lose_a_battle
more=$lost_coins
# The page saves as it opens, after it has reported the battle.
deadline=$((SECONDS + patience))
until sed -n '/FailLevel/,$p' log | grep -qF "save archive"; do
  kill -0 "$pid" && ((SECONDS < deadline)) || fail "the result was not saved as it opened"
  sleep 0.1
done
kill -KILL "$pid"
wait "$pid" || true
pid=
expect_saved "level 1" "goldCoin $((coins + more))"

# A start on damaged content stops on the loading screen, and leaves the save as it was, byte for byte, also
# one that the damaged tables would have to mend. A column is missing from the levels.
mkdir -p damaged/content
cp "$game" damaged/
cp -rL "$(dirname "$game")/content/." damaged/content/
awk 'BEGIN { FS = OFS = "\t" } !/^#/ { for (i = 5; i < NF; i++) $i = $(i + 1); NF-- } 1' \
  "$(dirname "$game")/content/Config/LevelConfig.txt" >damaged/content/Config/LevelConfig.txt
export XDG_DATA_HOME=$home/beyond
printf '%s\n' "until hidden LoadingUI" "focus off" |
  "$playtest" --save-dir beyond/tolvane --set isShowGuide=false --record '{"level":3}' - >/dev/null
cp beyond/tolvane/preferences good
: >log
env --default-signal damaged/tolvane >log 2>errors &
pid=$!
until_logged "the content is damaged, so the start stops here"
grep -qF "Config/LevelConfig.txt:4: the column MonsterWaveIDs is missing" log || fail "the mistake is not named"
window=$(xdotool search --sync --name '^Tolvane$')
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
xdotool windowfocus --sync "$window"
settle
status=0
kill -TERM "$pid"
wait "$pid" || status=$?
pid=
((status == 0)) || fail "it did not end well on damaged content"
cmp beyond/tolvane/preferences good || fail "the save was written on damaged content"
