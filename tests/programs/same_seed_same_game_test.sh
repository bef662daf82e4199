#!/usr/bin/env bash
# The same seed and script give the same game, bit for bit: every object's pose, every described field, the
# statics and the save, in two processes; another seed gives another game.
set -u
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# A player who takes the gift, fights through each mission for a while and buys a level, with the whole state
# written down every few seconds.
cat >play.lua <<'LUA'
local bot = require("bot")
local check = require("check")
local out = assert(io.open("state.txt", "w"))
local function note(what) out:write("== ", what, "\n", state()) end

local function watch(class, handler)
    check.equal(tap(class, handler), true, handler)
    wait(0.2)
    check.equal(advert(), "rewarded", handler)
    finish_advert(true)
    wait(0.2)
end

wait(0)
check.eventually(2, function() return advert() == "app-open" end, "the app-open advert")
finish_advert(true)
check.eventually(7, function() return scene() == "Mainmenu" end, "the menu")
watch("GiftButton", "tap")
check.equal(tap("Reward_Level1", "Show_UI_AD"), true, "the level's video")
watch("Reward_Level1", "ShowRewardVideo")
check.equal(stored("LastButtonOpen") ~= 0, true, "the time of the video")
note("the gift and a video")
for _, level in ipairs({ "Downtown", "Depot", "Stadium", "Range" }) do
    load_scene(level)
    wait(1)
    for part = 1, 4 do
        bot.play(2.5, function() return bot.ending() ~= nil end,
            function(clock) hold("Move", math.sin(clock), 1) end)
        note(level .. " " .. part)
    end
end
load_scene("Mainmenu")
wait(0.5)
tap("Unlockables_Level", "Level1_3")
wait(0.5)
note("the menu")
out:close()
LUA

# compare <what> <file> <other file>
same() {
    cmp -s "$2" "$3" && return
    echo "FAILED: $1 differ:"
    diff "$2" "$3" | head -20
    failures=$((failures + 1))
}

run() {
    rm -f save.db* state.txt
    "$bin/holdout-playtest" "$@" --save save.db >/dev/null || { echo "FAILED: $* did not run"; exit 1; }
}

run play.lua --seed 3 && mv state.txt first.txt
run play.lua --seed 3 && mv state.txt second.txt
same "two games of seed 3" first.txt second.txt
run play.lua --seed 4 && mv state.txt other.txt
cmp -s first.txt other.txt && { echo "FAILED: seeds 3 and 4 gave the same game"; failures=$((failures + 1)); }

# The monkey's moves and the state at each of its walks home.
monkey=$here/playtest/scripts/abuse/monkey.lua
for round in 1 2; do
    HOLDOUT_MONKEY_MINUTES=2 HOLDOUT_MONKEY_SEED=5 HOLDOUT_MONKEY_STATE=monkey$round.txt \
        "$bin/holdout-playtest" "$monkey" --seed 5 --save monkey$round.db >/dev/null ||
        { echo "FAILED: the monkey"; exit 1; }
done
same "two monkeys of seed 5" monkey1.txt monkey2.txt

exit "$failures"
