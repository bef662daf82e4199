#pragma once

#include "platform/scene/component.h"
#include "wardrobe/pattern/row.h"
#include "wardrobe/pattern/slot.h"

namespace holdout {

/// Shows the stored option on a level character, once, when it starts. An option without a model, such as
/// no helmet, leaves the character as the scene has dressed it.
class LevelLook : public Component {
public:
    static void describeModels(Description<LevelLook> description, const Series& models);

protected:
    /// `lastRead` is the member in which the subclass shows the value that it read.
    LevelLook(const Choice& choice, const Series& models, int& lastRead);
    LevelLook(const Slot& slot, int& lastRead) : LevelLook(slot.choice, slot.models, lastRead) {}

    void onStart() override;

private:
    /// Switches whatever else goes with the option's model.
    virtual void prepareFor(int /*number*/) {}

    const Choice& choice_;
    Row models_;
    int& lastRead_;
};

}  // namespace holdout
