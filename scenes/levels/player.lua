-- The player of every level: the dressed character's two rigs, each a whole player with all the weapons that can
-- be bought and the components that hand the menu's choices to it, and the camera over the shoulder of the one
-- shown. `Character_Choice` shows the rig of the stored outfit, and everything that follows the player finds
-- whichever rig is shown. Levels take it from here and nowhere else.
--   position, yaw   where it starts, and which way it and the camera face
--   bonusHealth     extra hit points that this level gives, through "Zavtor.HP_ADD"
--   died            bindings run once when the player dies
--   aimAssist       true to turn the view a little toward a zombie under the crosshair
--   shotgun         true to carry a shotgun as well, whose pellets break barricades: a practice ground's gun,
--                   which no shop sells
local catalogue = require("catalogue")
local character = require("character.player")
local driver = require("vehicles.driver")
local icons = require("ui.icons")
local items = require("rigs.items")
local layers = require("common.layers")
local models = require("items.models")
local rig = require("rigs.player")
local sounds = require("rigs.sounds")

local player = {}

-- The names of the rigs that may be the player; each is stopped when a level ends.
player.rigs = { "player_01", "player_02" }

local function gun(model, fields)
    fields.muzzle = "Muzzle"
    return items.gun(fields, { model.model, { name = "Muzzle", position = model.muzzle } })
end

-- In the order that the next-item input goes through them. All but the pistol (and a practice shotgun) wait for
-- the hand-off.
local function arsenal(withShotgun)
    return {
        gun(models.pistol, { displayName = "Pistol", icon = icons.pistol }),
        gun(models.ump, { displayName = "Ump", icon = icons.ump, hold = "Rifle", automatic = true,
            shotsPerSecond = 10, magazineSize = 30, totalBullets = 150, damage = 20, sound = sounds.rifle,
            unlocked = false }),
        gun(models.m4, { displayName = "M4", icon = icons.m4, hold = "Rifle", automatic = true,
            shotsPerSecond = 8, magazineSize = 30, totalBullets = 180, damage = 34, spread = 1,
            sound = sounds.rifle, unlocked = false }),
        -- The heavy rounds are the ones that break the tough barricades.
        gun(models.sniper, { displayName = "Sniper", icon = icons.sniper, bulletTag = "BulletHeavy",
            hold = "Rifle", shotsPerSecond = 1, magazineSize = 5, totalBullets = 35, damage = 160, spread = 0.2,
            reloadSeconds = 2.2, push = 4, sound = sounds.sniper, unlocked = false }),
        gun(models.minigun, { displayName = "Minigun", icon = icons.minigun, bulletTag = "BulletHeavy",
            hold = "Heavy", automatic = true, shotsPerSecond = 18, magazineSize = 120, totalBullets = 480,
            damage = 16, spread = 3, reloadSeconds = 3, sound = sounds.minigun, unlocked = false }),
        items.grenade({ icon = icons.grenade, unlocked = false }, models.grenade.model,
            items.thrownGrenade(models.grenade.model)),
        items.blade({ displayName = "Katana", icon = icons.katana, unlocked = false }, models.katana.model),
        items.blade({ displayName = "Long Katana", icon = icons.katana2, damage = 80, reach = 1.9,
            windUpSeconds = 0.35, blowSeconds = 0.85, unlocked = false }, models.katana2.model),
        items.blade({ displayName = "Bat", icon = icons.bat, damage = 45, reach = 1.4, windUpSeconds = 0.18,
            blowSeconds = 0.55, unlocked = false }, models.bat.model),
        withShotgun and gun(models.shotgun, { displayName = "Shotgun", icon = icons.sight, hold = "Rifle",
            bulletTag = "BulletShotgun", pellets = 6, spread = 3, damage = 12, magazineSize = 6, totalBullets = 60,
            shotsPerSecond = 1.5, reloadSeconds = 1.8, push = 2, sound = sounds.sniper }) or false,
    }
end

-- The feet's steps, which the driving ability silences while the player drives.
local function footsteps()
    return { { "AudioSource", range = 20 }, { "Footsteps", step = sounds.step } }
end

-- Pulls the view toward a zombie that lies under the crosshair, high on its chest; walls hide it. Aimed
-- lower, a zombie at arm's length would pull the view down onto the top of the player's head.
local function aimAssistant()
    return { "Zavtor.CameraSystems.CameraAimAssistent", TargetLayer = { layers.world, layers.character },
        TargetsTagsAndOffsets = { { Tag = "Enemy", UpOffset = 1.45 } } }
end

-- The rig's own health gets the death bindings: a builder of the rig that takes them is still to come.
local function withDeath(built, died)
    for _, entry in ipairs(built) do
        if type(entry) == "table" and entry[1] == "Health" then entry.died = died end
    end
    return built
end

-- What each weapon that the menu sells is called on the rigs, in the order of the game's weapons.
local carried = { "Ump", "Sniper", "M4", "Grenade", "Katana", "Long Katana", "Bat", "Minigun" }

-- The hand-off knows each weapon that the menu sells by its stem.
local function weaponChoice()
    local choice = { "Zavtor.WeaponSystem.Choice_Weapon" }
    for place, weapon in ipairs(catalogue.Weapon) do
        choice[weapon.stem] = carried[place] or error("levels/player.lua: no weapon on the rigs for \""
            .. weapon.stem .. "\"", 0)
    end
    return choice
end

-- Each rig hands off to itself: the names are found inside the rig that holds this object first.
local function handOff(rigName, bonusHealth)
    return { name = "Hand-off",
        weaponChoice(),
        { "Zavtor.Choice_Level", Character = rigName },
        bonusHealth and { "Zavtor.HP_ADD", Character = rigName, amountHP = bonusHealth } or false,
    }
end

function player.build(options)
    local function wholePlayer(name, figure)
        local abilities = driver()
        for _, ability in ipairs(footsteps()) do table.insert(abilities, ability) end
        local built = rig.player {
            name = name, position = options.position, rotation = { 0, options.yaw or 0, 0 },
            figure = figure, abilities = abilities,
        }
        table.insert(built, handOff(name, options.bonusHealth))
        return withDeath(built, options.died)
    end
    local camera = rig.camera { yaw = options.yaw }
    if options.aimAssist then table.insert(camera, aimAssistant()) end
    return {
        camera,
        { name = "Player",
            character { isViewpoint = true, colliders = true, attached = function() return { RightGrip = arsenal(options.shotgun) } end,
                rig = wholePlayer },
        },
    }
end

-- Bindings that take the controls from the player and make it safe from harm, for when a level is over.
function player.stopBindings()
    local bindings = {}
    for _, name in ipairs(player.rigs) do
        table.insert(bindings, { name, "PlayerControl", "setEnabled", false })
        table.insert(bindings, { name, "Health", "setTakesDamage", false })
    end
    return bindings
end

return player
