/*
 * Records where the members stand before each fixed step and answers from that record, so all who
 * ask during the step see the same positions, whatever order they move in. The record is a hash of
 * square cells on x and z, and a query reads the 3 by 3 block around its position.
 */
#include "platform/shooter/character/crowd.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace holdout {
namespace {

// The search goes one cell to each side, so a `space` above this size would miss neighbours.
constexpr float cellSize = 2;  // m, larger than anybody's personal space

}  // namespace

void Crowd::join(Object& member) {
    members_.emplace_back(member);
}

void Crowd::leave(const Object& member) {
    std::erase_if(members_, [&](const Ref<Object>& each) { return !each || each.get() == &member; });
}

std::int64_t Crowd::cellOf(const Vec3& position) {
    // Flooring keeps the cells equal in size across zero, where truncation would merge two. x =
    // 3.5 and z = -1 give cells 1 and -1, so the key is 1000002.
    const auto x = static_cast<std::int64_t>(std::floor(position.x / cellSize));
    const auto z = static_cast<std::int64_t>(std::floor(position.z / cellSize));
    return x * 1'000'003 + z;
}

void Crowd::beforeFixedStep() {
    for (auto& [cell, positions] : cells_) positions.clear();
    for (const Ref<Object>& member : members_) {
        if (member) cells_[cellOf(member->position())].push_back(member->position());
    }
}

Vec3 Crowd::awayFromOthers(const Object& /*member*/, const Vec3& position, float space) const {
    Vec3 away{0};
    const auto x = static_cast<std::int64_t>(std::floor(position.x / cellSize));
    const auto z = static_cast<std::int64_t>(std::floor(position.z / cellSize));
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
            const auto found = cells_.find((x + dx) * 1'000'003 + z + dz);
            if (found == cells_.end()) continue;
            for (const Vec3& other : found->second) {
                const Vec3 gap = flattened(position - other);
                const float distance = glm::length(gap);
                // A distance of 0 is the member itself, as of the start of the step.
                if (distance < 1e-4F || distance >= space) continue;
                // With a `space` of 0.7, a neighbour 0.5 away adds a push of 0.2; pushes from
                // several neighbours sum.
                away += gap / distance * (space - distance);
            }
        }
    }
    return away;
}

}  // namespace holdout
