/*
 * Drives a repeating glow on the meshes found under the object. Starting collects them and turns
 * emission on in their shared materials; each update then moves one value between 0 and 1 and
 * writes the resulting colour to each mesh's own material. DisableEmission clears the shared
 * materials again, on enabling and on destruction.
 */
#include "gameplay/hud/glow_blink.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/description.h"

namespace holdout::Zavtor::FX {

void GlowBlink::onStart() {
    Meshes.clear();
    object().visitAll([&](Object& each) {
        // Hidden objects are passed over, but the component's own object is taken even when
        // hidden.
        if (&each != &object() && !each.isShown()) return;
        if (MeshRenderer* mesh = each.find<MeshRenderer>()) Meshes.emplace_back(mesh);
    });
    for (const Ref<MeshRenderer>& mesh : Meshes) mesh->sharedMaterial().emits = true;
}

void GlowBlink::onUpdate() {
    const float frame = time().delta();
    const float target = IsBlinking ? 1.0F : 0.0F;
    const float step = Speed * frame;
    // The limits stop the value exactly on its target: 0.95 with a step of 0.08 gives 1, not 1.03.
    // The test for a full glow below relies on reaching 1.
    EmissiveValue = EmissiveValue < target ? std::min(target, EmissiveValue + step)
                                           : std::max(target, EmissiveValue - step);
    // The timer restarts as a flash begins, so Interval covers the flash as well. With a Speed of
    // 5 and an Interval of 2, the glow rises for about 0.2 s, falls for 0.2 s and stays dark for
    // the rest.
    if (currentime < Interval) {
        currentime += frame;
        if (EmissiveValue >= 1) IsBlinking = false;
    } else {
        IsBlinking = true;
        currentime = 0;
    }
    const Color glow = EmissiveColor * (EmissiveValue * EmissiveIntensity);
    for (const Ref<MeshRenderer>& mesh : Meshes) {
        if (mesh) mesh->ownMaterial().emission = glow;
    }
}

void GlowBlink::DisableEmission() {
    for (const Ref<MeshRenderer>& mesh : Meshes) {
        if (!mesh) continue;
        mesh->sharedMaterial().emits = false;
        mesh->sharedMaterial().emission = Color{0};
    }
}

void GlowBlink::describe(Description<GlowBlink>& description) {
    description.field("Meshes", &GlowBlink::Meshes)
        .field("EmissiveColor", &GlowBlink::EmissiveColor)
        .field("EmissiveIntensity", &GlowBlink::EmissiveIntensity)
        .field("Interval", &GlowBlink::Interval)
        .field("Speed", &GlowBlink::Speed)
        .field("EmissiveValue", &GlowBlink::EmissiveValue)
        .field("IsBlinking", &GlowBlink::IsBlinking)
        .field("currentime", &GlowBlink::currentime)
        .handler("DisableEmission", &GlowBlink::DisableEmission);
}

}  // namespace holdout::Zavtor::FX
