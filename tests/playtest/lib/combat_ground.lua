-- Loads the combat test ground, with `changes` applied to its text: pairs of a line as written and its
-- replacement, which is how a playtest switches on the aim script that it tries.
local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")

return function(changes)
    local file = assert(io.open(here .. "../scenes/combat_ground.lua"))
    local source = file:read("a")
    file:close()
    for _, change in ipairs(changes or {}) do
        local from, to = change[1], change[2]
        local at = assert(source:find(from, 1, true), "the ground has no line " .. from)
        source = source:sub(1, at - 1) .. to .. source:sub(at + #from)
    end
    load_source(source)
    wait(0.5)
end
