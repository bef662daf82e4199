-- A player who presses anything: taps any button on show, with one finger or several, holds any action at any
-- value, puts fingers anywhere on the screen, ends adverts at any moment, moves the wall clock and changes
-- scenes by their own buttons and flow. Nothing crashes or logs an error, the wallet never goes below 0, and
-- every so often the way back to the menu's home page is walked to show that there is one.
--
-- CI plays a minute and a half. The long run plays as many minutes as HOLDOUT_MONKEY_MINUTES says, from the
-- seed in HOLDOUT_MONKEY_SEED:
--   HOLDOUT_MONKEY_MINUTES=30 HOLDOUT_MONKEY_SEED=7 build/sanitize/bin/holdout-playtest \
--       tests/playtest/scripts/abuse/monkey.lua --seed 7
local check = require("check")

local minutes = tonumber(os.getenv("HOLDOUT_MONKEY_MINUTES")) or 1.5
local seed = math.tointeger(tonumber(os.getenv("HOLDOUT_MONKEY_SEED"))) or 1
local homingEvery = 60  -- s of play between two walks back to the menu
local homingLimit = 30  -- s that a walk back may take
math.randomseed(seed)

local scenes = { "Intro", "Mainmenu", "Loading", "Downtown", "Depot", "Stadium", "Range" }
local actions = { "Move", "Look", "Fire", "Aim", "Run", "Jump", "Interact", "Reload", "Roll", "NextItem",
    "PreviousItem" }
local held = {}
local visited = {}
local played = 0     -- s of virtual time
local moves = 0

-- With HOLDOUT_MONKEY_STATE the moves, and the whole state at each check, go to that file.
local record = os.getenv("HOLDOUT_MONKEY_STATE") and assert(io.open(os.getenv("HOLDOUT_MONKEY_STATE"), "w"))

local function note(what)
    moves = moves + 1
    local line = ("%8.2f %-9s %s\n"):format(played, scene(), what)
    if os.getenv("HOLDOUT_MONKEY_TRACE") then io.write(line) end
    if record then record:write(line) end
end

-- A new start has no scene until its first frame.
local function see()
    local name = scene()
    if name then visited[name] = true end
end

-- Runs frame by frame, so that even a scene that lasts one frame is seen.
local function pass(seconds)
    for _ = 1, math.max(1, math.floor(seconds * 60 + 0.5)) do
        wait(0)
        played = played + 1 / 60
        see()
    end
end

local function checkWallet(what)
    local wallet = get("GobalCash", "TotalCash")
    check.equal(wallet >= 0 and stored("SavedCash") >= 0, true, ("%s: the wallet holds %d"):format(what, wallet))
end

local function checkState(what)
    if record then record:write("== ", what, "\n", state()) end
    check.no_errors(what)
    checkWallet(what)
end

local function namesOf(buttonList)
    local names = {}
    for index, button in ipairs(buttonList) do names[index] = tostring(button) end
    return table.concat(names, ", ")
end

