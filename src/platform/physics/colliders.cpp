/*
 * Turns the fields of each collider type into shapes in the object's own space, which Collider
 * then places in the world. Shapes are measured from their centre, so full sizes are halved, and
 * negative ones lose their sign. The fields are read anew at each call.
 */
#include "platform/physics/colliders.h"

#include "platform/scene/description.h"

namespace holdout {

// The argument only picks this overload by its type; its value is not read.
constexpr auto namesOf(Shape::Kind) {
    return std::to_array<std::string_view>({"Box", "Sphere", "Capsule", "Cylinder"});
}

void BoxCollider::describe(Description<BoxCollider>& description) {
    description.extends<Collider>().field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

Shape BoxCollider::localShape(std::size_t /*index*/) const {
    // A size of (2, -4, 6) gives half sizes of (1, 2, 3).
    return {Shape::Kind::Box, center, noRotation, glm::abs(size) / 2.0F};
}

void SphereCollider::describe(Description<SphereCollider>& description) {
    description.extends<Collider>()
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
}

Shape SphereCollider::localShape(std::size_t /*index*/) const {
    return {Shape::Kind::Sphere, center, noRotation, glm::abs(Vec3(radius))};
}

void RoundCollider::describe(Description<RoundCollider>& description) {
    description.extends<Collider>()
        .field("center", &RoundCollider::center)
        .field("rotation", &RoundCollider::rotation)
        .field("radius", &RoundCollider::radius)
        .field("height", &RoundCollider::height);
}

Shape RoundCollider::localShape(std::size_t /*index*/) const {
    // Radius across, half the height along y: the defaults of 0.5 and 2 give (0.5, 1, 0.5).
    return {kind_, center, rotation, glm::abs(Vec3(radius, height / 2, radius))};
}

void CompoundCollider::Part::describe(Description<Part>& description) {
    description.field("shape", &Part::shape)
        .field("position", &Part::position)
        .field("rotation", &Part::rotation)
        .field("size", &Part::size);
}

void CompoundCollider::describe(Description<CompoundCollider>& description) {
    description.extends<Collider>().field("parts", &CompoundCollider::parts);
}

Shape CompoundCollider::localShape(std::size_t index) const {
    // The index must be below shapeCount(); the vector does not check it.
    const Part& part = parts[index];
    return {part.shape, part.position, part.rotation, glm::abs(part.size) / 2.0F};
}

}  // namespace holdout
