-- The practice ground. The player starts in the middle with the vehicles to the west, the things that break to
-- the east, the odd pieces to the north and the ways to aim to the south, each under a sign; the figure dressed as
-- the wardrobe left it stands beside a mannequin in the same outfit, and the display's button leads back to the menu.
local bicycle = require("vehicles.bicycle")
local body = require("character.body")
local car = require("vehicles.car")
local connectivity = require("ui.connectivity")
local destructibles = require("combat.destructibles")
local display = require("levels.display")
local driveButton = require("vehicles.drive_button")
local driver = require("vehicles.driver")
local layers = require("common.layers")
local level = require("levels.level")
local motorcycle = require("vehicles.motorcycle")
local palette = require("common.palette")
local pickups = require("levels.pickups")
local player = require("character.player")
local playable = require("levels.player")
local practice = require("combat.practice")
local props = require("levels.props")
local shapes = require("common.shapes")
local ui = require("ui.widgets")
local wardrobe = require("character.wardrobe")
local zombie = require("rigs.zombie")
local zombieLooks = require("character.zombies")
local zombies = require("levels.zombies")

local box, cylinder = shapes.box, shapes.cylinder

local daylight = { "Atmosphere", sunPitch = 42, sunYaw = 210, sunColor = "#fff2dc", skyLight = "#9fb4d8",
    groundLight = "#5a5040", zenith = "#4f79b8", horizon = "#c9d6e2", fogStart = 25, fogEnd = 90, shadowRange = 20 }

local size = { 120, 110 }

-- Waist-high, with room along its near side to take cover: Interact there crouches the player against it.
local function coverWall(position)
    local wall = { 4, 1.2, 0.4 }
    return {
        props.block("Cover wall", position, wall, palette.concrete),
        { name = "Cover zone", layer = layers.zone, position = { position[1], 0.6, position[3] - 0.8 },
            scale = { 1, wall[2], 1 },
            { "BoxCollider", size = { wall[1], 1, 1.2 }, trigger = true }, { "CoverTrigger", wall = "Cover wall" } },
    }
end

-- The sand with a concrete apron round the start, a target board and a low wall to shoot from behind.
local function ground()
    return { name = "Range ground",
        props.ground(size, palette.mix(palette.sand, palette.khaki, 0.5), {
            box({ 0, 0.01, -2 }, { 10, 0.02, 10 }, palette.concrete),
            box({ -20, 0.01, 8 }, { 16, 0.02, 40 }, palette.asphalt),
        }),
        props.edges(size),
        coverWall({ -1, 0, 7 }),
        { name = "Target board", { "MeshRenderer", model = {
            cylinder({ 2.5, 1, 12 }, { 0.08, 2, 0.08 }, palette.charcoal, { sides = 6 }),
            cylinder({ 2.5, 1.7, 12.04 }, { 0.9, 0.9, 0.06 }, palette.white, { sides = 16, rotation = shapes.alongZ }),
            cylinder({ 2.5, 1.7, 12 }, { 0.6, 0.9, 0.06 }, palette.red, { sides = 16, rotation = shapes.alongZ }),
            cylinder({ 2.5, 1.7, 11.96 }, { 0.25, 0.9, 0.06 }, palette.white, { sides = 16,
                rotation = shapes.alongZ }),
        } } },
    }
end

local start = { 0, 0, -6 }

-- A board on two posts, turned so that its words, on its -z side, face the start, or turned by `yaw` degrees.
-- `lift` raises the board by that many metres, high enough to walk under; such a board is not solid, so that a
-- camera looking down past it is not pulled in.
local function sign(text, position, yaw, lift)
    local width = #text * 0.45 + 0.8
    local height = 1.6 + (lift or 0)
    yaw = yaw or math.deg(math.atan(-(start[1] - position[1]), -(start[3] - position[3])))
    return { name = text .. " sign", position = position, rotation = { 0, yaw, 0 },
        not lift and { "BoxCollider", center = { 0, height, 0 }, size = { width, 0.9, 0.12 } },
        { "MeshRenderer", model = {
            box({ -width / 2 + 0.2, height / 2, 0.05 }, { 0.1, height, 0.1 }, palette.charcoal),
            box({ width / 2 - 0.2, height / 2, 0.05 }, { 0.1, height, 0.1 }, palette.charcoal),
            box({ 0, height, 0 }, { width, 0.9, 0.1 }, palette.ink),
            shapes.text(text, { 0, height, -0.06 }, 0.45, palette.yellow, { glow = true }),
        } } }
end

local function ramp(name, position, size)
    return { name = name, position = position, rotation = { -12, 0, 0 },
        { "BoxCollider", size = size },
        { "MeshRenderer", model = box({ 0, 0, 0 }, size, palette.concrete) } }
