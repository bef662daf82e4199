/*
 * Keeps a renderer's material and joints, and lists it in `Scenery` while it is enabled. The
 * material slot may be empty, shared or owned, and the accessors hide which. Joints are looked up
 * when first asked for and kept until the model changes.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/model/mesh.h"
#include "platform/render/model/model.h"
#include "platform/render/scenery.h"
#include "platform/scene/description.h"

namespace holdout {
namespace {

// Stands in for an empty slot when reading. It is shared by all renderers, so writers get a copy
// instead.
constexpr Material plainMaterial;

}  // namespace

template <>
struct Codec<MeshRenderer::MaterialSlot> {
    static void load(MeshRenderer::MaterialSlot& slot, const Value& value, Resolver& resolver) {
        Shared<Material> shared;
        Codec<Shared<Material>>::load(shared, value, resolver);
        // Unlike other shared data, a material is there to be changed by all who share it.
        slot.material = std::const_pointer_cast<Material>(shared);
    }

    static Reading read(const MeshRenderer::MaterialSlot& slot) {
        return Codec<Material>::read(slot.material ? *slot.material : plainMaterial);
    }
};

const Material& MeshRenderer::material() const {
    return slot_.material ? *slot_.material : plainMaterial;
}

// An empty slot has nothing to share, so the renderer gets a material of its own.
Material& MeshRenderer::sharedMaterial() {
    return slot_.material ? *slot_.material : ownMaterial();
}

// Copies once; later calls return the same material, so references to it stay good while the slot
// keeps it.
Material& MeshRenderer::ownMaterial() {
    if (!ownsMaterial_) slot_.material = std::make_shared<Material>(material());
    ownsMaterial_ = true;
    return *slot_.material;
}

std::span<const Ref<Object>> MeshRenderer::joints() {
    if (jointsModel_ == model.get()) return joints_;
    jointsModel_ = model.get();
    joints_.clear();
    // Entries keep the order of `jointNames`, so a vertex with joint 1 follows entry 0. A missing
    // joint still takes its place, or later ones would shift.
    for (const std::string& name : model->mesh().jointNames) {
        Object* joint = (skeleton ? *skeleton : object()).findNamed(name);
        if (joint == nullptr) log().error("{}: the skeleton has no joint \"{}\"", object().path(), name);
        joints_.emplace_back(joint != nullptr ? joint : &object());
    }
    return joints_;
}

void MeshRenderer::onEnable() {
    system<Scenery>().meshes.push_back(this);
}

void MeshRenderer::onDisable() {
    std::erase(system<Scenery>().meshes, this);
}

void MeshRenderer::describe(Description<MeshRenderer>& description) {
    description.field("model", &MeshRenderer::model)
        .field("skeleton", &MeshRenderer::skeleton)
        .field("castsShadow", &MeshRenderer::castsShadow)
        .field("opacity", &MeshRenderer::opacity)
        .field("material", &MeshRenderer::slot_);
}

}  // namespace holdout
