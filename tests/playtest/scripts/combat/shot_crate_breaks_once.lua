-- A crate shot with the pistol breaks once into pieces, and once they are gone the yard holds as many objects
-- and bodies as before, less the crate.
local check = require("check")
local picture = require("picture")
local ground = require("combat_ground")

ground()
local crate = named("Crate")
local objectsBefore, bodiesBefore = object_count(), bodies()
local crateObjects, crateBodies = 1, 1

look(0, 0)
hold("Fire", 1)
wait(0.1)
hold("Fire", 0)
check.eventually(1, function() return not alive(crate) end, "the shot crate is gone")
check.equal(#tagged("Broken"), 1, "it broke once")
picture("crate_breaking")
wait(0.6)
picture("crate_pieces")

-- Another shot at the pieces breaks nothing more.
hold("Fire", 1)
wait(0.1)
hold("Fire", 0)
wait(0.5)
check.equal(#tagged("Broken"), 1, "the pieces do not break again")

wait(6)
check.equal(#tagged("Broken"), 0, "the pieces are gone after their time")
check.equal(bodies(), bodiesBefore - crateBodies, "no body is left behind")
check.equal(object_count() <= objectsBefore - crateObjects, true, "no object is left behind")
check.no_errors("the yard")
