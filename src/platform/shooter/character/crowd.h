#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/scene.h"

namespace holdout {

class Object;

/// Where the members of a scene's crowd stand, in a grid, so that each can step away from its neighbours
/// without looking at all the others: `system<Crowd>()`.
class Crowd : public System {
public:
    explicit Crowd(Scene& /*scene*/) {}

    void join(Object& member);
    void leave(const Object& member);

    /// The way out of the others' personal space around `position`, as far as it reaches into it.
    Vec3 awayFromOthers(const Object& member, const Vec3& position, float space) const;

private:
    void beforeFixedStep() override;
    static std::int64_t cellOf(const Vec3& position);

    std::vector<Ref<Object>> members_;
    std::unordered_map<std::int64_t, std::vector<Vec3>> cells_;
};

}  // namespace holdout
