-- A figure that only stands at ease.
return {
    { rests = { { name = "Idle", clips = { (require("character.clips.idle")) } } } },
}
