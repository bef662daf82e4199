#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace holdout {

/// Switches many objects at once, for the buttons that would otherwise need a binding for each of them.
class SwitchGroup : public Component {
public:
    std::vector<Ref<Object>> on;   ///< Switched on by `Apply`.
    std::vector<Ref<Object>> off;  ///< Switched off by `Apply`, after `on`.

    void Apply();

    static void describe(Description<SwitchGroup>& description);
};

}  // namespace holdout