local function tapAnyButton()
    local shown = buttons()
    if #shown == 0 then return end
    local button = shown[math.random(#shown)]
    note("tap " .. tostring(button))
    tap(button)
end

-- Two or three fingers at once, on any buttons on show.
local function tapSeveral()
    local shown = buttons()
    if #shown < 2 then return end
    local chosen = {}
    for index = 1, math.random(2, 3) do chosen[index] = shown[math.random(#shown)] end
    note("tap together " .. namesOf(chosen))
    tap_together(table.unpack(chosen))
end

-- Fingers anywhere on the screen, as on a phone: each goes down, wanders and is lifted again.
local width, height = 1280, 720
local fingers = {}

local function moveAnyFinger()
    local index = math.random(0, 2)
    local x, y = math.random(0, width), math.random(0, height)
    local phase = not fingers[index] and "down" or (math.random() < 0.5 and "move" or "up")
    note(("finger %d %s at %d %d"):format(index, phase, x, y))
    finger(index, phase, x, y)
    fingers[index] = phase ~= "up" or nil
end

local function holdAnyAction()
    local action = actions[math.random(#actions)]
    local x, y = 0, 0
    if math.random() < 0.7 then x, y = math.random() * 2 - 1, math.random() * 2 - 1 end
    if x * x + y * y > 1 then x, y = x / 2, y / 2 end
    note(("hold %s %.2f %.2f"):format(action, x, y))
    hold(action, x, y)
    held[action] = x ~= 0 or y ~= 0 or nil
end

local function releaseAll()
    for action in pairs(held) do hold(action, 0, 0) end
    held = {}
    for index = 0, 2 do
        if fingers[index] then finger(index, "up", width / 2, height / 2) end
    end
    fingers = {}
end

-- Ends a full-screen advert, watched or not, at whatever moment this is.
local function endAdvert()
    if not advert() then return end
    local watched = math.random() < 0.5
    note(("end %s advert, watched %s"):format(advert(), watched))
    finish_advert(watched)
end

-- Goes toward one scene as a player would: its button if one is on show, or a new start for the intro.
local function travel()
    local target = scenes[math.random(#scenes)]
    if target == "Intro" then
        note("start the game again")
        releaseAll()
        return restart()
    end
    note("travel to " .. target)
    tap("LinkScene", "MENU_ACTION_GotoPage", target)
end

-- In a level most moves are play, so that the way back on show is not always the next thing pressed.
local levels = { Downtown = true, Depot = true, Stadium = true, Range = true }

local function randomMove()
    local roll = math.random()
    if roll < 0.45 and levels[scene()] and math.random() < 0.8 then roll = 0.45 + roll * 2 / 3 end
    if roll < 0.4 then
        tapAnyButton()
    elseif roll < 0.45 then
        tapSeveral()
    elseif roll < 0.65 then
        holdAnyAction()
    elseif roll < 0.75 then
        moveAnyFinger()
    elseif roll < 0.85 then
        endAdvert()
    elseif roll < 0.9 then
        note("release everything")
        releaseAll()
    elseif roll < 0.93 then
        local seconds = math.random(0, 7200)
        note("move the clock by " .. seconds)
        advance_clock(seconds)
    elseif roll < 0.97 then
        travel()
    else
        pass(math.random() * 4)
    end
end

local function atHome()
    if scene() ~= "Mainmenu" then return false end
    local home = named("Home page")
    return home ~= nil and shown(home)
end

-- A shown button that leads back a page or turns an offer down, as every page and offer of the menu has.
local function tapBack()
    for _, ending in ipairs({ "/Back$", " not now$" }) do
        for _, button in ipairs(buttons()) do
            if tostring(button):find(ending) then return tap(button) end
        end
    end
    error("the menu shows no way back: " .. namesOf(buttons()))
end

-- Walks back to the menu's home page by the game's own ways: the levels' buttons and flow, the pages' back
-- buttons and the adverts' end.
local function walkHome(what)
    releaseAll()
    local started = played
    while not atHome() do
        if played - started > homingLimit then
            error(("%s: no way back to the menu's home from %s within %d s"):format(what, scene(), homingLimit))
        end
        if advert() then finish_advert(false) end
        if scene() == "Mainmenu" then
            tapBack()
        else
            tap("LinkScene", "MENU_ACTION_GotoPage", "Mainmenu")
        end
        pass(0.25)
    end
end

-- Enough coins to buy things, which is where a wallet could go wrong.
store("SavedCash", math.random(0, 60) * 1000)
pass(0)
local nextHoming = homingEvery
while played < minutes * 60 do
    randomMove()
    see()  -- a tap's last frame may have loaded a scene that leaves at its first
    checkWallet(("move %d"):format(moves))
    pass(math.random(0, 20) / 60)
    if played >= nextHoming then
        checkState(("after %.0f s"):format(played))
        walkHome(("after %.0f s"):format(played))
        checkState(("back in the menu after %.0f s"):format(played))
        nextHoming = played + homingEvery
    end
end
-- A scene that chance did not reach is visited by its own button, or by a new start for the intro.
for _, name in ipairs(scenes) do
    if not visited[name] then
        walkHome("before a visit to " .. name)
        note("visit " .. name)
        if name == "Intro" then
            restart()
        else
            check.equal(tap("LinkScene", "MENU_ACTION_GotoPage", name), true, "the menu's way to " .. name)
            see()
        end
        pass(2)
        check.equal(visited[name], true, name .. " visited")
    end
end
walkHome("at the end")
checkState("at the end")
if record then record:close() end

local keys = 0
for _ in pairs(save_contents()) do keys = keys + 1 end
print(("%d moves in %.0f s of play, seed %d; %d coins and %d keys in the save"):format(moves, played, seed,
    get("GobalCash", "TotalCash"), keys))
