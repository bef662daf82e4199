#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace holdout {

/// A box along the axes of its object.
class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    static void describe(Description<BoxCollider>& description);

private:
    Shape localShape(std::size_t index) const override;
};

/// A ball.
class SphereCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5F;

    static void describe(Description<SphereCollider>& description);

private:
    Shape localShape(std::size_t index) const override;
};

/// What capsules and cylinders share: they stand along y until `rotation` turns them.
class RoundCollider : public Collider {
public:
    Vec3 center{0};
    Quat rotation = noRotation;
    float radius = 0.5F;
    float height = 2;  ///< From end to end.

    static void describe(Description<RoundCollider>& description);

protected:
    explicit RoundCollider(Shape::Kind kind) : kind_(kind) {}

private:
    Shape localShape(std::size_t index) const override;

    Shape::Kind kind_;
};

/// A cylinder with half a ball on each end.
class CapsuleCollider : public RoundCollider {
public:
    CapsuleCollider() : RoundCollider(Shape::Kind::Capsule) {}
};

/// A drum with flat ends.
class CylinderCollider : public RoundCollider {
public:
    CylinderCollider() : RoundCollider(Shape::Kind::Cylinder) {}
};

/// Many solids in one component, which loads far quicker than an object for each.
class CompoundCollider : public Collider {
public:
    /// One solid, which fills a box of `size` around `position`.
    struct Part {
        Shape::Kind shape = Shape::Kind::Box;
        Vec3 position{0};
        Quat rotation = noRotation;
        Vec3 size{1};

        static void describe(Description<Part>& description);
    };

    std::vector<Part> parts;

    static void describe(Description<CompoundCollider>& description);

private:
    std::size_t shapeCount() const override { return parts.size(); }
    Shape localShape(std::size_t index) const override;
};

}  // namespace holdout
