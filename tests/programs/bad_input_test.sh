#!/usr/bin/env bash
# Bad input gets one clear line and a failing status, and costs the player nothing.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# refuses <text of the message> <command>...
refuses() {
    local expected=$1 output
    shift
    output=$("$@" 2>&1) && fail "$* succeeded"
    [[ $output == *"$expected"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

game=("$bin/holdout" --save save.db)
refuses --fly "${game[@]}" --fly
refuses "'big'" "${game[@]}" --size big
refuses "'-1'" "${game[@]}" --seed -1
refuses ftp://host "${game[@]}" --probe-url ftp://host
refuses Moon "${game[@]}" --scene Moon
refuses nowhere "${game[@]}" --scenes nowhere

# Without a display the game would run unseen.
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}"

echo "Dear diary," >diary.db
refuses diary.db "$bin/holdout" --save diary.db
[ "$(cat diary.db)" = "Dear diary," ] || fail "the refused file was changed"

# A probe address that is no page fails the check like a dead server, and holds up no frame.
mkfifo pipe
mkdir folder
cat >offline.lua <<'LUA'
wait(1)
local said = table.concat(logged(), "\n")
assert(said:find("Not_Internet"), said)
LUA
for page in /dev/zero /dev/urandom "$work/pipe" "$work/folder"; do
    timeout 60 "$bin/holdout-playtest" offline.lua --probe-url "file://$page" >/dev/null ||
        fail "the probe $page held up the game or passed"
done

# A scene file that is no regular file, or a build order that leads out of the folder, is refused by name.
cp -rL "$bin/../scenes" copied
rm copied/Intro.lua
ln -s /dev/zero copied/Intro.lua
refuses "Intro.lua is not a regular file" timeout 60 "${game[@]}" --scenes copied
rm copied/Intro.lua
mkfifo copied/Intro.lua
refuses "Intro.lua is not a regular file" timeout 60 "${game[@]}" --scenes copied
echo 'return { "Intro", "../../outside/escaped" }' >copied/build_order.lua
refuses "'../../outside/escaped' does not name a file" "${game[@]}" --scenes copied

# A save that is not the game's own is refused, left byte for byte as it was, and nothing is made beside it.
for device in /dev/full /dev/null; do
    had=$(ls "$device"-* 2>/dev/null)
    refuses "$device is not a regular file" "$bin/holdout" --save "$device"
    [ "$(ls "$device"-* 2>/dev/null)" = "$had" ] || fail "the refused $device got a companion"
done
for shape in "CREATE TABLE settings (key TEXT, value)" \
    "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value, note NOT NULL) WITHOUT ROWID" \
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TRIGGER wipe AFTER INSERT ON settings BEGIN DELETE FROM settings; END"; do
    rm -f shaped.db*
    sqlite3 shaped.db "$shape" >/dev/null
    cp shaped.db shaped.copy
    refuses shaped.db "$bin/holdout" --save shaped.db
    cmp -s shaped.db shaped.copy || fail "the refused shape was changed: $shape"
    [ "$(ls shaped.db*)" = shaped.db ] || fail "the refused shape got a companion: $shape"
done

# A killed game's journal, damaged in its middle, is refused with both files as they were.
cat >killed.lua <<'LUA'
for coins = 1000, 5000, 1000 do store("SavedCash", coins) wait(0) end
os.execute("kill -9 $PPID")
LUA
("$bin/holdout-playtest" killed.lua --save journaled.db >/dev/null 2>&1; true) 2>/dev/null
[ "$(stat -c %s journaled.db-wal)" -gt 8192 ] || fail "the killed game left no journal of several commits"
printf '\xff' | dd of=journaled.db-wal bs=1 seek=5000 conv=notrunc status=none
cp journaled.db journaled.copy
cp journaled.db-wal journaled.copy-wal
refuses "journaled.db-wal are damaged" "$bin/holdout" --save journaled.db
cmp -s journaled.db journaled.copy && cmp -s journaled.db-wal journaled.copy-wal ||
    fail "the save or its damaged journal was changed"

# A playtest holds the save while a second process tries it, and then goes on.
cat >holder.lua <<LUA
store("SavedCash", 1) wait(0)
local second = io.popen([['$bin/holdout' --save save.db 2>&1]])
assert(second:read("a"):find("in use"))
assert(not second:close())
store("SavedCash", 2)
LUA
"$bin/holdout-playtest" holder.lua --save save.db || fail "a second process was let in"
echo 'assert(stored("SavedCash") == 2)' >reader.lua
"$bin/holdout-playtest" reader.lua --save save.db || fail "the first process was harmed"

# The disk fills up while the game runs and is still full at exit.
cat >full.lua <<'LUA'
wait(0)
os.execute("prlimit --fsize=0 --pid $PPID")
store("SavedCash", 3) wait(0)
LUA
trap '' XFSZ
refuses "could not be stored" "$bin/holdout-playtest" full.lua --save save.db
"$bin/holdout-playtest" reader.lua --save save.db || fail "the full disk damaged the save"

exit "$failures"
