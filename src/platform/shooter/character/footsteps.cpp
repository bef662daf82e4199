/*
 * Adds up the ground covered from the movement's speed and plays a sound each time it reaches a
 * stride.
 */
#include "platform/shooter/character/footsteps.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"

namespace holdout {

namespace {

constexpr float standingSpeed = 0.3F;  // m/s

}  // namespace

void Footsteps::describe(Description<Footsteps>& description) {
    description.field("source", &Footsteps::source)
        .field("step", &Footsteps::step)
        .field("stride", &Footsteps::stride)
        .readOnly("stepsPlayed", &Footsteps::stepsPlayed)
        .handler("setEnabled", &Component::setEnabled);
}

void Footsteps::onCreate() {
    character_ = object().find<Character>();
    if (!source) source = object().find<AudioSource>();
}

void Footsteps::onUpdate() {
    const Movement& movement = character_->movement();
    const float speed = glm::length(movement.alongGround(movement.velocity()));
    // Standing or in the air, `walked_` is kept, so a part of a stride carries over a pause.
    if (!movement.isGrounded() || speed < standingSpeed) return;
    walked_ += speed * time().delta();
    if (walked_ < stride) return;
    // The excess over a stride is dropped, and a frame plays one step at most. At 3 m/s a stride
    // of 0.8 m takes about 0.27 s.
    walked_ = 0;
    ++steps_;
    if (source) source->playOnce(step);
}

}  // namespace holdout
