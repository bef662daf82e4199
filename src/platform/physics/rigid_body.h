#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace holdout {

class DynamicBody;

/// How a push is meant.
enum class Push {
    Force,         ///< Newtons, through the next step.
    Acceleration,  ///< m/s² whatever the mass, through the next step.
    Impulse,       ///< Newton seconds, at once.
};

/// What a fast body is kept from passing through. No body passes through scenery.
enum class CollisionDetection {
    Discrete,               ///< Scenery only.
    ContinuousSpeculative,  ///< Other bodies as well.
};

constexpr auto namesOf(CollisionDetection) {
    return std::to_array<std::string_view>({"Discrete", "ContinuousSpeculative"});
}

/// Lets the simulation move an object with the colliders on and below it. Between physics steps the object is
/// shown on its way from one step's pose to the next. Game code may move or turn it at any time, through the
/// object, and the simulation goes on from there.
///
/// A kinematic body is moved by game code alone: it pushes other bodies and enters triggers.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// The enabled body on the object or its nearest parent that has one; null if there is none.
    static RigidBody* carrying(const Object& object);

    /// m/s. A kinematic body keeps what it is given, for others to read, and does not move by it.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    /// Degrees a second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& degreesPerSecond);

    void push(const Vec3& amount, Push kind = Push::Force);
    /// At a point in the world, which turns the body as well.
    void pushAt(const Vec3& amount, const Vec3& point, Push kind = Push::Force);
    /// Away from `center`, fading to nothing at `radius`, as if the blast were `lift` metres lower.
    void pushByExplosion(float strength, const Vec3& center, float radius, float lift, Push kind);

    float mass() const { return mass_; }
    void setMass(float kilograms);
    /// In the object's space. Until it is set, it is the centre of the solid colliders.
    void setCenterOfMass(const Vec3& local);
    Vec3 worldCenterOfMass() const;

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    /// The shares of its speed and its spin that it loses in a second.
    void setDrag(float drag, float angularDrag);
    bool usesGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    /// Contacts and pushes do not turn a locked body.
    void setRotationLocked(bool locked);
    CollisionDetection collisionDetection() const { return collisionDetection_; }
    void setCollisionDetection(CollisionDetection detection) { collisionDetection_ = detection; }

    /// Slower than both for a moment, it falls asleep. Loose parts that never quite settle want higher ones.
    void setRestingSpeeds(float speed, float degreesPerSecond);

    /// Stops it at once and lets it sleep, or wakes it, after taking up a change of its layer.
    void fallAsleep(bool asleep = true);
    /// A body at rest stops being simulated until something touches, pushes or moves it.
    bool isSleeping() const;

    static void describe(Description<RigidBody>& description);

private:
    friend class DynamicBody;

    void onEnable() override;
    void onDisable() override;
    void enterOrLeaveSimulation();
    void applySettings();

    float mass_ = 1;
    float friction_ = 0.6F;
    float bounciness_ = 0;
    float drag_ = 0;  ///< The share of its speed that it loses in a second.
    float angularDrag_ = 0.05F;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool rotationLocked_ = false;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
    std::optional<Vec3> centerOfMass_;
    std::optional<Vec2> restingSpeeds_;  ///< m/s and rad/s
    Vec3 velocity_{0};                   ///< While it is not simulated.
    std::unique_ptr<DynamicBody> simulated_;
};

}  // namespace holdout