end

-- To the west: a car, a motorcycle and a bicycle side by side, each with room on its left, and a ramp up the lane.
local function vehicles()
    return { name = "Vehicles",
        sign("VEHICLES", { -19, 0, -8.5 }),
        car { name = "Range car", position = { -14, 0, -2 } },
        motorcycle { name = "Range motorcycle", position = { -20, 0, -2 } },
        bicycle { name = "Range bicycle", position = { -25, 0, -2 } },
        ramp("Ramp", { -20, 0.4, 22 }, { 6, 0.6, 10 }),
        sign("RAMP", { -24.5, 0, 15 }),
        driveButton(),
    }
end

-- To the east: crates for any bullet, barrels that blow up, a barricade that only heavy rounds or a ram with the
-- armoured truck break (the truck counts as a heavy round), and one for the player's shotgun.
local function breakables()
    local truck = car { name = "Ram truck", position = { 24, 0, -4 }, color = palette.steel,
        tuning = { Engine = { TorqueForce = 1600 } } }
    truck.tag = "BulletHeavy"
    return { name = "Breakables",
        sign("CRATES", { 10, 0, -2 }),
        destructibles.crate { name = "Crate 1", position = { 8, 0, 4 } },
        destructibles.crate { name = "Crate 2", position = { 10, 0, 4 }, rotation = { 0, 15, 0 } },
        destructibles.crate { name = "Crate 3", position = { 12, 0, 4 } },
        sign("BARRELS", { 18, 0, 2 }),
        destructibles.barrel { name = "Barrel 1", position = { 17, 0, 9 } },
        destructibles.barrel { name = "Barrel 2", position = { 19, 0, 9 }, slowMotion = true },
        sign("RAM THE BARRICADE", { 29, 0, -1 }),
        truck,
        destructibles.barricade { name = "Barricade", position = { 24, 0, 14 } },
        sign("SHOTGUN", { 36, 0, 2 }),
        destructibles.barricade { name = "Shotgun barricade", position = { 36, 0, 10 } },
    }
end

-- A zombie that sees nobody and walks a small round with the trail screen's blade in its hand, so that the blade
-- is always moving and its trail can be seen. Like the dummy, it never falls, since the screen holds its blade.
local function bladeBearer(position)
    local route = "Blade bearer route"
    return {
        { name = route, position = position, { "WaypointPath", points = { { -3, 0, 0 }, { 3, 0, 0 } } } },
        zombie { name = "Blade bearer", position = position, health = 1000000,
            figure = zombieLooks.body(zombieLooks.walkers[2], { RightGrip = practice.trailBlade {} }),
            brain = { SensorLayerMask = { layers.world }, FieldOfView = { Radius = 0.1, Angle = 1 },
                waypointPath = route, destination = position } },
    }
end

-- To the north: the gravity sphere with its loose balls, the dead zone on a bomb carrier's round, the blade
-- that the trail screen's buttons work on, and, out to the north-east, the small planet that the player can walk
-- right round.
local function oddments()
    return { name = "Oddments",
        sign("GRAVITY", { -6, 0, 24 }),
        practice.gravitySphere { position = { -6, 2, 30 }, loose = 8, drag = 2 },
        sign("DEAD ZONE", { 8, 0, 24 }),
        practice.deadZone { position = { 8, 0, 32 } },
        zombies.bomber { name = "Bomber", position = { 8, 0, 40 }, yaw = 180, variety = 2,
            points = { { 0, 0, -8 }, { 4, 0, -8 }, { 4, 0, 2 }, { 0, 0, 2 } } },
        sign("TRAIL", { 4.5, 0, 17 }),
        bladeBearer { -1, 0, 19 },
        sign("PLANET", { 37, 0, 17 }),
        practice.planet { position = { 40, 0, 42 } },
    }
end

-- Beside the target board, a zombie that sees nobody and never falls: something to land hits and head shots on.
local function targetDummy()
    local position = { 5, 0, 12 }
    return {
        sign("TARGET", { 8.5, 0, 13.5 }),
        zombie { name = "Target dummy", position = position, rotation = { 0, 180, 0 }, health = 1000000,
            figure = zombieLooks.body(zombieLooks.walkers[1]),
            brain = { SensorLayerMask = { layers.world }, FieldOfView = { Radius = 0.1, Angle = 1 },
                destination = position } },
    }
end

