-- The menu: a home page and the pages that it opens, under one top bar.
--
-- A page is { page = its widgets, open = bindings, close = bindings, always = entries that are never hidden }.
local connectivity = require("ui.connectivity")
local home = require("menu.home")
local keepers = require("menu.shop.keepers")
local pages = require("menu.pages")
local topBar = require("menu.top_bar")
local ui = require("ui.widgets")
local wardrobe = require("menu.wardrobe")()
local weapons = require("menu.weapons")()

return {
    connectivity { Auto_Banner = true, Auto_Hide_MRec = true },
    { name = "Advert service", { "PxAPI" } },
    keepers(),
    wardrobe.always or false,
    weapons.always or false,
    ui.canvas { name = "Menu",
        topBar.build(),
        pages.home(home { openWardrobe = pages.opening("Wardrobe", wardrobe),
            openWeapons = pages.opening("Weapons", weapons) }),
        pages.build("Wardrobe", wardrobe),
        pages.build("Weapons", weapons),
    },
}
