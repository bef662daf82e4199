-- Assertions for playtests. Each takes a last argument that says what is being checked.
local check = {}

local function fail(what, message)
    error(("%s: %s"):format(what or "check failed", message), 3)
end

function check.equal(actual, expected, what)
    if actual ~= expected then fail(what, ("expected %s, got %s"):format(expected, actual)) end
end

function check.near(actual, expected, tolerance, what)
    if not (math.abs(actual - expected) <= tolerance) then
        fail(what, ("expected %s within %s, got %s"):format(expected, tolerance, actual))
    end
end

-- Runs frames until the condition holds.
function check.eventually(seconds, condition, what)
    for _ = 1, math.ceil(seconds * 60) do
        if condition() then return end
        wait(0)
    end
    if not condition() then fail(what, ("not within %s s"):format(seconds)) end
end

-- Takes the log, and returns its lines if none is an error.
function check.no_errors(what)
    local lines = logged()
    for _, line in ipairs(lines) do
        if line:find("^error: ") then fail(what, line) end
    end
    return lines
end

return check
