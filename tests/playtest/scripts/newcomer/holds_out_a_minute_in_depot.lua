-- A first-time player, from a fresh save with the free pistol only, is still standing after the first minute
-- of "Depot", on each of 10 seeds.
require("newcomer").holdsOutAMinute("Depot")
