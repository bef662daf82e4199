-- The one buy panel that every item has, and the objects behind it that must always run.
--
-- The price options, the video button and its confirmation lie inside the buy panel, so that nothing of an
-- owned item can be paid for again. The panel's own button is only its highlight: it lights up once the next
-- video unlocks the item, and is bound to nothing. Only the video button opens the confirmation, so its rest
-- cannot be skipped.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color

-- The rim of a buy panel, which lights up once the next video unlocks the item.
local highlight = { top = color.accent, bottom = color.accent, lip = "#00000000", radius = 20, depth = 0,
    sound = theme.button.clear.sound }

local offer = {}

-- Where the parts of a panel go: beside each other on a page, or stacked in a narrow column.
offer.wide = { width = 520, height = 224, price = { left = 24, width = 220, top = 64, height = 60 },
    watched = { left = 24, top = 140 }, toGo = { left = 146, top = 140 },
    video = { right = 24, width = 220, top = 64, height = 60 } }
offer.tall = { width = 300, height = 330, price = { left = 20, right = 20, top = 60, height = 56 },
    watched = { left = 20, top = 128 }, toGo = { right = 20, top = 128 },
    video = { left = 20, right = 20, top = 206, height = 56 } }

local function placed(fields, place)
    for key, value in pairs(place) do fields[key] = value end
    return fields
end

-- The names of an item's labels and panels that are not the game's own.
local function named(item, part)
    return item.stem .. " " .. part
end

-- Each option fills the place of the price; the counter shows one at a time. The menu has hundreds of them,
-- so each is written in one go rather than placed afterwards.
local function priceOption(item, step, layout)
    local place, isSold = layout.price, item.shop ~= nil
    local fields = { name = item.option .. step, active = step == item.ladder, text = tostring(step * 1000),
        icon = icons.coin, style = theme.text.number, left = place.left, right = place.right, width = place.width,
        top = place.top, height = place.height,
        -- Nothing sells a count-only item: its options only mark the progress.
        color = not isSold and color.muted or nil, face = isSold and theme.button.primary or nil,
        onClick = isSold and { { item.shop, item.shop, item.unlock .. step } } or nil }
    return isSold and ui.button(fields) or ui.label(fields)
end

local function priceOptions(item, layout)
    local options = {}
    for step = item.ladder, 1, -1 do options[#options + 1] = priceOption(item, step, layout) end
    return options
end

-- A number over its caption, without a group of their own: the menu has a great many of them.
local function figure(name, caption, text, place)
    return {
        ui.label(placed({ name = name, text = text, style = theme.text.number, width = 110, height = 30 }, place)),
        ui.label(placed({ text = caption, style = theme.text.caption, color = color.muted, width = 110, height = 22,
            y = 34 }, place)),
    }
end

local function confirmation(item)
    return ui.modal { name = named(item, "confirmation"), active = false,
        ui.panel { width = 480, height = 300,
            ui.label { text = "WATCH A VIDEO FOR " .. item.title .. "?", icon = icons.video, style = theme.text.body,
                left = 40, right = 40, top = 60, height = 90 },
            ui.button { name = named(item, "watch"), text = "WATCH", icon = icons.play, face = theme.button.video,
                right = 32, bottom = 28, width = 190, height = 60, preferred = true,
                onClick = { { item.button, item.button, "ShowRewardVideo" } } },
            ui.button { name = named(item, "not now"), text = "NOT NOW", left = 32, bottom = 28, width = 190,
                height = 60, back = true, onClick = { { item.button, item.button, "Cancel_UI_AD" } } },
        },
    }
end

local function videoButton(item, layout)
    local handler = item.confirms and "Show_UI_AD" or "ShowRewardVideo"
    local script = { item.button, chestTimer = named(item, "rest") }
    if item.confirms then script.UI_WatchAD = named(item, "confirmation") end
    if item.handed then script.chestButton = item.button end
    return ui.button(placed({ name = item.button, text = "WATCH VIDEO", icon = icons.video,
        face = theme.button.video, onClick = { { item.button, item.button, handler } },
        script,
        ui.label { name = named(item, "rest"), text = "", style = theme.text.caption,
            color = color.muted, bottom = -30, height = 24 },
    }, layout.video))
end

-- The buy panel of `item`, placed by `fields`, in `layout` (offer.wide unless it says otherwise).
function offer.build(item, fields, layout)
    layout = layout or offer.wide
    fields.name, fields.face = item.buy, highlight
    fields.width, fields.height = fields.width or layout.width, fields.height or layout.height
    -- No shop lights a count-only item's rim, and nothing is unlocked by its videos.
    if not item.shop then fields.interactable = false end
    table.insert(fields, {
        ui.panel { left = 3, right = 3, top = 3, bottom = 3 },
        ui.label { text = item.title, style = theme.text.heading, align = "Left", left = 20, top = 12, height = 40 },
        priceOptions(item, layout),
        figure(named(item, "watched"), "VIDEOS WATCHED", "0", layout.watched),
        figure(named(item, "to go"), "STILL NEEDED", tostring(item.ladder), layout.toGo),
        videoButton(item, layout),
        item.confirms and confirmation(item) or false,
    })
    return ui.button(fields)
end

-- What an owned item shows where its buy panel was.
function offer.owned(item, fields, layout)
    layout = layout or offer.wide
    fields.name = item.use or named(item, "owned")
    fields.active = item.use == nil
    fields.width, fields.height = fields.width or layout.width, fields.height or layout.height
    table.insert(fields, ui.label { text = "OWNED", icon = icons.check, style = theme.text.heading,
        color = color.toxic })
    return ui.group(fields)
end

-- The counter of `item`, which must run whether its page is shown or not.
function offer.counter(item)
    local counter = { item.counter, CashDisplay = named(item, "watched"), Count_AD_Show = named(item, "to go") }
    for step = 1, item.ladder do counter[item.option .. step] = item.option .. step end
    return { name = item.counter, counter }
end

return offer
