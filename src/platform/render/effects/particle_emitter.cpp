#include "platform/render/effects/particle_emitter.h"

#include "platform/render/effects/effects.h"
#include "platform/scene/description.h"

namespace holdout {

void ParticleEmitter::onEnable() {
    // Not at once: whoever switches it on may still be about to place it.
    owed_ = 1;
}

void ParticleEmitter::onLateUpdate() {
    for (owed_ += rate * time().delta(); owed_ >= 1; owed_ -= 1) {
        system<Effects>().emit(effect, object().position(), object().up(), object().pose().scale.y);
    }
}

void ParticleEmitter::describe(Description<ParticleEmitter>& description) {
    description.field("effect", &ParticleEmitter::effect).field("rate", &ParticleEmitter::rate);
}

}  // namespace holdout
