-- Recipes of the sounds that several scenes share. A recipe is a list of layers, each an oscillator with an
-- envelope: see `SoundLayer` in src/platform/audio/audio_clip.h.
local sounds = {}

local function clip(name, layers)
    sounds[name] = { name = name, layers = layers }
end

-- One note after another, `step` seconds apart, each ringing for `length`.
local function melody(wave, step, length, volume, pitches)
    local layers = {}
    for i, pitch in ipairs(pitches) do
        layers[i] = { wave = wave, pitch = pitch, start = (i - 1) * step, length = length, volume = volume,
            lowPass = 5000 }
    end
    return layers
end

clip("click", { { wave = "Triangle", pitch = 820, endPitch = 520, length = 0.06, volume = 0.3 } })
clip("select", melody("Triangle", 0.06, 0.16, 0.35, { 659, 880 }))
clip("coins", melody("Square", 0.07, 0.3, 0.12, { 988, 1319 }))
clip("unlock", melody("Triangle", 0.07, 0.4, 0.3, { 523, 659, 784, 1047, 1319 }))
clip("refusal", melody("Saw", 0.12, 0.16, 0.25, { 156, 117 }))
clip("win", melody("Square", 0.13, 0.7, 0.11, { 392, 523, 659, 784, 659, 784, 1047 }))
clip("lose", melody("Saw", 0.3, 0.8, 0.16, { 294, 277, 262, 196 }))

return sounds
