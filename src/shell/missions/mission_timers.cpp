/*
 * Two independent mission clocks that share one text format. The time limit runs as a routine that
 * steps down in whole seconds, while the survival clock adds up frame times on each update. Either
 * one ends by colouring its label and showing its panel.
 */
#include "shell/missions/mission_timers.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/scene/description.h"
#include "platform/ui/label.h"

namespace holdout {
namespace {

// Takes minutes and seconds already split: 65 seconds arrives as 1 and 5 and gives "01 : 05".
std::string clockText(int minutes, int seconds) {
    return fmt::format("{:02} : {:02}", minutes, seconds);
}

}  // namespace

void Timer_Mission::onStart() {
    remainingDuration = Duration;
    startRoutine(countdown());
}

void Timer_Mission::Being(int Second) {
    remainingDuration = Second;
    startRoutine(countdown());
}

Routine Timer_Mission::countdown() {
    // Zero gets its own second: a duration of 3 shows 3, 2, 1 and 0, and ends after four seconds.
    // A negative value skips the loop and ends at once.
    while (remainingDuration >= 0) {
        uiText->setText(clockText(remainingDuration / 60, remainingDuration % 60));
        // Lowered before the wait, so the field is one below the label meanwhile and stands at -1
        // when a lone countdown ends.
        remainingDuration -= 1;
        co_await gameSeconds(1);
    }
    OnEnd();
}

void Timer_Mission::OnEnd() {
    log().info("End");
    uiText->setColor(Color{1, 0, 0, 1});
    UI_Time_Out->setActive(true);
}

void Timer_Mission::describe(Description<Timer_Mission>& description) {
    description.field("uiText", &Timer_Mission::uiText)
        .field("UI_Time_Out", &Timer_Mission::UI_Time_Out)
        .field("Duration", &Timer_Mission::Duration)
        .readOnly("remainingDuration", &Timer_Mission::remainingDuration)
        .handler("Being", &Timer_Mission::Being);
}

// The clock reads one second ahead of the time survived.
void _Timer::onUpdate() {
    if (!timeIsRunning) return;
    if (timeRemaining >= static_cast<float>(Time_Finish)) {
        Final_Time();
        return;
    }
    timeRemaining += time().delta();
    // At 59.5 seconds survived this is 60.5, which reads "01 : 00".
    const float shown = timeRemaining + 1;
    timerText->setText(
        clockText(static_cast<int>(std::floor(shown / 60)), static_cast<int>(std::fmod(shown, 60.0F))));
}

void _Timer::Final_Time() {
    timerText->setColor(Color{0, 1, 0, 1});
    UI_WIN->setActive(true);
    UI_Lose->setActive(false);
    // Makes onUpdate return at its first line from now on, so the win is shown once and the text
    // stays as it is.
    timeIsRunning = false;
}

void _Timer::describe(Description<_Timer>& description) {
    description.field("timerText", &_Timer::timerText)
        .field("timeRemaining", &_Timer::timeRemaining)
        .field("Time_Finish", &_Timer::Time_Finish)
        .readOnly("timeIsRunning", &_Timer::timeIsRunning)
        .field("UI_WIN", &_Timer::UI_WIN)
        .field("UI_Lose", &_Timer::UI_Lose);
}

}  // namespace holdout
