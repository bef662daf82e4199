-- The firearms and the grenade, mostly as side views: z along the barrel, y up from the grip.
local palette = require("common.palette")
local shapes = require("common.shapes")

local box, prism = shapes.box, shapes.prism
local dark, metal, steel = palette.charcoal, palette.slate, palette.steel
local guns = {}

local function tube(y, from, to, width, color, x)
    return shapes.cylinder({ x or 0, y, (from + to) / 2 }, { width, to - from, width }, color,
        { rotation = shapes.alongZ, sides = 8 })
end

-- A block that runs from `from` to `to` along the gun.
local function bar(y, from, to, width, height, color)
    return box({ 0, y, (from + to) / 2 }, { width, height, to - from }, color)
end

-- Evenly spaced slots or ridges.
local function ribs(count, y, from, step, size, color)
    local group = { color = color }
    for i = 1, count do
        group[i] = box({ 0, y, from + (i - 1) * step }, size)
    end
    return group
end

local pistolGrip = prism({ -0.018, 0.055, 0.032, 0.055, 0.026, 0.005, 0.008, -0.062, -0.044, -0.054 }, 0.034)
local trigger = {
    prism({ 0.025, 0.002, 0.075, 0.002, 0.088, 0.055, 0.078, 0.055, 0.068, 0.011, 0.025, 0.011 }, 0.014, dark),
    prism({ 0.04, 0.055, 0.052, 0.055, 0.048, 0.035, 0.055, 0.02, 0.041, 0.03 }, 0.008, palette.silver),
}

guns.pistol = {
    { pistolGrip, color = dark },
    prism({ -0.012, 0.035, 0.02, 0.035, 0.002, -0.046, -0.033, -0.042 }, 0.04, palette.wood),
    trigger,
    prism({ -0.052, 0.062, 0.185, 0.062, 0.18, 0.042, -0.03, 0.042 }, 0.034, dark),
    prism({ -0.045, 0.06, 0.198, 0.06, 0.198, 0.094, 0.19, 0.102, -0.036, 0.102 }, 0.038, palette.silver),
    ribs(4, 0.081, -0.024, 0.012, { 0.04, 0.028, 0.004 }, metal),
    bar(0.094, 0.055, 0.1, 0.04, 0.018, metal),
    tube(0.08, 0.19, 0.21, 0.022, dark),
    bar(0.107, 0.176, 0.186, 0.007, 0.012, palette.red),
    bar(0.107, -0.034, -0.022, 0.022, 0.012, dark),
    bar(-0.062, -0.047, 0.014, 0.038, 0.012, metal),
}

guns.ump = {
    { pistolGrip, color = dark },
    trigger,
    prism({ -0.06, 0.05, 0.31, 0.05, 0.325, 0.07, 0.325, 0.12, -0.04, 0.12, -0.06, 0.1 }, 0.05, metal),
    prism({ -0.04, 0.06, 0.17, 0.06, 0.165, 0.005, 0.1, 0.005, 0.09, 0.042, -0.03, 0.042 }, 0.046, dark),
    prism({ 0.108, 0.01, 0.156, 0.01, 0.19, -0.15, 0.142, -0.16 }, 0.028, steel),
    prism({ 0.134, -0.01, 0.142, -0.01, 0.168, -0.135, 0.16, -0.137 }, 0.031, palette.gold),
    bar(0.046, 0.19, 0.31, 0.056, 0.026, dark),
    ribs(4, 0.095, 0.205, 0.028, { 0.053, 0.012, 0.018 }, palette.ink),
    bar(0.095, 0.06, 0.13, 0.053, 0.02, palette.silver),
    tube(0.085, 0.32, 0.39, 0.024, dark),
    tube(0.085, 0.385, 0.42, 0.034, steel),
    bar(0.125, -0.02, 0.2, 0.024, 0.01, dark),
    bar(0.138, 0.29, 0.305, 0.012, 0.036, dark),
    bar(0.15, 0.01, 0.07, 0.034, 0.04, dark),
    bar(0.153, 0.006, 0.074, 0.022, 0.022, palette.red),
    -- The stock is an open frame.
    bar(0.098, -0.25, -0.05, 0.028, 0.026, dark),
    prism({ -0.06, 0.072, -0.06, 0.052, -0.25, -0.005, -0.25, 0.017 }, 0.022, dark),
    bar(0.048, -0.265, -0.24, 0.036, 0.135, metal),
}

