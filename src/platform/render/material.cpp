/*
 * Names the material's fields for scene data; the strings are the keys that scenes use, so
 * renaming one breaks scenes that set it.
 */
#include "platform/render/material.h"

#include "platform/scene/description.h"

namespace holdout {

void Material::describe(Description<Material>& description) {
    description.field("renderQueue", &Material::renderQueue)
        .field("isMask", &Material::isMask)
        .field("isUnlit", &Material::isUnlit)
        .field("tint", &Material::tint)
        .field("emits", &Material::emits)
        .field("emission", &Material::emission);
}

}  // namespace holdout
