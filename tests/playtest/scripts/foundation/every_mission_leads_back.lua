-- Each mission, finished or not, has a way back to the menu.
local check = require("check")
for _, s in ipairs({"Downtown","Depot","Stadium","Range"}) do
  load_scene(s) wait(1)
  check.equal(scene(), s, s)
  check.equal(tap("LinkScene", "MENU_ACTION_GotoPage", "Mainmenu"), true, "way back from " .. s)
  wait(0.3)
  check.equal(scene(), "Mainmenu", "back from " .. s)
end
check.no_errors("missions")
