#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/query.h"
#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace holdout {

class ColliderState;
class RigidBody;

/// Gives an object a solid form, or a trigger volume. It belongs to the rigid body on its object or the
/// nearest parent, and is scenery without one. It follows its object from the next frame or physics step.
///
/// On the bone layer it takes no part in the simulation and costs nothing until a query comes near.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    /// Null for scenery.
    RigidBody* body() const;

    /// Its solids in the world, where its object is now.
    std::vector<Shape> shapes() const;
    Bounds bounds() const;
    Vec3 closestPoint(const Vec3& point) const;
    /// Tests this collider alone, where its object is now. A radius makes the ray a moving sphere.
    std::optional<RayHit> raycast(const Ray& ray, float length, float radius = 0);

    /// Takes up changes to the fields that give its form.
    void reshape();

    static void describe(Description<Collider>& description);

protected:
    Collider();

private:
    friend class ColliderState;

    virtual std::size_t shapeCount() const { return 1; }
    virtual Shape localShape(std::size_t index) const = 0;
    Shape worldShape(std::size_t index) const { return localShape(index).placed(object().pose()); }

    void onEnable() override;
    void onDisable() override;

    bool trigger_ = false;
    std::unique_ptr<ColliderState> state_;
};

}  // namespace holdout
