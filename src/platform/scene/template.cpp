#include "platform/scene/template.h"

#include "platform/scene/loading/scene_builder.h"

namespace holdout {

Object& Template::copy(const Vec3& position, const Quat& rotation, Object* parent) const {
    if (record_ == nullptr) throw MissingReference("copied a template that is not set");

    Object& made = SceneBuilder::buildCopy(*this, parent != nullptr ? *parent : scene_->root());
    made.place(position, rotation);
    Scene::bringToLife(Scene::componentsBelow(made));
    return made;
}

}  // namespace holdout
