-- What the player sees in play: the objective with its count or clock, health, coins, the crosshair, a way
-- back to the menu, the touch controls and, for the first seconds, the card of the controls. It lies under a
-- `UserInterface_Wait_Start`, so that it appears once the rig is chosen, and it hides the adverts while it is
-- up. The hit marker, the prompt and the held item's panel lie there too, since they keep the player that they
-- first find.
--   objective   the line that says what to do
--   counter     { name =, total = } for the label that a mission counts on, shown as "n / total"
--   clock       the name of the label that a timer writes, with `clockIcon`
--   hint        a longer line shown for the first seconds
local combat = require("combat.display")
local controls = require("ui.controls")
local icons = require("ui.icons")
local theme = require("ui.theme")
local touch = require("ui.touch")
local ui = require("ui.widgets")
local wallet = require("ui.wallet")

local color, margin, gap = theme.color, theme.margin, theme.gap

local function objective(options)
    local progress = options.counter and ui.group { name = "Progress", active = false, left = 16, top = 46,
        width = 200, height = 36,
        ui.label { name = options.counter.name, text = "0", style = theme.text.hud, color = color.accent,
            align = "Right", left = 0, width = 70 },
        ui.label { text = "/ " .. options.counter.total, style = theme.text.hud, align = "Left", left = 78,
            width = 120 },
    } or false
    return ui.image { name = "Objective", active = false, left = margin, top = margin, width = 340,
        height = options.counter and 92 or 52,
        style = theme.plate.card, color = color.well,
        ui.label { name = "Objective text", text = options.objective, icon = options.icon, style = theme.text.strong,
            align = "Left", left = 16, right = 12, top = 10, height = 30 },
        progress,
    }
end

local function clock(options)
    return options.clock and ui.image { name = "Clock plate", top = margin, width = 200, height = 56,
        style = theme.plate.pill, color = color.well,
        ui.label { name = options.clock, text = "00 : 00", icon = options.clockIcon or icons.clock,
            style = theme.text.hud, left = 12, right = 12 },
    } or false
end

local function health(top)
    return ui.group { name = "Health", left = margin, top = top, width = 340, height = 34,
        { "HealthDisplay", bar = "Health bar", figure = "Health figure" },
        ui.image { sprite = icons.heart, color = color.danger, left = 0, width = 30, height = 30 },
        ui.image { name = "Health well", style = theme.plate.pill, color = color.well, left = 40, right = 86,
            height = 18,
            ui.image { name = "Health bar", style = theme.plate.pill, color = color.danger },
        },
        ui.label { name = "Health figure", text = "400", style = theme.text.number, align = "Right", right = 0,
            width = 80 },
    }
end

local function corner()
    return ui.group { name = "Corner", right = margin, top = margin, width = 190 + gap + 56, height = 56,
        wallet { left = 0, width = 190, height = 48 },
        ui.button { name = "Menu", icon = icons.home, face = theme.button.secondary, right = 0, width = 56,
            height = 56, back = true,
            onClick = { { "Way back", "LinkScene", "MENU_ACTION_GotoPage", "Mainmenu" } } },
    }
end

local function hint(text)
    return text and ui.image { name = "Hint", top = 210, width = 640, height = 56, style = theme.plate.pill,
        color = color.well,
        { "Destroy_Timer", Timer_Destroy_Delay = 6 },
        ui.label { text = text, style = theme.text.strong, left = 24, right = 24 },
    } or false
end

return function(options)
    local below = margin + (options.counter and 92 or 52) + gap
    return {
        { name = "Way back", { "LinkScene" } },
        -- The objective and its count are switched on at the start by the scripts that show them, so that they
        -- come up with the display.
        { name = "Display starter", { "UserInterface_Wait_Start", User_Interface = "Display" },
            { "Start_Canvas_Quest", Canvas_Quest = "Objective" },
            options.counter and { "Show_Score_UI", UI_Score = "Progress" } or false },
        { name = "Display", active = false,
            { "HideBanner" }, { "HideMRec" },
            ui.canvas { name = "Readouts",
                objective(options), clock(options), health(below), corner(),
                hint(options.hint),
                ui.image { name = "Crosshair", sprite = icons.crosshair, color = "#ffffffd0", width = 34,
                    height = 34 },
            },
            ui.canvas { name = "User_Interface",
                combat.hitMarker(), combat.prompts(), combat.heldItem() },
            touch {},
            controls(),
        },
    }
end
