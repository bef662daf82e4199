/*
 * Decides when a component runs and hands its routines and timed calls to the scene's scheduler,
 * with the component as their owner. Changes of state meet in refreshRunning, which calls onEnable
 * or onDisable only when the result really changes.
 */
#include "platform/scene/component.h"

#include "platform/scene/class_info.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_name.h"

namespace holdout {
namespace {

// The function is taken by value because the coroutine outlives its caller; a reference would
// dangle after the wait.
Routine delayedCall(float seconds, std::function<void()> call) {
    co_await gameSeconds(seconds);
    call();
}

Routine repeatedCall(Component& owner, float delay, float period, std::function<void()> call) {
    co_await gameSeconds(delay);
    while (true) {
        // Guarded, so a call that throws is logged and the repetition goes on.
        owner.guarded(call);
        co_await gameSeconds(period);
    }
}

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

std::string Component::className() const {
    // The object is polymorphic, so typeid gives the derived class here, not Component.
    return class_ != nullptr ? class_->name : typeName(typeid(*this));
}

void Component::startRoutine(Routine routine) {
    scene().scheduler_->start(*this, std::move(routine));
}

void Component::callAfter(std::string_view name, float seconds, std::function<void()> call) {
    scene().scheduler_->start(*this, delayedCall(seconds, std::move(call)), name);
}

void Component::callEvery(std::string_view name, float delay, float period, std::function<void()> call) {
    scene().scheduler_->start(*this, repeatedCall(*this, delay, period, std::move(call)), name);
}

void Component::cancelCalls(std::string_view name) {
    scene().scheduler_->cancel(*this, name);
}

void Component::refreshRunning() {
    const bool shouldRun = live_ && enabled_ && object_->isShown();
    if (shouldRun == running_) return;

    // Set before the callbacks, so that a setEnabled call made inside one compares against the new
    // state: disabling itself in onEnable runs onDisable at once, without calling onEnable again.
    running_ = shouldRun;
    if (running_) {
        scene().enlist(*this);
        guarded([this] { onEnable(); });
    } else {
        guarded([this] { onDisable(); });
    }
}

void Component::reportFailure(const std::exception& error) const {
    log().error("{} on '{}' in {}: {}", className(), object_->path(), scene().name(), error.what());
}

}  // namespace holdout
