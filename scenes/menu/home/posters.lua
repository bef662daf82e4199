-- The pictures on the home page's mission cards: flat skylines on a grid of 160 by 170.
local posters = {}

local function box(x, y, width, height, color, radius)
    return { box = { x, y, width, height, radius }, color = color }
end

local function disc(x, y, radius, color) return { disc = { x, y, radius }, color = color } end
local function line(points, thickness, color) return { line = points, thickness = thickness, color = color } end
local function polygon(points, color) return { polygon = points, color = color } end

-- A sky in three bands, the shapes of each list in turn, and the ground.
local function poster(sky, ground, lists)
    local shapes = { box(0, 0, 160, 160, sky[1], 8), box(0, 48, 160, 100, sky[2]), box(0, 88, 160, 60, sky[3]) }
    for _, list in ipairs(lists) do
        for _, shape in ipairs(list) do table.insert(shapes, shape) end
    end
    table.insert(shapes, box(0, 146, 160, 24, ground, 8))
    table.insert(shapes, box(0, 146, 160, 10, ground))
    return { size = { 160, 170 }, shapes = shapes }
end

-- Shuffling to the left with its arms out; `tall` is its height.
local function zombie(x, tall, color)
    local function at(...)
        local numbers = { ... }
        for i = 1, #numbers, 2 do numbers[i], numbers[i + 1] = x + numbers[i] * tall, 147 - numbers[i + 1] * tall end
        return numbers
    end
    return {
        line(at(-0.16, 0, -0.1, 0.25, 0.02, 0.46, 0.1, 0.22, 0.22, 0), 0.11 * tall, color),
        line(at(0.02, 0.48, -0.04, 0.7), 0.2 * tall, color),
        line(at(-0.42, 0.7, -0.05, 0.73, -0.34, 0.58), 0.07 * tall, color),
        disc(x - 0.11 * tall, 147 - 0.9 * tall, 0.105 * tall, color),
    }
end

local function tower(x, top, width, color, lit)
    local shapes = { box(x, top, width, 150 - top, color) }
    for i = 1, #lit, 2 do table.insert(shapes, box(x + lit[i], top + lit[i + 1], 4, 6, "#ffd98a")) end
    return shapes
end

posters.downtown = poster({ "#b8433f", "#e0663f", "#f59a4a" }, "#1a1020", {
    { disc(104, 62, 27, "#ffdf8f") },
    tower(0, 62, 28, "#7c3447", {}), tower(62, 78, 30, "#7c3447", {}), tower(128, 70, 32, "#7c3447", {}),
    tower(20, 30, 36, "#4a2340", { 6, 10, 24, 10, 15, 26, 6, 42, 24, 58 }),
    { box(36, 14, 2, 18, "#4a2340") },
    zombie(84, 58, "#1a1020"), zombie(128, 72, "#1a1020"),
})

local function container(x, y, color, rib)
    local shapes = { box(x, y, 52, 22, color) }
    for i = 1, 5 do shapes[i + 1] = box(x + i * 9 - 2, y + 3, 2, 16, rib) end
    return shapes
end

posters.depot = poster({ "#1f6f86", "#3aa0a0", "#8fd0ae" }, "#0e1c26", {
    { disc(36, 66, 20, "#f3f7cf"), line({ 138, 148, 138, 20 }, 6, "#17404f"),
        line({ 56, 32, 154, 32, 138, 16, 56, 32 }, 3, "#17404f"), line({ 84, 32, 84, 56 }, 1.5, "#17404f"),
        box(73, 56, 22, 20, "#ffb52e", 2), line({ 76, 73, 92, 59 }, 3, "#b8680a") },
    container(6, 125, "#c4503c", "#93372b"), container(60, 125, "#2b5d94", "#1f4470"),
    container(22, 102, "#d99a32", "#a87220"),
    zombie(122, 62, "#0e1c26"),
})

local function floodlight(x, toward)
    return {
        polygon({ x, 30, x + toward * 104, 147, x + toward * 28, 147 }, "#fff6d038"),
        box(x - 1.5, 30, 3, 90, "#241c4a"), box(x - 11, 22, 22, 12, "#fff6d0", 2),
    }
end

posters.stadium = poster({ "#2a2466", "#453589", "#6c4aa6" }, "#12231d", {
    { polygon({ 0, 78, 62, 112, 62, 148, 0, 148 }, "#2d2358"), box(50, 108, 60, 40, "#2d2358"),
        polygon({ 160, 78, 160, 148, 98, 148, 98, 112 }, "#2d2358"), box(0, 132, 160, 16, "#4f9446") },
    floodlight(22, 1), floodlight(138, -1),
    zombie(52, 48, "#12231d"), zombie(88, 68, "#12231d"), zombie(126, 52, "#12231d"),
})

return posters
