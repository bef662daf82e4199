#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace holdout {

/// What a routine can `co_await`; made by the functions below.
class Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    Wait() = default;
    Wait(Kind kind, double seconds) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    Kind kind = Kind::GameTime;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Stands still while time is frozen.
inline Wait gameSeconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait realSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Asks once a frame, frozen or not.
inline Wait until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// A timed routine: a coroutine that a component hands to `startRoutine`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait or to the end, and passes on what the routine throws.
    void resume() const {
        const Handle handle = handle_;
        handle.resume();
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }
    bool isDone() const { return handle_.done(); }
    const Wait& wait() const { return handle_.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace holdout