-- Beside the start, rounds and first aid that flash every 2 s and are taken by holding Interact, which the
-- missions' pick-ups, taken on touch, do not show.
local function blinkingPickUps()
    local made = {
        pickups.ammunition("Range ammunition", { 4, 0, -4.5 }),
        pickups.medkit("Range first aid", { 4, 0, -2.5 }),
    }
    for _, pickUp in ipairs(made) do
        for _, entry in ipairs(pickUp) do
            if entry[1] == "PickUp" then entry.byHand = true end
        end
        pickUp[#pickUp + 1] = { "Zavtor.FX.GlowBlink" }
    end
    return made
end

-- What the player can try here beyond driving: a double press of Run dashes, and a jump is carried by its own
-- animation, a leap forward, while the player stands upright or upside down (on the planet's sides it is not).
local dash = { "ZvDashSkill", duration = 0.3, DashSpeed = 12, TimeToUseDashAgain = 1,
    ForwardMovementCurve = { { 0, 1 }, { 1, 1 } }, SidesMovementCurve = { { 0, 0 }, { 1, 0 } },
    UpMovementCurve = { { 0, 0 }, { 1, 0 } } }
local leapByAnimation = { "Zavtor.AnimatorStateMachineBehaviours.ForceRootMotion", state = "Jump" }

-- The aim scripts wait switched off until an aim pad switches one on.
local aimScripts = {
    { "Zavtor.ActionScripts.AimOnMousePosition", enabled = false },
    { "Zavtor.ActionScripts.AimOnRightJoystickDirection", enabled = false },
}

local function abilities()
    local list = driver()
    list[#list + 1] = dash
    list[#list + 1] = leapByAnimation
    for _, script in ipairs(aimScripts) do list[#list + 1] = script end
    list[#list + 1] = { "CoverController" }
    return list
end

-- To the south, a row of pads, each under its raised sign: the shoulder view with its crosshair, and the pointer
-- and the stick, each aiming in the world from above or in a side view's plane. A side view looks north, so that
-- right on the stick is right on the screen.
local function aimStations()
    local crosshair = function(shown) return { { "Crosshair", active = shown } } end
    local stations = {
        { "SHOULDER AIM", "Crosshair", "Camera Rig", palette.silver },
        { "MOUSE AIM", "Pointer", "Top View", palette.teal },
        { "MOUSE SIDE VIEW", "PointerSideView", "Side View", palette.cyan },
        { "STICK AIM", "Stick", "Top View", palette.gold },
        { "STICK SIDE VIEW", "StickSideView", "Side View", palette.orange },
    }
    local made = { name = "Aim stations",
        practice.fixedView { name = "Top View", pitch = 50, distance = 9 },
        practice.fixedView { name = "Side View", pitch = 5, distance = 7 },
    }
    for index, station in ipairs(stations) do
        local x = (3 - index) * 7.5 -- read from the start, facing south: left to right
        -- Over its pad, to walk under, and facing north: no board stands between a view and its player.
        made[#made + 1] = sign(station[1], { x, 0, -14 }, 180, 1.4)
        made[#made + 1] = practice.aimPad { name = station[1] .. " pad", position = { x, 0, -14 }, aim = station[2],
            view = station[3], color = station[4], chosen = crosshair(station[2] == "Crosshair") }
    end
    return made
end

local function trailButtons()
    local screen = practice.trailScreen {}
    screen[1].top = 150  -- under the display's health, above where a touch stick comes up
    return ui.canvas { name = "Trail Controls", order = -1, screen }
end

-- A headless figure on a pole that wears the stored outfit.
local function mannequin()
    local models, script = {}, { "Clothes_Choice_InGame" }
    for number = 1, wardrobe.outfitCount do
        for _, object in ipairs(wardrobe.outfit(number)) do
            models[#models + 1] = object
            script[object.name] = object.name
        end
    end
    local stand = { "MeshRenderer", model = {
        cylinder({ 0, 0.02, 0 }, { 0.5, 0.04, 0.5 }, palette.charcoal, { sides = 12 }),
        cylinder({ 0, 0.5, -0.12 }, { 0.04, 1, 0.04 }, palette.steel, { sides = 6 }),
    } }
    return { name = "Mannequin", position = { -2, 0, 1.4 }, rotation = { 0, 170, 0 },
        body({ animations = nil }), models, script, { name = "Mannequin stand", stand } }
end

return {
    connectivity {},
    { name = "Range light", daylight },
    { name = "Ways", { "NavigationMesh", size = { size[1], 20, size[2] } } },
    ground(),
    level.withAbilities(playable.build { position = start, yaw = 0, shotgun = true }, abilities()),
    { name = "Dressed figure", position = { -3.4, 0, 1.4 }, rotation = { 0, 190, 0 }, player({ colliders = true }) },
    mannequin(),
    display { objective = "PRACTICE GROUND",
        hint = "Vehicles to the west, things to break to the east, ways to aim behind you." },
    vehicles(),
    blinkingPickUps(),
    targetDummy(),
    aimStations(),
    breakables(),
    oddments(),
    trailButtons(),
}
