-- Icons, on a grid of 24 by 24 with y downward. A shape without a colour takes its widget's.
local icons = {}

local dark = "#141a2b"

local function polygon(points, color) return { polygon = points, color = color } end
local function line(points, thickness, color) return { line = points, thickness = thickness, color = color } end
local function box(numbers, color) return { box = numbers, color = color } end
local function disc(x, y, radius, color) return { disc = { x, y, radius }, color = color } end
local function arc(numbers, thickness) return { arc = numbers, thickness = thickness } end

local function icon(name, shapes)
    icons[name] = { shapes = shapes }
end

-- Things the player has.
icon("coin", { disc(12, 12, 11.5, "#c9820e"), disc(12, 11.3, 10.6, "#ffd54a"), disc(12, 11.3, 7.6, "#f0a91e"),
    polygon({ 12, 5.8, 15.8, 11.3, 12, 16.8, 8.2, 11.3 }, "#fff1b0") })
icon("heart", { disc(7.2, 8.6, 5.7), disc(16.8, 8.6, 5.7),
    polygon({ 3.1, 12.6, 12, 7, 20.9, 12.6, 12, 21.8 }) })
icon("shield", { polygon({ 12, 1.5, 21, 4.8, 21, 12, 19.6, 16, 16.5, 19.8, 12, 22.6, 7.5, 19.8, 4.4, 16, 3, 12,
    3, 4.8 }) })
icon("star", { polygon({ 12, 1.5, 17, 15, 12, 18, 7, 15 }), polygon({ 1, 9.4, 23, 9.4, 12, 18.4 }),
    polygon({ 8, 11, 15, 16.2, 5.2, 22.2 }), polygon({ 16, 11, 18.8, 22.2, 9, 16.2 }) })
icon("gift", { box({ 3.5, 12, 17, 10.5, 1.5 }), box({ 2, 7.5, 20, 5, 1.2 }), arc({ 8.6, 4.6, 2.4, 0, 360 }, 1.9),
    arc({ 15.4, 4.6, 2.4, 0, 360 }, 1.9), box({ 10.3, 7.5, 3.4, 15 }, "#e8493a") })
icon("shirt", { box({ 6.5, 5.5, 11, 16, 1 }), polygon({ 8.5, 2.5, 11, 6, 4.2, 12.4, 0.8, 7.4 }),
    polygon({ 15.5, 2.5, 23.2, 7.4, 19.8, 12.4, 13, 6 }) })
icon("crate", { line({ 3.5, 3.5, 20.5, 3.5, 20.5, 20.5, 3.5, 20.5, 3.5, 3.5 }, 3), line({ 4, 20, 20, 4 }, 3) })
icon("hand", { box({ 6.5, 11, 13.6, 11.5, 4.5 }), line({ 8, 14, 8, 4.8 }, 3), line({ 11.5, 14, 11.5, 3 }, 3),
    line({ 15, 14, 15, 4 }, 3), line({ 18.6, 15, 18.6, 7 }, 3), line({ 9, 19.5, 3.4, 13.2 }, 3.2) })

-- Signs.
icon("play", { polygon({ 6, 3, 21, 12, 6, 21 }) })
icon("video", { line({ 2.5, 5, 21.5, 5, 21.5, 19, 2.5, 19, 2.5, 5 }, 2.2), polygon({ 9.4, 8, 16.2, 12, 9.4, 16 }) })
icon("lock", { box({ 4.5, 10.5, 15, 12, 2.2 }), arc({ 12, 7.5, 4.3, -90, 90 }), line({ 7.7, 7.5, 7.7, 11 }),
    line({ 16.3, 7.5, 16.3, 11 }), box({ 10.8, 14, 2.4, 5, 1.2 }, dark) })
icon("check", { line({ 4, 13, 9.5, 18.5, 20, 6 }, 3.8) })
icon("cross", { line({ 5.5, 5.5, 18.5, 18.5 }, 3.4), line({ 18.5, 5.5, 5.5, 18.5 }, 3.4) })
icon("left", { line({ 15.5, 4.5, 8, 12, 15.5, 19.5 }, 3.6) })
icon("right", { line({ 8.5, 4.5, 16, 12, 8.5, 19.5 }, 3.6) })
icon("up", { line({ 4.5, 15.5, 12, 8, 19.5, 15.5 }, 3.6) })
icon("home", { polygon({ 12, 2, 23, 12.5, 1, 12.5 }), box({ 4.5, 11, 5.5, 10.5 }), box({ 14, 11, 5.5, 10.5 }),
    box({ 6, 11, 12, 4 }) })
icon("retry", { arc({ 12, 13, 8, 70, 365 }, 3), polygon({ 12, 0.3, 18.6, 5.2, 12, 10 }) })
icon("clock", { arc({ 12, 12, 9.6, 0, 360 }), line({ 12, 6.8, 12, 12.4, 15.8, 14.6 }, 2.3) })
icon("wifi", { disc(12, 19, 2.3), arc({ 12, 19, 7, -45, 45 }, 2.8), arc({ 12, 19, 13, -45, 45 }, 2.8) })
icon("skull", { disc(12, 10.5, 9.5), box({ 6.5, 15, 11, 7.8, 1.8 }), disc(8, 11.6, 2.7, dark),
    disc(16, 11.6, 2.7, dark), polygon({ 12, 14, 13.5, 17, 10.5, 17 }, dark), box({ 9.6, 19.4, 1.1, 3.4 }, dark),
    box({ 13.3, 19.4, 1.1, 3.4 }, dark) })
