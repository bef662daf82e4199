-- Walking along the south wall: the item's prompt shows near it, "TO COVER" takes over under the cover wall
-- with the item still near, and once the player takes cover the item's prompt shows again.
local check = require("check")
local picture = require("picture")
local ground = require("combat_ground")

ground()
local prompt, label = named("Prompt"), named("Prompt Text")
set_position(named("Player"), 0, 0, -16)
wait(0.3)
check.equal(shown(prompt), false, "nothing to do out here")

hold("Move", -1, 0)
check.eventually(3, function() return shown(prompt) end, "the item's prompt shows near it")
check.equal(text(label), "[HOLD] TO PICK UP Ammunition", "with the item's name")
picture("prompt_pick_up")
check.eventually(3, function() return text(label) == "TO COVER" end, "the cover prompt takes over")
hold("Move", 0)
wait(0.3)
check.equal(text(label), "TO COVER", "even with the item near")

picture("prompt_cover")

hold("Interact", 1)
wait(0)
hold("Interact", 0)
wait(0.2)
check.equal(get("CoverController", "isCovering"), true, "Interact takes cover")
check.equal(text(label), "[HOLD] TO PICK UP Ammunition", "under cover the item's prompt shows again")

hold("Move", 1, 0)
check.eventually(4, function() return not shown(prompt) end, "the prompt goes away with the player")
hold("Move", 0)
check.equal(get("CoverController", "isCovering"), false, "walking out leaves cover")
check.no_errors("the prompts")
