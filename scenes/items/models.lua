-- What the weapons look like. The origin is the middle of the fist on the grip; barrels run along z and
-- blades along y, so a model needs no offset under a character's "RightGrip".
--
--     model            the "MeshRenderer" entry
--     hold             how a character carries and aims it
--     muzzle           where shots leave, or the tip of a blade
--     center, length   of the whole weapon, for showing it on its own
local blades = require("items.models.blades")
local guns = require("items.models.guns")

local models = {}

local function add(name, shape, hold, muzzle, center, length)
    models[name] = {
        model = { "MeshRenderer", model = shape },
        hold = hold, muzzle = muzzle, center = center, length = length,
    }
end

add("pistol", guns.pistol, "Pistol", { 0, 0.08, 0.21 }, { 0, 0.02, 0.07 }, 0.28)
add("ump", guns.ump, "Rifle", { 0, 0.085, 0.42 }, { 0, 0, 0.08 }, 0.68)
add("m4", guns.m4, "Rifle", { 0, 0.085, 0.62 }, { 0, 0.03, 0.17 }, 0.9)
add("shotgun", guns.shotgun, "Rifle", { 0, 0.09, 0.745 }, { 0, 0.03, 0.2 }, 1.09)
add("sniper", guns.sniper, "Rifle", { 0, 0.085, 0.88 }, { 0, 0.06, 0.29 }, 1.18)
add("minigun", guns.minigun, "Heavy", { 0, -0.02, 0.88 }, { 0, -0.03, 0.42 }, 0.94)
add("grenade", guns.grenade, "Throwable", { 0, 0, 0 }, { 0, 0.015, 0 }, 0.17)
add("katana", blades.katana, "Melee", { 0, 0.88, -0.06 }, { 0, 0.36, -0.02 }, 1.05)
add("katana2", blades.katana2, "Melee", { 0, 0.98, -0.07 }, { 0, 0.39, -0.02 }, 1.18)
add("bat", blades.bat, "Melee", { 0, 0.74, 0 }, { 0, 0.29, 0 }, 0.92)

local sideOn, tipRaised = { 0, 90, 0 }, { 70, 90, 0 }

-- An object that shows a weapon side on and centred, `size` metres long.
function models.display(item, size)
    local center = item.center
    local isCompact = item.length < 0.3 -- nearly as tall as it is long
    return {
        name = "Display",
        rotation = item.hold == "Melee" and tipRaised or sideOn,
        scale = size / item.length * (isCompact and 0.6 or 1),
        { name = "Model", position = { -center[1], -center[2], -center[3] }, item.model },
    }
end

return models