-- A pump shotgun, for the practice ground: its pellets break what single rounds only scratch.
guns.shotgun = {
    { pistolGrip, color = dark },
    trigger,
    bar(0.075, -0.03, 0.17, 0.05, 0.07, metal),
    bar(0.112, 0.0, 0.15, 0.026, 0.008, dark),
    tube(0.09, 0.17, 0.74, 0.03, steel),
    tube(0.058, 0.17, 0.64, 0.026, dark),
    tube(0.058, 0.3, 0.47, 0.044, palette.wood),
    ribs(4, 0.058, 0.32, 0.04, { 0.048, 0.05, 0.008 }, palette.brown),
    tube(0.09, 0.72, 0.745, 0.036, dark),
    prism({ -0.03, 0.11, -0.03, 0.035, -0.33, -0.03, -0.34, 0.075, -0.31, 0.1 }, 0.042, palette.wood),
    bar(0.022, -0.345, -0.325, 0.046, 0.11, dark),
}

guns.m4 = {
    { pistolGrip, color = palette.khaki },
    trigger,
    prism({ -0.05, 0.045, 0.09, 0.045, 0.1, 0, 0.17, 0.008, 0.175, 0.118, -0.035, 0.118, -0.05, 0.1 }, 0.046, metal),
    prism({ 0.104, 0.01, 0.165, 0.015, 0.175, -0.055, 0.205, -0.12, 0.15, -0.145, 0.116, -0.07 }, 0.028, dark),
    bar(0.09, 0.05, 0.12, 0.049, 0.02, palette.ink),
    -- The carrying handle.
    prism({ -0.03, 0.115, -0.03, 0.172, 0, 0.172, 0.15, 0.158, 0.16, 0.115, 0.135, 0.115, 0.13, 0.14,
        0.01, 0.148, 0, 0.115 }, 0.02, dark),
    tube(0.083, 0.175, 0.4, 0.066, palette.sand),
    ribs(6, 0.085, 0.205, 0.033, { 0.068, 0.014, 0.017 }, dark),
    tube(0.085, 0.4, 0.58, 0.022, metal),
    prism({ 0.41, 0.07, 0.465, 0.07, 0.455, 0.165, 0.443, 0.165 }, 0.014, dark),
    tube(0.085, 0.57, 0.62, 0.032, dark),
    tube(0.085, -0.14, -0.05, 0.034, dark),
    prism({ -0.11, 0.11, -0.11, 0.058, -0.19, 0.045, -0.245, -0.02, -0.265, -0.02, -0.265, 0.11 }, 0.042, palette.sand),
    bar(0.045, -0.28, -0.265, 0.046, 0.136, dark),
}

