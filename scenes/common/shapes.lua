-- Models for "MeshRenderer". A model is a shape, or a group: a list of models (`false` stands for nothing).
--
--     { "MeshRenderer", model = {
--         shapes.box({ 0, 0.5, 0 }, { 2, 1, 1 }, palette.red),
--         shapes.cylinder({ 1, 0.3, 0 }, { 0.6, 0.2, 0.6 }, palette.ink, { rotation = shapes.alongX }),
--     } }
--
-- The builders only fill in a table that may as well be written out: { "Box", position = ..., size = ... }.
-- Shapes and groups take these keys, all optional. A group hands them down to its parts.
--
--     position, rotation   as for an object
--     size, or scale       a vector or one number: a shape's full extents in metres, a group's factor
--     color                with an opacity below 1 it can be seen through
--     glow                 true: unlit, for lamps and screens
--     joint                the name of the object that it follows, below the renderer's `skeleton`
--     mirror               true: drawn again with x negated, and "Left" and "Right" swapped in joint names
--
-- Round shapes stand along y and take `sides`. Boxes and cylinders take `taper`: the size of the top as a
-- share of the bottom, one number or { x, z }. Triangles are what a frame pays for, so keep `sides` low.
local shapes = {}

--- Rotations that lay a standing shape down, its top toward +x or +z.
shapes.alongX = { 0, 0, -90 }
shapes.alongZ = { 90, 0, 0 }

-- `options` becomes the shape itself, which saves a table: never pass the same one twice.
local function builder(name)
    return function(position, size, color, options)
        if not options then
            return { name, position = position, size = size, color = color }
        end
        assert(not options[1], "these options already belong to another shape")
        options[1], options.position, options.size, options.color = name, position, size, color
        return options
    end
end

-- Each is (position of its centre, size, colour [, options]).
shapes.box = builder("Box")
shapes.wedge = builder("Wedge") -- a ramp: full height at -z, none at +z
shapes.cylinder = builder("Cylinder")
shapes.cone = builder("Cone")
shapes.sphere = builder("Sphere")
shapes.dome = builder("Dome") -- half a sphere that fills its size, flat side down
shapes.capsule = builder("Capsule")
shapes.torus = builder("Torus") -- lies flat; `thickness` is its tube's share of the width (0.25)

--- A skin over rings, from the bottom up. `rings` holds four numbers for each: y, half width, half depth, z.
--- With 8 sides, `squareness` takes the rings from ovals (0) toward rectangles (1).
function shapes.loft(rings, color, options)
    local loft = options or {}
    loft[1], loft.rings, loft.color = "Loft", rings, color
    return loft
end

--- A side view made `width` thick along x. `outline` holds z, y for each corner; it may be concave.
function shapes.prism(outline, width, color, options)
    local prism = options or {}
    prism[1], prism.outline, prism.size, prism.color = "Prism", outline, { width, 1, 1 }, color
    return prism
end

--- One line of flat lettering, centred, with capitals `height` metres tall. It reads from its -z side.
function shapes.text(text, position, height, color, options)
    local lettering = builder("Text")(position, height, color, options)
    lettering.text = text
    return lettering
end

--- A model set down somewhere, turned by `yaw` degrees and scaled. The model's table stays shared.
function shapes.placed(model, position, yaw, scale)
    return { model, position = position, rotation = yaw and { 0, yaw, 0 }, scale = scale }
end

--- A rod between two points.
function shapes.rod(from, to, thickness, color, sides)
    local x, y, z = to[1] - from[1], to[2] - from[2], to[3] - from[3]
    local level = math.sqrt(x * x + z * z)
    return {
        "Cylinder",
        position = { from[1] + x / 2, from[2] + y / 2, from[3] + z / 2 },
        rotation = { math.deg(math.atan(level, y)), math.deg(math.atan(x, z)), 0 },
        size = { thickness, math.sqrt(level * level + y * y), thickness },
        color = color,
        sides = sides or 4,
    }
end

return shapes
