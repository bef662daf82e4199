#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Trail;

/// A test screen for the weapon trail: four buttons switch it on, off and off smoothly.
class _Start_Trail : public Component {
public:
    Ref<Trail> ProTrailDistort;
    Ref<Object> Tail;  ///< Kept shown.

    static void describe(Description<_Start_Trail>& description);

private:
    void onUpdate() override;
};

}  // namespace holdout
