/*
 * Ties an item to the character above it and gives subclasses such as melee weapons and throwables
 * one way to make a use heard and known.
 */
#include "platform/shooter/items/item.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/ui/vector_icon.h"

namespace holdout {

void Item::onCreate() {
    holder_ = object().findInParents<Character>();
}

Character* Item::holder() const {
    return holder_.get();
}

void Item::announceUse() const {
    // An item without an `AudioSource` is used in silence; listeners of `used` are still told.
    if (AudioSource* source = object().find<AudioSource>()) source->playOnce(sound);
    used.raise();
}

void Item::describe(Description<Item>& description) {
    description.field("displayName", &Item::displayName)
        .field("icon", &Item::icon)
        .field("unlocked", &Item::unlocked)
        .field("quantity", &Item::quantity)
        .field("maxQuantity", &Item::maxQuantity)
        .field("blocksFireMode", &Item::blocksFireMode)
        .field("hold", &Item::hold)
        .field("sound", &Item::sound)
        .field("used", &Item::used);
}

}  // namespace holdout
