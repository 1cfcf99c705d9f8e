#!/bin/sh
# Runs the launcher program under a virtual display with stand-in children:
# it must start the menu with "intro", the 15-bit build for exit code 16, the
# 16-bit build for 1, the menu again after each game, and when it is told to
# stop while the menu runs, leave that menu running.
# Usage: launcher_program_test.sh <launcher>. Exit 77 when Xvfb is missing.
set -u
launcher=$1
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
menu_pid=
cleanup() {
    [ -n "$menu_pid" ] && kill "$menu_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "log:"; cat "$dir/log" 2>/dev/null; exit 1; }

# In a sanitizer build, SDL's D-Bus connection (screen saver inhibition)
# keeps memory to the end from a library it has unloaded by then, which
# LeakSanitizer cannot tell from a leak; the launcher's own code is checked
# for leaks by its unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

cp "$launcher" "$dir/launcher"
mkdir "$dir/tidewall"
cat > "$dir/frontend" <<'SCRIPT'
#!/bin/sh
here=$(cd "$(dirname "$0")" && pwd)
n=$(cat "$here/count" 2>/dev/null || echo 0)
n=$((n + 1))
echo $n > "$here/count"
echo "menu[$*] $(pwd)" >> "$here/log"
case $n in
1) exit 16 ;;
2) exit 1 ;;
esac
echo $PPID > "$here/launcher.pid"
echo $$ > "$here/menu.pid"
exec sleep 60
SCRIPT
for bits in 15 16; do
    printf '#!/bin/sh\necho "game%s $(pwd)" >> ../log\nexit 3\n' $bits > "$dir/tidewall/tidewall$bits"
done
chmod +x "$dir/frontend" "$dir/tidewall/tidewall15" "$dir/tidewall/tidewall16"

# Started from another folder: the launcher works from its own.
cd /
SDL_AUDIODRIVER=dummy xvfb-run -a "$dir/launcher" > "$dir/output" 2>&1 &
runner=$!

i=0
while [ ! -s "$dir/menu.pid" ]; do
    i=$((i + 1))
    [ $i -gt 600 ] && { kill $runner 2>/dev/null; fail "the third menu never started"; }
    sleep 0.1
done
sleep 0.2
menu_pid=$(cat "$dir/menu.pid")
launcher_pid=$(cat "$dir/launcher.pid")

# Told to stop (as closing its window does), the launcher shuts down.
kill -TERM "$launcher_pid"
wait $runner
status=$?
[ $status -eq 0 ] || { cat "$dir/output"; fail "launcher exit status $status, want 0"; }
kill -0 "$menu_pid" 2>/dev/null || fail "the running menu was ended with the launcher"

expected="menu[intro] $dir
game15 $dir/tidewall
menu[] $dir
game16 $dir/tidewall
menu[] $dir"
[ "$(cat "$dir/log")" = "$expected" ] || fail "children started in the wrong order or place"
echo "launcher program: ok"
exit 0
