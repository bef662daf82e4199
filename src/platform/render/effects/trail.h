#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace holdout {

/// A glowing ribbon over the path that a line on its object has just swept, such as a blade's edge.
class Trail : public Component {
public:
    struct Sample {
        Vec3 base;
        Vec3 tip;
        double time;
    };

    Vec3 base{0};  ///< The line's ends, in the object's space.
    Vec3 tip{0, 1, 0};
    Color color{1, 1, 1, 0.6F};
    float seconds = 0.2F;  ///< How long each stretch of the ribbon lasts.

    /// Makes room for the ribbon. It may be called at any time and leaves a running trail as it is.
    void initialise();
    void activate();
    /// Removes the ribbon at once.
    void deactivate();
    /// Fades the ribbon out, and then deactivates.
    void stopSmoothly(float fadeSeconds);

    bool isActive() const { return active_; }
    /// 1, falling to 0 through a smooth stop.
    float strength() const { return strength_; }
    /// Oldest first.
    std::span<const Sample> samples() const { return samples_; }

    static void describe(Description<Trail>& description);

private:
    void onEnable() override;
    void onLateUpdate() override;
    void onDisable() override;

    std::vector<Sample> samples_;
    bool active_ = false;
    float strength_ = 1;
    float fadeRate_ = 0;  ///< Strength lost a second.
};

}  // namespace holdout
