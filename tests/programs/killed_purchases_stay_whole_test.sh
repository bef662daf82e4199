#!/usr/bin/env bash
# A game killed at any moment while it buys keeps a save that opens, in which the coins spent are exactly the
# prices stored for the items bought: a purchase is kept whole or not at all.
#
# CI kills it 20 times. HOLDOUT_KILL_ROUNDS sets another number, and HOLDOUT_KILL_SEED the seed of the moments:
#   HOLDOUT_KILL_ROUNDS=200 bash tests/programs/killed_purchases_stay_whole_test.sh build/release/bin
set -u
bin=$(cd "$1" && pwd)
rounds=${HOLDOUT_KILL_ROUNDS:-20}
RANDOM=${HOLDOUT_KILL_SEED:-1}
coins=2000000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Every item that coins buy: its shop, the start of its coin unlocks' names, its price key and its ladder.
cat >items.lua <<'LUA'
local items = {}
local function add(shop, unlock, stem, ladder) items[#items + 1] = { shop = shop, unlock = unlock, stem = stem, ladder = ladder } end
for level = 1, 10 do add("Unlockables_Level", "Level" .. level .. "_", "Level" .. level, level + 2) end
for _, gun in ipairs({ { "Ump", "", 20 }, { "Sniper", "", 20 }, { "M4", "", 15 }, { "Granade", "_", 15 },
    { "Katana1", "_", 10 }, { "Katana2", "_", 15 }, { "Basball", "_", 10 }, { "Minigun", "_", 30 } }) do
    add("Unlockables_Gun", "Unlock_" .. gun[1] .. gun[2], gun[1], gun[3])
end
for hair = 2, 16 do add("Hair_Unlockables", "Hair" .. hair .. "_Unlock_", ("Hair%02d"):format(hair), 8) end
for outfit = 2, 13 do
    add("Clothes_Unlockables", "Clothes" .. outfit .. "_Unlock_", "Clothes" .. outfit, outfit == 13 and 15 or 10)
end
for eyes = 2, 7 do add("Eyes_Unlockables", "Eyes" .. eyes .. "_Unlock_", ("Eyes%02d"):format(eyes), 3) end
for helmet, ladder in ipairs({ 10, 15, 15, 20 }) do
    add("Helmet_Unlockables", "Helmet" .. helmet .. "_Unlock_", "Helmet" .. helmet, ladder)
end
for _, armor in ipairs({ { "Armorbody", 20 }, { "Glove", 15 }, { "Kneepads", 15 } }) do
    add("Armor_Unlockables", armor[1] .. "_Unlock_", armor[1], armor[2])
end
for _, piece in ipairs({ { 1, 1, 15 }, { 1, 2, 10 }, { 2, 1, 10 }, { 2, 2, 10 }, { 2, 3, 10 }, { 2, 4, 15 },
    { 3, 1, 10 }, { 4, 1, 15 }, { 4, 2, 15 }, { 5, 1, 15 }, { 5, 2, 15 }, { 6, 1, 15 } }) do
    local stem = ("Accessories%d_%d"):format(piece[1], piece[2])
    add(("Accessories%d_Unlockables"):format(piece[1]), stem .. "_Unlock_", stem, piece[3])
end
return items
LUA

echo "store('SavedCash', $coins)" >fill.lua

# Buys every item once, at a price of its ladder, in an order and a few to a frame as the seed says; then
# starts again from a full wallet and nothing bought, and so on until it is killed.
cat >buyer.lua <<LUA
local items = require("items")
math.randomseed(tonumber(os.getenv("BUYER_SEED")))
local function shuffle()
    for index = #items, 2, -1 do
        local other = math.random(index)
        items[index], items[other] = items[other], items[index]
    end
end
local function openMenu()
    load_scene("Mainmenu")
    wait(0.1)
    assert(scene() == "Mainmenu", "the menu did not load")
end
openMenu()
io.write("buying\\n")
io.stdout:flush()
for _ = 1, tonumber(os.getenv("BUYER_ROUNDS") or 1000) do
    shuffle()
    local next = 1
    while next <= #items do
        for _ = 1, math.random(3) do
            local item = items[next]
            if item then call(item.shop, item.unlock .. math.random(item.ladder)) end
            next = next + 1
        end
        wait(0)
    end
    for _, item in ipairs(items) do store(item.stem, 0) end
    store("SavedCash", $coins)
    restart()
    openMenu()
end
io.write("done\\n")
LUA

cat >reader.lua <<LUA
local items = require("items")
local spent, bought = 0, 0
for _, item in ipairs(items) do
    local price = stored(item.stem)
    assert(price % 1000 == 0 and price >= 0 and price <= item.ladder * 1000,
        ("%s holds %s, which is none of its prices"):format(item.stem, price))
    spent = spent + price
    if price > 0 then bought = bought + 1 end
end
local left = stored("SavedCash")
assert($coins - left == spent, ("%d coins are gone and the stored prices come to %d"):format($coins - left, spent))
print(bought)
LUA

failures=0
for ((round = 1; round <= rounds; round++)); do
    rm -f save.db save.db-*
    "$bin/holdout-playtest" fill.lua --save save.db || { echo "FAILED: the coins could not be stored"; exit 1; }

    # Most kills fall among the purchases; one in ten anywhere from the start.
    BUYER_SEED=$RANDOM "$bin/holdout-playtest" buyer.lua --save save.db >buyer.out 2>&1 &
    buyer=$!
    if ((RANDOM % 10 != 0)); then
        until grep -q buying buyer.out || ! kill -0 "$buyer" 2>/dev/null; do sleep 0.002; done
    fi
    sleep "0.$(printf '%03d' $((RANDOM % 300)))"
    kill -KILL "$buyer" 2>/dev/null
    wait "$buyer" 2>/dev/null
    status=$?
    if [ "$status" != 137 ]; then
        echo "FAILED: round $round: the buyer ended with status $status before it was killed: $(cat buyer.out)"
        failures=$((failures + 1))
        continue
    fi

    if ! bought=$("$bin/holdout-playtest" reader.lua --save save.db 2>&1); then
        echo "FAILED: round $round: $bought"
        failures=$((failures + 1))
    elif [ "$(sqlite3 save.db 'PRAGMA integrity_check')" != ok ]; then
        echo "FAILED: round $round: the save is damaged"
        failures=$((failures + 1))
    fi
    echo "round $round: killed with $bought items bought"
done
echo "$rounds kills, $failures failed"
exit "$failures"
