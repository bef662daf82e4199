#pragma once

#include "wardrobe/pattern/choice.h"
#include "wardrobe/select_sound.h"

namespace holdout {

/// The handlers behind a slot's select buttons. They test no ownership: a button lies in its item's use
/// panel, which only an owner gets to see.
class SelectButtons : public SelectSoundPlayer {
protected:
    /// Saves the option at once, so that it survives even if the game is closed within the frame.
    void choose(const Choice& choice, int number);
    /// The same, leaving the option's code in one of the subclass's statics first.
    void choose(const Choice& choice, int number, int& lastChosen);
};

}  // namespace holdout
