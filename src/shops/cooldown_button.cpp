/*
 * Runs a button that is disabled for a set time after each use and shows a countdown meanwhile. A
 * click stamps the current local time and disables the button; the frame update then compares the
 * clock with that stamp, rewriting the countdown until the rest is over and enabling the button
 * again. While the button is enabled, the update does nothing.
 */
#include "shops/cooldown_button.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/wall_clock.h"
#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"

namespace holdout {
namespace {

constexpr std::string_view stampKey = "LastButtonOpen";
constexpr std::uint64_t ticksPerMillisecond = 10'000;
constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;

}  // namespace

void CooldownButton::onCreate() {
    // Already here, and not only at the start, since a video can end while the button's page is closed.
    if (manner_.takesOwnButton) chestButton = object().get<Button>();
}

// The stamp starts at 0, so the elapsed span is enormous and a new component normally counts as
// ready. When the scene supplies the button, its initial state is left alone.
void CooldownButton::onStart() {
    if (manner_.takesOwnButton && !IsChestReady()) chestButton->setInteractable(false);
}

void CooldownButton::onUpdate() {
    if (chestButton->isInteractable()) return;
    if (IsChestReady()) {
        chestButton->setInteractable(true);
    } else {
        TimerScript();
    }
}

float CooldownButton::secondsLeft() const {
    // A clock set back before the stamp wraps round to a huge span, which ends the rest.
    const std::uint64_t elapsed = (service<WallClock>().localTicks() - lastChestOpen_) / ticksPerMillisecond;
    const auto elapsedMilliseconds = static_cast<float>(static_cast<double>(elapsed));
    // With the default wait, 5,000 ms after a click leaves (14,400,000 - 5,000) / 1000 = 14,395
    // seconds.
    return (msToWait - elapsedMilliseconds) / 1000;
}

// Exactly zero seconds left still counts as resting. A true result has the side effect of
// replacing the countdown text.
bool CooldownButton::IsChestReady() {
    if (secondsLeft() >= 0) return false;
    chestTimer->setText(manner_.readyText);
    return true;
}

// The upper clamp of 360,000,000 seconds keeps the conversion to int in range and the text well
// within its 32 characters. For example, 14,395 seconds prints "3:59:55s", and 3,599.6 rounds to
// 3,600 and prints "1:00:00s".
void CooldownButton::TimerScript() {
    // Whole seconds first, so that a rounded-up minute carries into the minutes and hours.
    const float left = std::clamp(std::round(secondsLeft()), 0.0F, static_cast<float>(secondsPerHour) * 1e5F);
    const auto whole = static_cast<int>(left);
    std::array<char, 32> text{};
    const auto written =
        fmt::format_to_n(text.data(), text.size(), "{}:{:02}:{:02}s", whole / secondsPerHour,
                         whole % secondsPerHour / secondsPerMinute, whole % secondsPerMinute);
    chestTimer->setText({text.data(), written.size});
}

void CooldownButton::ButtonClick() {
    lastChestOpen_ = service<WallClock>().localTicks();
    // The largest 64-bit value has 20 digits, so the conversion always fits.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), lastChestOpen_).ptr;
    service<Store>().writeText(stampKey, {digits.data(), end});
    // Disabling the button is what lets onUpdate take over the countdown.
    chestButton->setInteractable(false);
}

void CooldownButton::describeCooldown(Description<CooldownButton> description) {
    description.field("chestButton", &CooldownButton::chestButton)
        .field("msToWait", &CooldownButton::msToWait)
        .field("chestTimer", &CooldownButton::chestTimer)
        .readOnly("lastChestOpen", &CooldownButton::lastChestOpen)
        .handler("TimerScript", &CooldownButton::TimerScript)
        .handler("ButtonClick", &CooldownButton::ButtonClick);
}

void ButtonTimerScript::describe(Description<ButtonTimerScript>& description) {
    description.staticField("instance", instance);
    describeCooldown(description.as<CooldownButton>());
}

}  // namespace holdout
