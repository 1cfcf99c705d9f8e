#!/bin/sh
# The programs as a player meets them on a desktop: a virtual display with a
# window manager, keys and clicks typed with xdotool, windows dumped with xwd.
#   - a game started with a click on "New game" begins level and still;
#   - the gun does not move across a switch to full screen and back;
#   - the pause shows in the window title;
#   - a broken level file: the menu's banner gives the game's own reason;
#   - continuing a game and quitting at once enters nothing in the scores;
#   - Esc declines the name entry; Enter enters a UTF-8 name;
#   - results out of range are refused with a line naming file and line;
#   - with recording on, a game writes a replay into the user's data folder,
#     and "Watch replay" plays it in the window without any input, leaving
#     the game to continue as it was.
# With TIDEWALL_SHOTS set to a folder, PNG screenshots of each step go there.
# Usage: desktop_test.sh LAUNCHER FRONTEND DATA_DIR XWD_PROBE [--no-window-manager]
# (the second form plays the same on a bare display, as some desktops are).
# Exit 77 when Xvfb, openbox, xdotool or xwd is not installed.
set -u
launcher=$1 frontend=$2 probe=$4
data=$(cd "$3" && pwd) || exit 2
manager=openbox
[ "${5:-}" = --no-window-manager ] && manager=
for tool in Xvfb openbox xdotool xwd xprop; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

dir=$(mktemp -d)
xvfb= wm= lpid= started=
cleanup() {
    for p in $lpid $started $wm $xvfb; do kill "$p" 2>/dev/null; done
    rm -rf "$dir"
}
trap 'started=$(cat "$dir/children" 2>/dev/null); cleanup' EXIT
trap 'exit 1' INT TERM HUP PIPE
fail() { echo "FAIL: $*"; for f in "$dir"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }
shot() {  # shot NAME WINDOW|root
    if [ "$2" = root ]; then xwd -root -silent > "$dir/$1.xwd"; else xwd -id "$2" -silent > "$dir/$1.xwd"; fi ||
        fail "cannot dump window $2"
    [ -n "${TIDEWALL_SHOTS:-}" ] && mkdir -p "$TIDEWALL_SHOTS" && "$probe" png "$dir/$1.xwd" "$TIDEWALL_SHOTS/$1.png"
    return 0
}
# waits up to 60 s (a loaded machine starts programs slowly) for a child of the launcher named $1; prints its pid
child() {
    i=0
    while [ $i -lt 600 ]; do
        p=$(pgrep -x -P "$lpid" "$1" | head -1)
        [ -n "$p" ] && { echo "$p" >> "$dir/children"; echo "$p"; return 0; }
        i=$((i + 1)); sleep 0.1
    done
    return 1
}
# waits for the (single) window of process $1; prints its id
window_of() {
    i=0
    while [ $i -lt 600 ]; do
        w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        i=$((i + 1)); sleep 0.1
    done
    return 1
}
# clicks the picture pixel (x, y) of window $1 shown at its whole scale
click_picture() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    s=$((WIDTH / 640)); [ $((HEIGHT / 480)) -lt $s ] && s=$((HEIGHT / 480))
    xdotool mousemove --window "$1" $(((WIDTH - 640 * s) / 2 + $2 * s + s / 2)) $(((HEIGHT - 480 * s) / 2 + $3 * s + s / 2))
    sleep 0.3
    xdotool click 1
}
waitgone() { i=0; while kill -0 "$1" 2>/dev/null && [ $i -lt 600 ]; do i=$((i + 1)); sleep 0.1; done; ! kill -0 "$1" 2>/dev/null; }

