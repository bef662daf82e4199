#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace holdout {

/// Keeps the waiting routines and delayed calls of a scene, and resumes them in the order they began.
class Scheduler {
public:
    explicit Scheduler(const GameTime& time) : time_(time) {}

    void start(Component& owner, Routine routine, std::string_view name = {});
    void cancel(const Component& owner, std::string_view name);

    void resumeDue();
    void resumeEndOfFrame();

private:
    struct Task {
        Ref<Component> owner;  ///< Unset once the task is over.
        Routine routine;
        std::string_view name;
        Wait::Kind waitsFor = Wait::Kind::GameTime;
        double due = 0;
    };

    template <class IsDue>
    void resumeWhere(IsDue isDue);
    void resume(Task& task) const;
    bool isDue(const Task& task) const;

    const GameTime& time_;
    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace holdout
