-- Takes a picture of the frame, named for what it shows, into the folder that HOLDOUT_PICTURES names; without
-- it, none is taken, so that a run leaves nothing behind.
return function(name)
    local folder = os.getenv("HOLDOUT_PICTURES")
    if folder then screenshot(folder .. "/" .. name .. ".png") end
end
