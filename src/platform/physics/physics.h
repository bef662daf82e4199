#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/query.h"
#include "platform/scene/scene.h"

namespace holdout {

class Simulation;

/// The physics of a scene: `system<Physics>()`. It steps the bodies and answers queries.
///
/// A cast finds the nearest collider, leaving out those that it starts in. An overlap lists each collider
/// once, in an order that is the same in every run.
class Physics : public System {
public:
    static constexpr Vec3 gravity{0, -9.81F, 0};

    explicit Physics(Scene& scene);
    ~Physics() override;

    /// `length` may be infinite.
    std::optional<RayHit> raycast(const Ray& ray, float length, const QueryFilter& filter = {});
    std::optional<RayHit> linecast(const Vec3& from, const Vec3& to, const QueryFilter& filter = {});
    std::optional<RayHit> sphereCast(const Ray& ray, float radius, float length,
                                     const QueryFilter& filter = {});

    std::vector<Ref<Collider>> overlapSphere(const Vec3& center, float radius,
                                             const QueryFilter& filter = {});
    std::vector<Ref<Collider>> overlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation,
                                          const QueryFilter& filter = {});

    /// While set, nothing on or below one of the objects collides with or triggers anything of the other.
    void ignoreCollisions(Object& first, Object& second, bool ignore = true);

    /// For a projectile that sweeps its own path: tells both sides that it collided with what the cast found,
    /// or entered it if that is a trigger. The projectile needs no collider.
    static void deliverHit(Object& projectile, const RayHit& hit);

    /// How many rigid bodies are running, kinematic ones included.
    int bodyCount() const;

    /// For the components of this folder.
    Simulation& simulation() const { return *simulation_; }

private:
    void beginFrame() override;
    void beforeFixedStep() override;
    void fixedStep() override;
    void afterFixedSteps() override;

    const GameTime& time_;
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace holdout
