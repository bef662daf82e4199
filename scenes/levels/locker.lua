-- A steel locker that only shotgun pellets and heavy rounds break open: as they strike it, it shows what it
-- held, a pick-up that stands where the locker stood. Takes the options of a pick-up builder's call:
--   name, position, rotation   of the locker; what it holds is named name .. " stash"
--   stash                      a function of (name, position) that builds what it holds, such as
--                              pickups.ammunition
local destructibles = require("combat.destructibles")

local size = { 1.2, 2, 0.7 } -- m

local shown = "Zavtor.DestructibleSystem.Destructible_Bullet"

return function(options)
    local stash = options.name .. " stash"
    local locker = destructibles.barricade { name = options.name, position = options.position,
        rotation = options.rotation, size = size, fields = { Object_Show = stash } }
    -- The barricade's build, but with the class that also shows the stash when the destruction starts.
    for _, entry in ipairs(locker) do
        if type(entry) == "table" and entry[1] == "Zavtor.DestructibleSystem.DestructibleObject1" then
            entry[1] = shown
        end
    end
    local held = options.stash(stash, options.position)
    held.active = false
    return { locker, held }
end
