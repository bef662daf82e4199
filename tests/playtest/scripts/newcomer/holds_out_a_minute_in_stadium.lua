-- A first-time player, from a fresh save with the free pistol only, is still standing after the first minute
-- of "Stadium", on each of 10 seeds.
require("newcomer").holdsOutAMinute("Stadium")
