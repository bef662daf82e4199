/*
 * Keeps the tree of objects: who owns whom, which objects are shown and where each stands in the
 * world. Two cached values depend on the parents: `shown_` is pushed down as soon as a switch or
 * parent changes, while the world pose is only marked stale and worked out at the next read.
 * Destruction is merely noted in the scene's lists.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <array>

#include "platform/scene/registry.h"

namespace holdout {

Object::Object(Scene& scene, std::string_view name) : scene_(scene), name_(name) {}

// Defined here because deleting the components needs their full type, which the header only
// declares.
Object::~Object() = default;

std::string Object::path() const {
    const std::string own = name_.empty() ? "(unnamed)" : name_;
    // The root is left out: a Door in a Level under the root gives `Level/Door`.
    return parent_ != nullptr && parent_->parent_ != nullptr ? parent_->path() + "/" + own : own;
}

void Object::switchTo(bool active) {
    active_ = active;
    refreshShown();
}

void Object::refreshShown() {
    // Nothing changes, for example, when an object is switched on under a hidden parent.
    if (shown_ == (active_ && (parent_ == nullptr || parent_->shown_))) return;

    // Every flag is right before the first callback looks at one.
    propagateShown();
    refreshComponents();
}

void Object::propagateShown() {
    shown_ = active_ && (parent_ == nullptr || parent_->shown_);
    for (const auto& child : children_) {
        // A child that is switched off is already hidden, with all below it, whatever its parents
        // do.
        if (child->active_) child->propagateShown();
    }
}

void Object::refreshComponents() {
    // By index, since a callback may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshRunning();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->active_) children_[i]->refreshComponents();
    }
}

void Object::destroy() {
    // The exchange puts the object on the list once, however often this is called.
    if (!std::exchange(doomed_, true)) scene_.doomed_.emplace_back(this);
}

void Object::destroyAfter(float seconds) {
    scene_.demolitions_.push_back({this, scene_.time().now() + seconds});
}

bool Object::isDoomed() const {
    return doomed_ || (parent_ != nullptr && parent_->isDoomed());
}

void Object::setParent(Object& parent) {
    // Moving an object below itself would cut the branch off from the root as a ring.
    if (parent.isWithin(*this)) throw std::logic_error("'" + path() + "' cannot be moved under itself");

    // A copy, not a reference, because `place` makes the cached pose stale.
    const Pose world = pose();
    parent.children_.push_back(detach());
    parent_ = &parent;
    // World scale 2 under a parent of scale 4 becomes 0.5. `place` then marks the move for the
    // scale too.
    local_.scale = world.scale / parent.pose().scale;
    place(world.position, world.rotation);
    refreshShown();
}

Object& Object::addChild(std::string_view name) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(scene_, name));
    child.parent_ = this;
    child.shown_ = shown_;
    return child;
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership is taken out first, since erasing the full pointer would destroy the object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

Object* Object::findNamed(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Object* found = child->findNamed(name)) return found;
    }
    return nullptr;
}

void Object::setPosition(const Vec3& position) {
    setLocalPosition(parent_ != nullptr ? parent_->toLocalPoint(position) : position);
}

void Object::setRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse; normalising keeps rounding errors from
    // building up.
    setLocalRotation(
        glm::normalize(parent_ != nullptr ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Object::place(const Vec3& position, const Quat& rotation) {
    setPosition(position);
    setRotation(rotation);
}

Vec3 Object::toWorldPoint(const Vec3& local) const {
    const Pose& world = pose();
    return world.position + world.rotation * (world.scale * local);
}

Vec3 Object::toLocalPoint(const Vec3& world) const {
    const Pose& own = pose();
    // Undoes `toWorldPoint` in reverse order. With position (10, 0, 0), no rotation and scale 2,
    // the world point (14, 0, 0) becomes (2, 0, 0).
    const Vec3 scaled = glm::conjugate(own.rotation) * (world - own.position);
    return {fraction(scaled.x, own.scale.x), fraction(scaled.y, own.scale.y),
            fraction(scaled.z, own.scale.z)};
}

void Object::markSubtreeMoved() {
    moved_ = true;
    // `markMoved` stops at a child that is already marked, as everything below it is too.
    for (const auto& child : children_) child->markMoved();
}

void Object::computePose() const {
    if (parent_ == nullptr) {
        world_ = local_;
    } else {
        // Asking the parent first clears its mark before this one, so a marked object never has a
        // clear one below it.
        const Pose& above = parent_->pose();
        world_ = {above.position + above.rotation * (above.scale * local_.position),
                  above.rotation * local_.rotation, above.scale * local_.scale};
    }
    moved_ = false;
    // Counts recomputations, so three moves between two reads add one.
    ++poseRevision_;
}

void Object::adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // `typeid` on the reference gives the component's actual class.
    added.class_ = scene_.registry().find(typeid(added));
    Scene::bringToLife(std::array{&added});
}

}  // namespace holdout
