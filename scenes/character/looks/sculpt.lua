-- The few moves that every look is made with. The menu loads all looks at once, so they make few tables.
local sculpt = {}

local facingFront = { 0, 90, 0 }

-- Gives the same table for the same number.
local function remembering(make)
    local made = {}
    return function(number)
        made[number] = made[number] or make(number)
        return made[number]
    end
end
local atDepth = remembering(function(z) return { 0, 0, z } end)
local thick = remembering(function(width) return { width, 1, 1 } end)

function sculpt.paint(color, ...)
    return { color = color, ... }
end

function sculpt.on(joint, ...)
    return { joint = joint, ... }
end

-- On the right, and mirrored on the left.
function sculpt.pair(...)
    return { mirror = true, ... }
end

-- A skin over rings of y, half width, half depth and z. A `squareness` near 1 gives it flat fronts and flanks.
function sculpt.form(rings, color, squareness)
    return { "Loft", rings = rings, color = color, squareness = squareness }
end

-- A front view, as x and y of each corner, cut from a sheet whose middle is at `z`.
function sculpt.cutout(outline, z, color, thickness)
    return { "Prism", outline = outline, position = atDepth(z), rotation = facingFront,
        size = thick(thickness or 0.012), color = color }
end

-- A rectangle seen from the front.
function sculpt.patch(left, bottom, right, top, z, color, thickness)
    return sculpt.cutout({ left, bottom, right, bottom, right, top, left, top }, z, color, thickness)
end

-- An oval seen from the front.
function sculpt.disc(x, y, z, width, height, color, thickness)
    local w, h = width / 2, height / 2
    local u, v = w / 2, h / 2
    return sculpt.cutout({ x - u, y - h, x + u, y - h, x + w, y - v, x + w, y + v, x + u, y + h, x - u, y + h,
        x - w, y + v, x - w, y - v }, z, color, thickness)
end

-- A side view, as z and y of each corner.
function sculpt.profile(outline, width, color)
    return { "Prism", outline = outline, size = thick(width), color = color }
end

-- Moves and turns a shape that is not used anywhere else.
function sculpt.put(shape, position, rotation)
    shape.position, shape.rotation = position, rotation
    return shape
end

function sculpt.glowing(shape)
    shape.glow = true
    return shape
end

local function addRingAt(rings, source, y, swell)
    local i = 1
    while i + 8 <= #source and source[i + 4] < y do
        i = i + 4
    end
    local share = (y - source[i]) / (source[i + 4] - source[i])
    local n = #rings
    rings[n + 1] = y
    for k = 1, 3 do
        rings[n + 1 + k] = source[i + k] + (source[i + 4 + k] - source[i + k]) * share + (k < 3 and swell or 0)
    end
end

-- The stretch of a body part between two heights, `swell` metres fuller: a sleeve, a stripe, a boot.
function sculpt.wrap(part, from, to, swell, color)
    local source, rings = part.rings, {}
    addRingAt(rings, source, from, swell)
    for i = 1, #source, 4 do
        if source[i] > from and source[i] < to then
            addRingAt(rings, source, source[i], swell)
        end
    end
    addRingAt(rings, source, to, swell)
    return { "Loft", rings = rings, color = color, joint = part.joint, mirror = part.mirror,
        squareness = part.squareness, sides = part.sides }
end

-- The component that draws a model on the nearest skeleton.
function sculpt.worn(model)
    return { "MeshRenderer", skeleton = "Skeleton", model = model }
end

return sculpt
