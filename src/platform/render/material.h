#pragma once

#include "platform/core/maths.h"

namespace holdout {

template <class T>
class Description;

/// How a model is drawn, beyond its own colours.
struct Material {
    static constexpr int solidQueue = 2000;
    static constexpr int translucentQueue = 3000;

    /// Lower queues are drawn first. What can be seen through is never drawn before `translucentQueue`.
    int renderQueue = solidQueue;
    /// A mask is invisible, and hides whatever a later queue draws behind it.
    bool isMask = false;
    bool isUnlit = false;
    Color tint{1};  ///< Multiplies the model's colours and opacity.
    bool emits = false;
    Color emission{0};  ///< Light added to the surface while `emits` is set.

    static void describe(Description<Material>& description);
};

}  // namespace holdout
