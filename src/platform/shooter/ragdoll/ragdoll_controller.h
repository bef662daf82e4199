#pragma once

#include <memory>
#include <vector>

#include "platform/physics/joint.h"
#include "platform/scene/component.h"

namespace holdout {

class Collider;
class RigidBody;

/// Lets a figure go limp: its bone colliders become bodies of their own, joined at the joints within human
/// limits, that fall and tumble under whatever strikes them. A body that has come to rest for good lies apart
/// from the ground, which costs nothing, until something strikes it.
class RagdollController : public Component {
public:
    enum class State {
        Animated,   ///< The animator poses the bones.
        Ragdolled,  ///< The bones are loose, moving or at rest.
    };

    float restSeconds = 0.5F;  ///< s that no part goes anywhere before the body is laid to rest for good.

    State state() const { return state_; }
    bool isRagdolled() const { return state_ == State::Ragdolled; }
    /// Lying still for good: asleep, and touching nothing but what comes to strike it.
    bool isResting() const { return resting_; }
    /// How many of its parts are bodies that the simulation moves.
    int movingParts() const;

    /// Takes the bones from the animator, with the speed that it last gave them. Once is for good.
    void goLimp();
    /// A blow on one of its parts, in newton seconds: a body at rest first becomes bodies again.
    void strike(const Collider& part, const Vec3& impulse, const Vec3& point);
    /// Puts a body at rest back on the ground; it lies still until something moves it.
    void wake();

    static void describe(Description<RagdollController>& description);

private:
    struct Part {
        Ref<Object> bone;
        Ref<RigidBody> body;
        int above = -1;    ///< The part that it hangs from.
        int link = -1;     ///< Its bone among the links.
        Vec3 restedAt{0};  ///< Where it was as the body last began to keep still.
    };

    /// An object between this one and a part, with its own pose as the last frame left it. Copying the local
    /// poses costs nothing; the world poses of the past frame are put together only when the figure goes
    /// limp.
    struct Link {
        Ref<Object> object;
        int parent = -1;  ///< Among the links; below 0, this object.
        Pose local;
    };

    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void sample();
    void loosen(Part& part, const Pose& before, float seconds);
    std::vector<Pose> sampledPoses() const;
    void join();
    void tip();
    void settleForGood();

    std::vector<Part> parts_;
    std::vector<Link> links_;
    Pose sampledRoot_;
    std::vector<std::unique_ptr<BodyJoint>> joints_;
    State state_ = State::Animated;
    bool resting_ = false;
    float sampledAt_ = 0;  ///< s of game time
    float asleepFor_ = 0;  ///< s since the parts' places were last taken
};

}  // namespace holdout
