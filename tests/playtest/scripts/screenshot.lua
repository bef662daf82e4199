-- The title and the menu can be pictured off screen, with no display at all.
local check = require("check")

local function checkPicture(what)
    local file = os.tmpname()
    screenshot(file)
    local picture = assert(io.open(file, "rb"))
    check.equal(picture:read(8), "\137PNG\r\n\26\n", what)
    picture:close()
    os.remove(file)
end

wait(1)
checkPicture("the title's picture is a PNG")
load_scene("Mainmenu")
wait(1)
checkPicture("the menu's picture is a PNG")
check.no_errors("after the pictures")
