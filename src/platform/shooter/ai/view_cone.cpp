/*
 * Answers what a brain sees and which of it to go for. `seen` gathers colliders by distance and
 * angle alone, `chooseTarget` picks a tagged object from them, and `isVisible` adds the test for
 * obstacles in between. Tags count on an object and on its parents, so a collider on a child part
 * can stand for the whole figure.
 */
#include "platform/shooter/ai/view_cone.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/description.h"

namespace holdout {

bool ViewCone::contains(const Vec3& eye, const Vec3& forward, const Vec3& point) const {
    const Vec3 toward = point - eye;
    if (glm::length(toward) > Radius) return false;
    // The angle spans the whole cone: 60 allows 30 degrees to either side of `forward`.
    return Angle >= 360 || angleBetween(forward, toward) <= Angle / 2;
}

std::vector<Ref<Collider>> ViewCone::seen(Physics& physics, const Vec3& eye, const Vec3& forward,
                                          LayerMask mask, const Object* ignored) const {
    std::vector<Ref<Collider>> found = physics.overlapSphere(eye, Radius, {mask, Triggers::Ignore, ignored});
    // The sphere query ignores direction, so the cone is applied here. Testing the closest point
    // keeps a large collider that only reaches into the cone.
    std::erase_if(found, [&](const Ref<Collider>& collider) {
        return !collider || !contains(eye, forward, collider->closestPoint(eye));
    });
    return found;
}

bool isTagged(const Object& object, std::span<const std::string> tags) {
    for (const Object* each = &object; each != nullptr; each = each->parent()) {
        if (std::find(tags.begin(), tags.end(), each->tag()) != tags.end()) return true;
    }
    return false;
}

bool ViewCone::isVisible(Physics& physics, const Object& target, const Vec3& eye, const Vec3& forward,
                         LayerMask mask, std::span<const std::string> tags, const Object* ignored) const {
    // Unlike `seen`, this tests the object's position, not the nearest point of its collider.
    const Vec3 point = target.position();
    if (!contains(eye, forward, point)) return false;
    const auto hit = physics.linecast(eye, point, {mask, Triggers::Ignore, ignored});
    // The tagged object that is hit need not be the target itself.
    return !hit || isTagged(hit->object(), tags);
}

Object* chooseTarget(std::span<const Ref<Collider>> seen, std::span<const std::string> tags,
                     const Vec3& from) {
    Object* best = nullptr;
    float nearest = 0;
    for (const Ref<Collider>& collider : seen) {
        if (!collider) continue;
        for (Object* each = &collider->object(); each != nullptr; each = each->parent()) {
            if (std::find(tags.begin(), tags.end(), each->tag()) == tags.end()) continue;
            const float distance = glm::distance(each->position(), from);
            // An equal distance keeps the earlier find. The null test lets the first candidate in,
            // whatever `nearest` starts as.
            if (best == nullptr || distance < nearest) {
                best = each;
                nearest = distance;
            }
            // Only the lowest tagged object above each collider is a candidate; tagged parents
            // further up are passed over.
            break;
        }
    }
    return best;
}

void ViewCone::describe(Description<ViewCone>& description) {
    description.field("Radius", &ViewCone::Radius).field("Angle", &ViewCone::Angle);
}

}  // namespace holdout
