#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace holdout {

struct Model;

/// Draws a model at its object while it is enabled.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Model> model;
    /// Where the joints that the model names are found, at any depth.
    Ref<Object> skeleton;
    bool castsShadow = true;
    /// Multiplies the material's opacity for this renderer alone, so that one character can fade without
    /// those that share its material. At 0 only its shadow is drawn.
    float opacity = 1;

    const Material& material() const;
    /// The material in use, which other renderers may be using too.
    Material& sharedMaterial();
    /// The material in use, first replaced by a copy if it is shared.
    Material& ownMaterial();

    /// The object that each of the mesh's joints follows. A joint that is not found is logged once and
    /// follows this object.
    std::span<const Ref<Object>> joints();

    static void describe(Description<MeshRenderer>& description);

private:
    /// A material as a scene field: all renderers that are given one table share one material.
    struct MaterialSlot {
        std::shared_ptr<Material> material;
    };
    template <class T>
    friend struct Codec;

    void onEnable() override;
    void onDisable() override;

    MaterialSlot slot_;
    bool ownsMaterial_ = false;
    std::vector<Ref<Object>> joints_;
    const Model* jointsModel_ = nullptr;
};

}  // namespace holdout
