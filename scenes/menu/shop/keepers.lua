-- What the shops stand on: the shops, the counters and the restorers of every family, on objects that are
-- always active, since each must run whichever page is open. The wallet and the status live in the top bar,
-- which is always shown too.
local catalogue = require("catalogue")
local items = require("menu.shop.items")
local offer = require("menu.shop.offer")
local sounds = require("common.sounds")

-- The fields through which a shop or a restorer reaches each item's objects.
local function partsOf(item, shop)
    for _, part in ipairs({ "buy", "use", "model", "lockedModel", "lockOverlay" }) do
        local name = item[part]
        if name then shop[name] = name end
    end
end

local function shop(list)
    local isEquipment = list.name == "Level" or list.name == "Weapon"
    local script = { list.shop, LockSound = sounds.refusal }
    script[isEquipment and "SelectSound" or "UnlockSound"] = isEquipment and sounds.select or sounds.unlock
    for _, item in ipairs(list) do partsOf(item, script) end
    if list.name == "Level" then script.MaxLevel = "MaxLevel" end
    return { name = list.shop, { "AudioSource" }, script }
end

-- The weapons' restorer leaves the locked model to its overlay, and the levels' to the panels alone.
local restorerParts = {
    Weapon = { buy = true, model = true, lockOverlay = true },
    Level = { buy = true },
    Armor = { buy = true, use = true, model = true, lockedModel = true },
}

local function restorer(list)
    local script = { list.restorer }
    local wanted = restorerParts[list.name] or { buy = true, use = true }
    for _, item in ipairs(list) do
        for part in pairs(wanted) do script[item[part]] = item[part] end
    end
    if list.name == "Level" then script.MaxLevel = "MaxLevel" end
    return { name = list.restorer, script }
end

return function()
    local keepers = {}
    for _, family in ipairs(catalogue.families) do
        -- Count-only items have neither a shop nor a restorer.
        if family.shop then
            local list = items[family.name]
            keepers[#keepers + 1] = shop(list)
            keepers[#keepers + 1] = restorer(list)
        end
    end
    for _, item in ipairs(items) do keepers[#keepers + 1] = offer.counter(item) end
    return { name = "Shop keepers", keepers }
end
