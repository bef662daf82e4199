#pragma once

#include "platform/scene/component.h"

namespace holdout {
class Health;
}

namespace holdout::Zavtor {

/// Gives the player the hit points of the highest character level owned.
class Choice_Level : public Component {
public:
    Ref<Health> Character;
    int LevelImport = 0;

    static void describe(Description<Choice_Level>& description);

private:
    void onStart() override;
};

/// Gives a character a fixed amount of extra health.
class HP_ADD : public Component {
public:
    Ref<Health> Character;
    int amountHP = 0;

    static void describe(Description<HP_ADD>& description);

private:
    void onStart() override;
};

}  // namespace holdout::Zavtor
