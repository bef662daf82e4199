#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace holdout {

/// A trigger volume along a wall that a character can take cover behind. Its object's height is the
/// volume's scale on y.
class CoverTrigger : public Component {
public:
    Ref<Object> wall;  ///< The wall's collider; unset, the volume itself stands for it.

    /// The point of the wall nearest `from`.
    Vec3 closestWallPoint(const Vec3& from) const;
    float height() const { return object().localScale().y; }

    static void describe(Description<CoverTrigger>& description);
};

/// Lets the player take cover: inside a cover trigger, Interact crouches it against the wall, and Interact
/// again, or walking out, leaves.
class CoverController : public Component, public ContactListener {
public:
    /// Set where a scene takes cover for the player, without a button.
    bool automaticMode = false;

    CoverTrigger* currentTrigger() const { return trigger_.get(); }
    bool isCovering() const { return covering_; }
    void takeCover();
    void leaveCover();

    static void describe(Description<CoverController>& description);

private:
    void onUpdate() override;
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;

    Ref<CoverTrigger> trigger_;
    bool covering_ = false;
};

}  // namespace holdout