guns.sniper = {
    { pistolGrip, color = palette.olive },
    trigger,
    prism({ -0.28, 0.095, -0.09, 0.095, -0.06, 0.078, 0.42, 0.078, 0.41, 0.045, 0.18, 0.028, 0.09, 0.042,
        -0.07, 0.042, -0.1, 0, -0.17, 0, -0.21, -0.035, -0.28, -0.04 }, 0.048, palette.olive),
    bar(0.105, -0.23, -0.11, 0.052, 0.025, dark),
    bar(0.028, -0.3, -0.28, 0.052, 0.145, dark),
    bar(0.01, 0.1, 0.175, 0.032, 0.07, dark),
    tube(0.088, -0.05, 0.2, 0.044, metal),
    tube(0.085, 0.2, 0.82, 0.026, metal),
    bar(0.085, 0.8, 0.88, 0.044, 0.034, dark),
    ribs(2, 0.085, 0.825, 0.03, { 0.046, 0.02, 0.012 }, steel),
    shapes.sphere({ 0.05, 0.075, -0.01 }, 0.028, palette.silver, { sides = 6 }),
    -- The scope.
    ribs(2, 0.125, 0.02, 0.11, { 0.022, 0.04, 0.022 }, steel),
    shapes.loft({ -0.07, 0.025, 0.025, 0, -0.02, 0.025, 0.025, 0, 0, 0.017, 0.017, 0, 0.16, 0.017, 0.017, 0,
        0.2, 0.033, 0.033, 0, 0.26, 0.033, 0.033, 0 }, dark, { position = { 0, 0.158, 0 }, rotation = shapes.alongZ }),
    tube(0.158, 0.255, 0.264, 0.054, palette.cyan),
    tube(0.158, 0.21, 0.222, 0.07, palette.gold),
    bar(0.182, 0.063, 0.087, 0.024, 0.022, steel),
    -- The bipod, folded forward.
    { shapes.rod({ 0.02, 0.045, 0.39 }, { 0.035, 0.005, 0.6 }, 0.016, dark), mirror = true },
}

local barrels = { position = { 0, -0.02, 0 } }
for i = 1, 6 do
    local angle = i * math.pi / 3
    barrels[i] = tube(0.042 * math.sin(angle), 0.36, 0.88, 0.026, palette.silver, 0.042 * math.cos(angle))
end

guns.minigun = {
    barrels,
    tube(-0.02, 0.52, 0.55, 0.128, dark),
    tube(-0.02, 0.78, 0.84, 0.128, dark),
    tube(-0.02, 0.07, 0.3, 0.17, metal),
    tube(-0.02, 0.3, 0.38, 0.15, palette.red),
    ribs(3, -0.02, 0.12, 0.05, { 0.174, 0.05, 0.022 }, palette.ink),
    -- A handle behind and one on top.
    shapes.cylinder({ 0, 0, 0 }, { 0.036, 0.13, 0.036 }, palette.bark),
    bar(0.062, -0.025, 0.12, 0.03, 0.02, dark),
    bar(-0.066, -0.025, 0.1, 0.03, 0.02, dark),
    shapes.cylinder({ 0, 0.11, 0.22 }, { 0.032, 0.14, 0.032 }, palette.bark, { rotation = shapes.alongX }),
    box({ 0.068, 0.07, 0.22 }, { 0.014, 0.12, 0.04 }, dark, { mirror = true }),
    -- The ammunition box.
    bar(-0.155, 0.1, 0.3, 0.13, 0.13, palette.olive),
    ribs(5, -0.155, 0.136, 0.032, { 0.136, 0.06, 0.016 }, palette.gold),
}

guns.grenade = {
    shapes.loft({ -0.065, 0.02, 0.02, 0, -0.045, 0.042, 0.042, 0, -0.01, 0.052, 0.052, 0, 0.025, 0.046, 0.046, 0,
        0.05, 0.024, 0.024, 0 }, palette.olive),
    shapes.cylinder({ 0, -0.03, 0 }, { 0.098, 0.006, 0.098 }, palette.forest, { sides = 8 }),
    shapes.cylinder({ 0, -0.005, 0 }, { 0.107, 0.006, 0.107 }, palette.forest, { sides = 8 }),
    shapes.cylinder({ 0, 0.024, 0 }, { 0.097, 0.01, 0.097 }, palette.yellow, { sides = 8 }),
    shapes.cylinder({ 0, 0.065, 0 }, { 0.034, 0.036, 0.034 }, steel),
    prism({ 0.02, 0.08, 0.02, 0.092, -0.025, 0.092, -0.062, 0.04, -0.068, -0.035, -0.06, -0.035, -0.053, 0.035,
        -0.02, 0.08 }, 0.022, palette.silver),
    shapes.torus({ 0, 0.064, 0.038 }, { 0.048, 0.007, 0.048 }, palette.gold, { rotation = shapes.alongX, thickness = 0.14 }),
}

return guns
