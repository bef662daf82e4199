#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/maths.h"

namespace holdout {

class NameIndex;
class Object;
class Scene;
struct Table;

/// An object record that is not live, written in place as a field's value. Names in a copy are looked up
/// in the copy first, and then from the object that holds the field.
class Template {
public:
    Template() = default;

    explicit operator bool() const { return record_ != nullptr; }

    /// Makes a live copy at a place in the world, under `parent` or at the top of the scene. Its components
    /// are created and enabled at once and start with the next frame. Throws `MissingReference` when unset.
    Object& copy(const Vec3& position, const Quat& rotation = noRotation, Object* parent = nullptr) const;

private:
    friend class SceneBuilder;

    Scene* scene_ = nullptr;
    const Table* record_ = nullptr;
    std::shared_ptr<const NameIndex> names_;
    std::uint32_t holder_ = 0;
};

}  // namespace holdout
