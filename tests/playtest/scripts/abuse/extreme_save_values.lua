-- A save with extreme or wrong values under every key of the game opens, and the menu runs: no crash, no error,
-- and a wallet that does not wrap.
local check = require("check")

local stems = { "Ump", "Sniper", "M4", "Granade", "Katana1", "Katana2", "Basball", "Minigun", "Pistola", "Dual",
    "Head", "Feet", "Upper", "Lower", "Helmet1", "Helmet2", "Helmet3", "Helmet4", "Armorbody", "ArmorBody", "Glove",
    "Kneepads" }
for level = 1, 10 do stems[#stems + 1] = "Level" .. level end
for hair = 2, 16 do stems[#stems + 1] = ("Hair%02d"):format(hair) end
for outfit = 2, 13 do stems[#stems + 1] = "Clothes" .. outfit end
for eyes = 2, 7 do stems[#stems + 1] = ("Eyes%02d"):format(eyes) end
for _, accessory in ipairs({ "1_1", "1_2", "2_1", "2_2", "2_3", "2_4", "3_1", "4_1", "4_2", "5_1", "5_2", "6_1" }) do
    stems[#stems + 1] = "Accessories" .. accessory
end

local keys = { "SavedCash", "level", "LastButtonOpen", "Hair", "Helmet", "Eyes", "Clothes", "Pajama", "Underware",
    "Access1", "Access2", "Access3", "Access4", "Access5", "Access6", "_Armor", "_Glove", "_KeePads", "Katana" }
for _, stem in ipairs(stems) do
    keys[#keys + 1] = stem
    keys[#keys + 1] = stem .. "AD"
    keys[#keys + 1] = "SavedCash" .. stem .. "AD"
end

local values = { -1, 2147483647, -2147483648, "a word where a number belongs" }
for round, value in ipairs(values) do
    for _, key in ipairs(keys) do store(key, value) end
    restart()
    load_scene("Mainmenu")
    wait(0.5)
    check.equal(scene(), "Mainmenu", "the menu with the save's values set to " .. tostring(value))
    -- The hourly gift pays on top of whatever the balance is, and the balance never wraps.
    local before = get("GobalCash", "TotalCash")
    if tap("GiftButton", "tap") then
        wait(0.2)
        finish_advert(true)
        wait(0.2)
    end
    check.equal(get("GobalCash", "TotalCash") >= before, true, "a credit never lowers the balance " .. round)
    tap("Select_Weapon", "Select_Ump")
    wait(0.2)
    check.no_errors("the menu with extreme values " .. round)
end
