#!/usr/bin/env bash
# A game killed without warning keeps every coin of the frames it finished.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >gift.lua <<'LUA'
local check = require("check")
wait(0)
check.eventually(2, function() return advert() == "app-open" end, "the app-open advert")
finish_advert(true)
check.eventually(7, function() return scene() == "Mainmenu" end, "the menu")
assert(tap("GiftButton", "tap"))
wait(0.2)
finish_advert(true)
wait(0)
assert(stored("SavedCash") == 1000)
os.execute("kill -9 $PPID")
LUA
"$bin/holdout-playtest" gift.lua --save save.db >/dev/null 2>&1
status=$?
[ "$status" = 137 ] || { echo "FAILED: the playtest was not killed (status $status)"; exit 1; }

echo 'wait(0.5) assert(get("GobalCash", "TotalCash") == 1000, "coins lost")' >reader.lua
"$bin/holdout-playtest" reader.lua --save save.db --scene Mainmenu || { echo "FAILED: the coins were lost"; exit 1; }
