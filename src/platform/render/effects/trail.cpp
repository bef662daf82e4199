/*
 * Records where a line on the object lies, frame by frame, as samples from which a ribbon can be
 * drawn. Being enabled puts the trail in the scenery's list; being active lets it take samples.
 */
#include "platform/render/effects/trail.h"

#include "platform/render/scenery.h"
#include "platform/scene/description.h"

namespace holdout {
namespace {

constexpr std::size_t usualSampleCount = 64;

}  // namespace

void Trail::initialise() {
    samples_.reserve(usualSampleCount);
}

void Trail::activate() {
    initialise();
    active_ = true;
    strength_ = 1;
    fadeRate_ = 0;
}

void Trail::deactivate() {
    active_ = false;
    samples_.clear();
}

// The rate is a share of full strength: 0.5 seconds gives 2 a second, which onLateUpdate() takes
// off until nothing is left.
void Trail::stopSmoothly(float fadeSeconds) {
    if (fadeSeconds > 0) {
        fadeRate_ = 1 / fadeSeconds;
    } else {
        deactivate();
    }
}

void Trail::onEnable() {
    system<Scenery>().trails.push_back(this);
}

void Trail::onLateUpdate() {
    if (!active_ || time().isFrozen()) return;
    strength_ -= fadeRate_ * time().delta();
    if (strength_ <= 0) {
        deactivate();
        return;
    }
    const double now = time().now();
    // Old samples go before the new one comes, so the latest position is there even when `seconds`
    // is 0.
    std::erase_if(samples_, [&](const Sample& sample) { return sample.time < now - seconds; });
    samples_.push_back({object().toWorldPoint(base), object().toWorldPoint(tip), now});
}

void Trail::onDisable() {
    // `active_` stays as it is, so a trail enabled again carries on without a ribbon stretching
    // from its old place.
    samples_.clear();
    std::erase(system<Scenery>().trails, this);
}

void Trail::describe(Description<Trail>& description) {
    description.field("base", &Trail::base)
        .field("tip", &Trail::tip)
        .field("color", &Trail::color)
        .field("seconds", &Trail::seconds)
        .field("isActive", &Trail::active_)
        .readOnly("strength", &Trail::strength_)
        .handler("activate", &Trail::activate)
        .handler("deactivate", &Trail::deactivate)
        .handler("stopSmoothly", &Trail::stopSmoothly);
}

}  // namespace holdout