icon("dice", { box({ 2, 2, 20, 20, 4.5 }, "#f7f5ef"), disc(7.3, 7.3, 2, dark), disc(16.7, 7.3, 2, dark), disc(12, 12, 2, dark),
    disc(7.3, 16.7, 2, dark), disc(16.7, 16.7, 2, dark) })
icon("target", { arc({ 12, 12, 10, 0, 360 }, 2.2), arc({ 12, 12, 5.7, 0, 360 }, 2.2), disc(12, 12, 2.1) })

-- Aiming.
icon("crosshair", { disc(12, 12, 1), line({ 12, 1.5, 12, 6.5 }, 1.4), line({ 12, 17.5, 12, 22.5 }, 1.4),
    line({ 1.5, 12, 6.5, 12 }, 1.4), line({ 17.5, 12, 22.5, 12 }, 1.4) })
icon("hitMarker", { line({ 3, 3, 8, 8 }, 1.5), line({ 21, 3, 16, 8 }, 1.5), line({ 3, 21, 8, 16 }, 1.5),
    line({ 21, 21, 16, 16 }, 1.5) })
icon("sight", { arc({ 12, 12, 8, 0, 360 }, 1.8), table.unpack(icons.crosshair.shapes) })

-- Moves.
icon("bullet", { box({ 8.5, 9.5, 7, 10 }), box({ 7.6, 20.4, 8.8, 2.4, 0.6 }),
    polygon({ 12, 0.8, 14.2, 3.8, 15.4, 8.6, 8.6, 8.6, 9.8, 3.8 }) })
icon("run", { line({ 4.5, 5, 11, 12, 4.5, 19 }, 3), line({ 13, 5, 19.5, 12, 13, 19 }, 3) })
icon("roll", { icons.retry.shapes[1], icons.retry.shapes[2], disc(12, 13, 3) })

-- Weapons, from the side on a wider grid.
local wide = { 48, 24 }

local function weapon(name, shapes)
    icons[name] = { size = wide, shapes = shapes }
end

weapon("pistol", { box({ 10, 4, 28, 6, 1 }), polygon({ 12, 9, 20, 9, 17.5, 22, 9.5, 22 }),
    line({ 19, 14.5, 24, 14.5, 25, 10 }, 1.4), box({ 35, 2.6, 1.6, 2 }) })
weapon("ump", { box({ 14, 5, 24, 6.5, 1 }), box({ 37, 7, 7, 2.4 }), line({ 14, 7, 4, 7, 4, 13.5, 10, 8 }, 1.8),
    polygon({ 16, 11, 20.5, 11, 18.5, 19, 14, 19 }), polygon({ 26, 11, 30, 11, 31.5, 23, 27.5, 23 }) })
weapon("m4", { box({ 11, 7, 27, 5, 1 }), box({ 37, 8.4, 10.5, 2 }), polygon({ 1, 7, 12, 7.6, 12, 10.6, 1, 15 }),
    polygon({ 14, 11, 18, 11, 16, 19, 12, 19 }), polygon({ 21.5, 11, 26, 11, 28.5, 20, 24, 21.5 }),
    line({ 15, 7, 16, 4.4, 24, 4.4, 25, 7 }, 1.5), box({ 39, 4.5, 1.6, 4.5 }) })
weapon("sniper", { box({ 11, 10, 21, 4, 1 }), box({ 31, 10.4, 17, 1.7 }), polygon({ 0, 11, 13, 10, 13, 14, 0, 18 }),
    box({ 13, 4.8, 15, 3.4, 1.2 }), box({ 18, 8, 5, 2.4 }), box({ 19, 13, 4.5, 4.5 }) })
weapon("minigun", { box({ 3, 7, 18, 11, 2 }), box({ 20, 8, 27, 2.2 }), box({ 20, 11.4, 27, 2.2 }),
    box({ 20, 14.8, 27, 2.2 }), box({ 40, 6.8, 2.6, 11.4 }), line({ 7, 7, 9, 3, 16, 3, 18, 7 }, 1.8) })
weapon("grenade", { disc(24, 15, 8), box({ 21.5, 2.5, 5, 6, 1 }), line({ 26, 3.6, 31, 6, 34, 14 }, 1.6),
    arc({ 18.4, 4.6, 2.6, 0, 360 }, 1.2) })
weapon("katana", { line({ 3, 18, 13, 15.6 }, 3), line({ 13, 11.4, 15, 19.4 }, 1.8),
    polygon({ 14, 14, 47, 4, 43.5, 8, 31, 12.6, 14.6, 16.6 }) })
weapon("bat", { line({ 5, 18, 24, 12.6 }, 2.6), line({ 29, 11.2, 42, 7.4 }, 6.4), disc(4.4, 18.2, 2.2),
    polygon({ 17, 13.3, 28.1, 8.1, 29.9, 14.3, 17.7, 15.8 }) })
icons.katana2 = icons.katana

return icons
