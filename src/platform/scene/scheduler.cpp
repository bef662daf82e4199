#include "platform/scene/scheduler.h"

namespace holdout {
namespace {

/// Sixty frames of a sixtieth of a second must make a second, whatever the rounding.
constexpr double dueTolerance = 1e-6;

}  // namespace

void Scheduler::start(Component& owner, Routine routine, std::string_view name) {
    resume(*tasks_.emplace_back(std::make_unique<Task>(Task{owner, std::move(routine), name})));
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (const auto& task : tasks_) {
        if (task->owner == &owner && task->name == name) task->owner = nullptr;
    }
}

void Scheduler::resumeDue() {
    resumeWhere([this](const Task& task) { return isDue(task); });
}

void Scheduler::resumeEndOfFrame() {
    resumeWhere([](const Task& task) { return task.waitsFor == Wait::Kind::EndOfFrame; });
    std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

template <class IsDue>
void Scheduler::resumeWhere(IsDue isDue) {
    // What begins during the pass waits for the next one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.owner && isDue(task)) resume(task);
    }
}

void Scheduler::resume(Task& task) const {
    task.owner->guarded([&] { task.routine.resume(); });
    if (task.routine.isDone()) {
        task.owner = nullptr;
        return;
    }
    const Wait& wait = task.routine.wait();
    task.waitsFor = wait.kind;
    task.due =
        (wait.kind == Wait::Kind::RealTime ? time_.realNow() : time_.now()) + wait.seconds - dueTolerance;
}

bool Scheduler::isDue(const Task& task) const {
    switch (task.waitsFor) {
        case Wait::Kind::GameTime:
            return !time_.isFrozen() && time_.now() >= task.due;
        case Wait::Kind::RealTime:
            return time_.realNow() >= task.due;
        case Wait::Kind::Condition: {
            bool met = true;  // A condition that fails is logged once, not every frame.
            task.owner->guarded([&] { met = task.routine.wait().condition(); });
            return met;
        }
        case Wait::Kind::EndOfFrame:
            break;
    }
    return false;
}

}  // namespace holdout
