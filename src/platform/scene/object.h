#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace holdout {

class Component;
class Scene;

/// A place in space: position, rotation and scale, without shear.
struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
};

/// A node of a scene: a name, a pose, an on-off switch, components and children.
class Object final : public Referable {
public:
    Object(Scene& scene, std::string_view name);
    ~Object();

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag) { tag_ = tag; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = static_cast<std::uint8_t>(layer); }

    /// The names from the top of the scene down to this object, for messages.
    std::string path() const;

    /// The object's own switch.
    bool isActive() const { return active_; }
    /// Its own switch and all its parents'.
    bool isShown() const { return shown_; }
    void setActive(bool active) {
        if (active != active_) switchTo(active);
    }

    /// Removes the object and its children at the end of this frame.
    void destroy();
    /// The same after a span of game time, whatever becomes of the caller.
    void destroyAfter(float seconds);
    /// True from `destroy`, on it or a parent, until it is gone.
    bool isDoomed() const;

    // Hierarchy.

    /// The scene's root for a top-level object; null for the root itself.
    Object* parent() const { return parent_; }
    std::span<const std::unique_ptr<Object>> children() const { return children_; }
    /// Moves the object under another, keeping its place in the world.
    void setParent(Object& parent);
    Object& addChild(std::string_view name);
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// The first object of that name among this one and all below it, or null.
    Object* findNamed(std::string_view name);

    /// Calls `visit(object)` for this object and all below it, parents first.
    template <class Visit>
    void visitAll(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visitAll(visit);
    }

    // Pose. Names without "local" are in world space.

    const Vec3& localPosition() const { return local_.position; }
    const Quat& localRotation() const { return local_.rotation; }
    const Vec3& localScale() const { return local_.scale; }
    void setLocalPosition(const Vec3& position) {
        local_.position = position;
        markMoved();
    }
    void setLocalRotation(const Quat& rotation) {
        local_.rotation = rotation;
        markMoved();
    }
    void setLocalScale(const Vec3& scale) {
        local_.scale = scale;
        markMoved();
    }

    const Pose& pose() const {
        if (moved_) computePose();
        return world_;
    }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    Vec3 forward() const { return rotation() * worldForward; }
    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void place(const Vec3& position, const Quat& rotation);

    Vec3 toWorldPoint(const Vec3& local) const;
    Vec3 toLocalPoint(const Vec3& world) const;

    /// Changes whenever the world pose may have: a cheap way to notice that somebody moved the object.
    std::uint32_t poseRevision() const {
        pose();
        return poseRevision_;
    }

    // Components. `find` gives null and `get` an unset handle where there is none.

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// `T` may be any interface that a component implements.
    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> get() const {
        return find<T>();
    }

    /// On this object or the nearest parent that has one.
    template <class T>
    T* findInParents() const {
        for (const Object* object = this; object != nullptr; object = object->parent_) {
            if (T* match = object->find<T>()) return match;
        }
        return nullptr;
    }

    /// On this object and all below it, shown or not, parents first.
    template <class T>
    std::vector<Ref<T>> getAllBelow() {
        std::vector<Ref<T>> matches;
        visitAll([&](Object& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
            }
        });
        return matches;
    }

    /// Adds a component while the scene runs; `setUp(component)` sets its fields before it is created.
    template <class T, class SetUp>
    T& add(SetUp&& setUp) {
        auto component = std::make_unique<T>();
        T& added = *component;
        setUp(added);
        adopt(std::move(component));
        return added;
    }

    template <class T>
    T& add() {
        return add<T>([](T&) {});
    }

private:
    friend class Scene;
    friend class SceneBuilder;

    void switchTo(bool active);
    void refreshShown();
    void propagateShown();
    void refreshComponents();
    void markMoved() {
        if (!moved_) markSubtreeMoved();
    }
    void markSubtreeMoved();
    void computePose() const;
    void adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();

    Pose local_;
    mutable Pose world_;
    mutable std::uint32_t poseRevision_ = 0;
    mutable bool moved_ = true;  ///< While set here it is set on every object below too.
    bool active_ = true;
    bool shown_ = true;
    bool doomed_ = false;
    std::uint8_t layer_ = layer::world;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene& scene_;
    std::string name_;
    std::string tag_;
};

}  // namespace holdout
