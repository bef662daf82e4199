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
