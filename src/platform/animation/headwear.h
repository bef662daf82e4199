#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// Tucks hair away for as long as it runs, by shrinking the joint that the bulk of every hair style follows.
class Headwear : public Component {
public:
    Ref<Object> crown;

    static void describe(Description<Headwear>& description);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace holdout
