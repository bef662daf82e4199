#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace holdout {

class Collider;
class Object;
class Physics;
template <class T>
class Description;

/// What a brain can see: a cone of a radius and a full opening angle; 360 sees all round.
struct ViewCone {
    float Radius = 10;  ///< m
    float Angle = 60;   ///< Degrees from one side of the cone to the other.

    /// The colliders on `mask` whose nearest point lies in the cone, leaving out `ignored` and all below it.
    std::vector<Ref<Collider>> seen(Physics& physics, const Vec3& eye, const Vec3& forward, LayerMask mask,
                                    const Object* ignored) const;

    /// Whether `target` lies in the cone and the first thing on `mask` along the line to it is an object with
    /// one of the tags, or nothing at all.
    bool isVisible(Physics& physics, const Object& target, const Vec3& eye, const Vec3& forward,
                   LayerMask mask, std::span<const std::string> tags, const Object* ignored) const;

    bool contains(const Vec3& eye, const Vec3& forward, const Vec3& point) const;

    static void describe(Description<ViewCone>& description);
};

/// The nearest object to `from` among the seen colliders' objects and their parents that carries one of the
/// tags; null if none does.
Object* chooseTarget(std::span<const Ref<Collider>> seen, std::span<const std::string> tags,
                     const Vec3& from);

/// Whether the object or one of its parents carries one of the tags.
bool isTagged(const Object& object, std::span<const std::string> tags);

}  // namespace holdout
