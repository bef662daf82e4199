-- The sounds of weapons, by kind. Each is a clip for an item's `sound`.
local sounds = {}

local function crack(name, pitch, length, volume)
    sounds[name] = { name = name, layers = {
        { wave = "Noise", pitch = 2000, length = length, decay = 4, volume = volume, lowPass = pitch * 6,
            endLowPass = pitch },
        { wave = "Square", pitch = pitch, endPitch = pitch / 3, length = length * 0.6, decay = 4,
            volume = volume * 0.5, drive = 2 },
    } }
end

crack("pistol", 260, 0.16, 0.5)
crack("rifle", 200, 0.12, 0.45)
crack("sniper", 120, 0.35, 0.6)
crack("minigun", 300, 0.07, 0.35)
sounds.swing = { name = "swing", layers = {
    { wave = "Noise", pitch = 800, length = 0.22, attack = 0.08, decay = 2, volume = 0.3, lowPass = 900,
        endLowPass = 2400, highPass = 300 } } }
sounds.throw = { name = "throw", layers = {
    { wave = "Noise", pitch = 600, length = 0.18, attack = 0.05, volume = 0.2, lowPass = 1200 } } }
sounds.claws = { name = "claws", layers = {
    { wave = "Saw", pitch = 110, endPitch = 80, length = 0.4, attack = 0.05, volume = 0.35, lowPass = 700,
        resonance = 0.4, vibrato = 0.05, wobbleRate = 7 } } }
-- A soft thud of a boot on hard ground.
sounds.step = { name = "step", layers = {
    { wave = "Noise", pitch = 400, length = 0.07, decay = 6, volume = 0.12, lowPass = 500, endLowPass = 200 } } }

return sounds
