-- The items that a character can carry, as entries for objects below it. Each builder takes the fields of its
-- item, which override the defaults here, and the entries of its model.
local effects = require("common.effects")
local layers = require("common.layers")
local sounds = require("rigs.sounds")

local items = {}

local function merged(defaults, fields)
    local result = {}
    for key, value in pairs(defaults) do result[key] = value end
    for key, value in pairs(fields or {}) do result[key] = value end
    return result
end

local function item(class, name, defaults, fields, model)
    local component = merged(defaults, fields)
    table.insert(component, 1, class)
    return { name = (fields and fields.displayName) or defaults.displayName or name, component,
        component.sound and { "AudioSource", range = 60 } or false, model or false }
end

-- Where a bullet lands: sparks on scenery, blood on flesh.
local function effect(recipe)
    return { name = "Effect", { "ParticleEmitter", effect = recipe } }
end
items.impact, items.wound = effect(effects.sparks), effect(effects.blood)

function items.gun(fields, model)
    return item("Firearm", "Gun", { displayName = "Pistol", magazineSize = 12, totalBullets = 48,
        shotsPerSecond = 4, damage = 25, sound = sounds.pistol, impact = items.impact, wound = items.wound,
        muzzleFlash = effect(effects.muzzleFlash) }, fields, model)
end

function items.grenade(fields, model, thrown)
    return item("Throwable", "Grenade", { displayName = "Grenade", quantity = 3, maxQuantity = 5, hold = "Throwable",
        thrown = thrown, sound = sounds.throw }, fields, model)
end

-- A blade leaves a ribbon along its edge as it swings, from near the grip to `tip` ({ 0, 0.9, 0 } unless given).
function items.blade(fields, model)
    local made = item("MeleeWeapon", "Blade", { displayName = "Katana", hold = "Melee", blocksFireMode = true,
        damage = 60, windUpSeconds = 0.25, blowSeconds = 0.7, sound = sounds.swing }, fields, model)
    made[1].tip = nil
    made[#made + 1] = { "Trail", base = { 0, 0.25, 0 }, tip = (fields and fields.tip) or { 0, 0.9, 0 },
        seconds = 0.15 }
    return made
end

-- A zombie's hands: slow blows at the player alone.
function items.claws(fields)
    return item("MeleeWeapon", "Claws", { displayName = "Claws", hold = "Melee", blocksFireMode = true,
        damage = 20, reach = 1.2, windUpSeconds = 0.6, blowSeconds = 1.4, swing = "Attack",
        targets = { layers.player }, sound = sounds.claws }, fields)
end

-- A grenade in flight: it bounces about and goes off after its fuse.
function items.thrownGrenade(model)
    return { name = "Thrown Grenade", layer = layers.debris,
        { "RigidBody", mass = 0.4, bounciness = 0.3, collisionDetection = "ContinuousSpeculative" },
        { "SphereCollider", radius = 0.08 },
        { "Explosion", fuseSeconds = 2.5, effect = effect(effects.explosion) },
        model or false,
    }
end

return items
