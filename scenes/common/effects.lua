-- The usual particle effects. Each is a list of sprays; src/platform/render/effects/particle_effect.h has
-- their keys.
local palette = require("common.palette")

local effects = {}

local flame = "#ffb347"
local whiteHot = "#fff3c4"
local soot = palette.faded(palette.charcoal, 0.7)
local haze = palette.faded(palette.concrete, 0.55)
local still = { 0, 0 }

local function flash(size, seconds)
    return { look = "Star", count = 1, life = { seconds, seconds }, speed = still, size = size,
        endSize = size * 1.3, color = whiteHot, endColor = flame, glows = true }
end

local function sparks(count, speed, spread)
    return { look = "Spark", count = count, life = { 0.15, 0.45 }, speed = { speed / 3, speed },
        spread = spread, gravity = 9, size = 0.035, color = whiteHot, endColor = palette.orange, glows = true }
end

effects.muzzleFlash = {
    flash(0.5, 0.06),
    { count = 3, life = { 0.04, 0.07 }, speed = { 3, 9 }, spread = 5, size = 0.2, color = flame, glows = true },
    { count = 2, life = { 0.25, 0.45 }, speed = { 1, 2 }, spread = 14, drag = 4, gravity = -1, size = 0.08,
        endSize = 0.3, color = palette.faded(palette.silver, 0.25) },
}

effects.dust = {
    { count = 6, life = { 0.35, 0.7 }, speed = { 0.8, 2.2 }, spread = 70, drag = 4, size = 0.15, endSize = 0.6,
        color = haze },
}

effects.sparks = { flash(0.3, 0.05), sparks(7, 7, 60), effects.dust[1] }

effects.blood = {
    { count = 3, life = { 0.18, 0.35 }, speed = { 0.5, 1.8 }, spread = 50, drag = 5, size = 0.18, endSize = 0.55,
        color = palette.faded(palette.blood, 0.8) },
    { look = "Chip", count = 10, life = { 0.3, 0.6 }, speed = { 1.5, 4.5 }, spread = 55, gravity = 11,
        size = 0.08, endSize = 0.04, color = palette.red, endColor = palette.blood },
}

-- About 4 m across.
effects.explosion = {
    { count = 12, life = { 0.9, 1.8 }, speed = { 2, 7 }, spread = 85, radius = 0.5, drag = 3, gravity = -1.2,
        size = 1, endSize = 2.4, color = soot },
    { count = 14, life = { 0.3, 0.6 }, speed = { 3, 10 }, spread = 100, drag = 5, gravity = -3, size = 1.1,
        endSize = 1.9, color = palette.gold, endColor = palette.red },
    { look = "Chip", count = 12, life = { 0.6, 1.1 }, speed = { 5, 11 }, spread = 65, gravity = 16, size = 0.16,
        color = palette.ink },
    { look = "Ring", count = 1, life = { 0.35, 0.35 }, speed = still, size = 1, endSize = 11, color = flame,
        glows = true },
    sparks(20, 20, 90),
    flash(5.5, 0.16),
}

-- These are for a "ParticleEmitter" with a rate: about 5 for smoke and sparkle, 14 for fire.
effects.smoke = {
    { count = 1, life = { 2, 3 }, speed = { 0.8, 1.3 }, spread = 14, radius = 0.12, size = 0.4, endSize = 1.6,
        color = soot, endColor = haze },
}

effects.fire = {
    { count = 1, life = { 0.45, 0.8 }, speed = { 0.5, 1 }, spread = 14, radius = 0.18, gravity = -1.5,
        size = 0.55, endSize = 0.12, color = palette.gold, endColor = palette.red, glows = true },
}

effects.sparkle = {
    { look = "Star", count = 1, life = { 0.5, 0.9 }, speed = { 0.3, 0.8 }, radius = 0.35, size = 0.22,
        endSize = 0.05, color = palette.yellow, glows = true },
}

return effects
