#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Label;

/// The mission's time limit: counts down a second at a time and shows the time-out panel after zero.
class Timer_Mission : public Component {
public:
    Ref<Label> uiText;
    Ref<Object> UI_Time_Out;
    int Duration = 0;  ///< Seconds.
    int remainingDuration = 0;

    /// Sets the seconds left and starts a further countdown beside any that runs: the seconds then fall
    /// twice as fast.
    void Being(int Second);

    static void describe(Description<Timer_Mission>& description);

private:
    void onStart() override;
    Routine countdown();
    void OnEnd();
};

/// The survival clock: counts up in game time and shows the win panel at its target.
class _Timer : public Component {
public:
    Ref<Label> timerText;
    float timeRemaining = 0;  ///< Seconds survived, whatever the name says.
    int Time_Finish = 0;      ///< Seconds.
    bool timeIsRunning = true;
    Ref<Object> UI_WIN;
    Ref<Object> UI_Lose;

    static void describe(Description<_Timer>& description);

private:
    void onStart() override { timeIsRunning = true; }
    void onUpdate() override;
    void Final_Time();
};

}  // namespace holdout
