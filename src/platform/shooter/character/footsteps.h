#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// Sounds a step whenever a foot of the character lands. Disable it for silence.
class Footsteps : public Component {
public:
    static void describe(Description<Footsteps>& description);
};

}  // namespace holdout