# The programs in a folder of their own, the data linked in, so that the
# files they exchange stay in the test's folder.
cp "$launcher" "$dir/launcher"
cp "$frontend" "$dir/frontend"
mkdir "$dir/tidewall"
for f in "$data"/*; do
    case $(basename "$f") in Tidewall[IOEMS]*) ;; *) ln -s "$f" "$dir/tidewall/" ;; esac
done

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3> "$dir/display" 2> "$dir/xvfb.err" &
xvfb=$!
i=0; while [ ! -s "$dir/display" ] && [ $i -lt 100 ]; do i=$((i + 1)); sleep 0.1; done
[ -s "$dir/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$dir/display")"
if [ -n "$manager" ]; then
    $manager > "$dir/$manager.err" 2>&1 &
    wm=$!
    sleep 1
fi

start_launcher() {
    (cd "$dir" && exec ./launcher) 2> "$dir/launcher$1.err" &
    lpid=$!
    echo $lpid >> "$dir/children"
}
menu_window() {
    m=$(child frontend) || fail "the menu did not start"
    mw=$(window_of "$m") || fail "the menu has no window"
    sleep 0.5
}

# ---- A game started with a click begins level and still ---------------------
start_launcher 1
menu_window
xdotool key space  # ends the title sequence
sleep 0.5
click_picture "$mw" 320 193  # "New game", far above the middle of the picture
g=$(child tidewall16) || fail "the game did not start"
gw=$(window_of "$g") || fail "the game has no window"
sleep 2.5
shot game-start "$gw"
sleep 1
shot game-later "$gw"
"$probe" same "$dir/game-start.xwd" "$dir/game-later.xwd" || fail "the gun turned after a start by click"
"$probe" level "$dir/game-start.xwd" || fail "a game started by click does not begin level"

# ---- Full screen and back: the gun stays ------------------------------------
xdotool key F11
sleep 2
shot game-fullscreen root
xdotool key F11
sleep 2
shot game-windowed-again "$gw"
"$probe" same "$dir/game-start.xwd" "$dir/game-windowed-again.xwd" || fail "the gun moved across full screen and back"

# ---- The pause is in the title ------------------------------------------------
xdotool key p
sleep 0.5
xprop -id "$gw" WM_NAME | grep -q '"Tidewall - paused"' || fail "paused, the title does not say so"
xdotool key p
sleep 0.5
xprop -id "$gw" WM_NAME | grep -q '"Tidewall"' || fail "running again, the title still says paused"

# ---- A broken level file: the banner gives the reason -----------------------
xdotool key Escape
waitgone "$g" || fail "Esc did not end the game"
menu_window
shot menu-after-quit "$mw"
xdotool key Return  # leave the result; Continue at level 1 is selected
sleep 0.5
rm "$dir/tidewall/Level_01"
sed '$d' "$data/Level_01" > "$dir/tidewall/Level_01"  # without its "End"
xdotool key Return
g=$(child tidewall16) || fail "the game did not start"
waitgone "$g" || fail "a game with a broken level file did not stop"
reason=$(cat "$dir/tidewall/TidewallError" 2>/dev/null)
case $reason in
    Level_01:*"the file ends without \"End\""*) ;;
    *) fail "the game left no reason for the menu (\"$reason\")" ;;
esac
menu_window
shot menu-banner-broken-level "$mw"
rm "$dir/tidewall/Level_01"
ln -s "$data/Level_01" "$dir/tidewall/Level_01"
xdotool key Escape  # the menu quits, and the launcher with it
waitgone "$lpid" || fail "the launcher did not end with the menu"

# ---- Continue and quit at once: no second entry ------------------------------
printf '1\n0\n0\n0\n0\n' > "$dir/tidewall/TidewallIn"
sleep 0.05
printf '0\n3\n500\n300\n' > "$dir/tidewall/TidewallOut"  # lost on level 3, begun with 300
start_launcher 2
menu_window
xdotool key space
sleep 0.5
xdotool key Down Return  # "Continue at level 3, 3000 points"
g=$(child tidewall16) || fail "the continued game did not start"
window_of "$g" > /dev/null || fail "the continued game has no window"
sleep 2
xdotool key Escape
waitgone "$g" || fail "Esc did not end the continued game"
menu_window
shot result-continued-no-points "$mw"
[ "$(tr -d '\r' < "$dir/tidewall/TidewallOut" | tr '\n' ' ')" = "1 3 300 300 " ] ||
    fail "the continued game wrote other results: $(cat "$dir/tidewall/TidewallOut")"
xdotool key Return Escape
waitgone "$lpid" || fail "the launcher did not end with the menu"
[ -e "$dir/tidewall/TidewallScores" ] && fail "a continued game that added nothing entered the scores"

# ---- The name entry: Esc declines, Enter enters a UTF-8 name ----------------
# The last name entered is offered again; it is written in UTF-8 here, as
# typing letters outside the keyboard's map is not reliable with xdotool.
printf 'name Zo\303\253\n' > "$dir/tidewall/TidewallMenu"
for way in Escape Return; do
    printf '1\n0\n0\n0\n0\n' > "$dir/tidewall/TidewallIn"
    sleep 0.05
    printf '0\n2\n80\n40\n' > "$dir/tidewall/TidewallOut"
    (cd "$dir" && exec ./frontend) 2> "$dir/frontend-$way.err" &
    f=$!
    echo $f >> "$dir/children"
    fw=$(window_of "$f") || fail "the menu has no window"
    sleep 0.5
    sleep 0.3
    shot "name-entry-before-$way" "$fw"
    xdotool key "$way"
    sleep 0.5
    xdotool key Escape Escape
    waitgone "$f" || fail "the menu did not quit"
done
printf '80 2 Zo\303\253\n' | cmp -s - "$dir/tidewall/TidewallScores" ||
    fail "the table holds \"$(cat "$dir/tidewall/TidewallScores" 2>/dev/null)\", not one entry for Zoë (Esc must enter nothing)"

# ---- Results out of range are refused ----------------------------------------
printf '1\n-3\n500\n-20\n' > "$dir/tidewall/TidewallOut"
(cd "$dir" && exec ./frontend) 2> "$dir/frontend-refused.err" &
f=$!
echo $f >> "$dir/children"
fw=$(window_of "$f") || fail "the menu has no window"
sleep 0.5
shot menu-refused-results "$fw"
xdotool key Escape
waitgone "$f" || fail "the menu did not quit"
grep -q "tidewall/TidewallOut:2: the level is -3, out of range" "$dir/frontend-refused.err" ||
    fail "the menu did not refuse a level of -3 on its error output"

# ---- Recording on: a game leaves a replay, and Watch replay plays it ---------
export XDG_DATA_HOME="$dir/data"
replays=$dir/data/tidewall/replays
printf 'recordGames 1\n' > "$dir/tidewall/TidewallMenu"
rm -f "$dir/tidewall/TidewallIn" "$dir/tidewall/TidewallOut" "$dir/tidewall/TidewallError"
start_launcher 3
menu_window
xdotool key space
sleep 0.5
xdotool key Return  # New game
g=$(child tidewall16) || fail "the recorded game did not start"
window_of "$g" > /dev/null || fail "the recorded game has no window"
sleep 2
xdotool key Escape
waitgone "$g" || fail "Esc did not end the recorded game"
ls "$replays"/*-level-1.twr > /dev/null 2>&1 || fail "the game left no replay in $replays"
cp "$dir/tidewall/TidewallOut" "$dir/results-before-watching"
menu_window
xdotool key Escape  # leave the result: Continue is selected
sleep 0.5
xdotool key Down Down Down Return  # past Options and Best scores to "Watch replay"
g=$(child tidewall16) || fail "the replay did not start"
gw=$(window_of "$g") || fail "the replay has no window"
xprop -id "$gw" WM_NAME | grep -q '"Tidewall - replay' || fail "the replay's window does not say so"
waitgone "$g" || fail "the replay did not end by itself"
menu_window
shot menu-after-replay "$mw"
[ -e "$dir/tidewall/TidewallError" ] && fail "the replay left an error: $(cat "$dir/tidewall/TidewallError")"
cmp -s "$dir/tidewall/TidewallOut" "$dir/results-before-watching" || fail "watching the replay changed the results"
xdotool key Escape
waitgone "$lpid" || fail "the launcher did not end with the menu"
grep -qx 'watching 0' "$dir/tidewall/TidewallMenu" || fail "the menu still thinks a replay is being watched"

echo "desktop: ok"
exit 0
