#!/usr/bin/env bash
# The real window under a virtual display: a click on the hourly gift plays its video, a click on the video's
# close button after it has run pays the coins, and closing the game keeps them.
set -u
bin=$1
work=$(mktemp -d)
cd "$work"
game=0
display=0
cleanup() {
    [ "$game" = 0 ] || kill "$game" 2>/dev/null
    [ "$display" = 0 ] || kill "$display" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    sed 's/^/  game: /' game.log 2>/dev/null
    exit 1
}

# Where the buttons lie in a window of 1280x720, asked of the game itself.
cat >where.lua <<'LUA'
load_scene("Mainmenu") wait(0.5)
print(("gift %d %d"):format(screen_point(named("Gift"))))
tap("GiftButton", "tap") wait(0.2)
for _, button in ipairs(buttons()) do
    if name(button) == "Close" then print(("close %d %d"):format(screen_point(button))) end
end
LUA
read -r _ gift_x gift_y < <("$bin/holdout-playtest" where.lua | grep '^gift')
read -r _ close_x close_y < <("$bin/holdout-playtest" where.lua | grep '^close')
[ -n "${close_y:-}" ] || fail "the playtest found no gift or close button"

exec 3>display.txt
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
display=$!
exec 3>&-
for _ in $(seq 50); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || fail "no virtual display"
export DISPLAY=":$(cat display.txt)"

"$bin/holdout" --save save.db --scene Mainmenu --size 1280x720 >game.log 2>&1 &
game=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Holdout$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"

sleep 2
xdotool mousemove --window "$window" "$gift_x" "$gift_y" click 1
sleep 6.5
xdotool mousemove --window "$window" "$close_x" "$close_y" click 1
sleep 1
kill -TERM "$game"
wait "$game"
status=$?
game=0
[ "$status" = 0 ] || fail "the game ended with status $status"

echo 'assert(stored("SavedCash") == 1000, "the gift was not paid: " .. stored("SavedCash"))' >reader.lua
"$bin/holdout-playtest" reader.lua --save save.db || fail "the click did not reach the game"
