#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"

namespace holdout {

class Button;
class Label;

/// A button that rests for a while after each use, with a countdown of the time left. The rest is held by
/// the component alone, so it ends with its scene, and at once when the clock is set back.
class CooldownButton : public Component {
public:
    Ref<Button> chestButton;
    float msToWait = 14'400'000;  ///< ms; four hours.
    Ref<Label> chestTimer;

    /// Shows the time left as hours, minutes and seconds.
    void TimerScript();
    /// Starts the rest.
    void ButtonClick();

    std::uint64_t lastChestOpen() const { return lastChestOpen_; }

protected:
    /// How a kind of button begins and what it says once it may be used.
    struct Manner {
        bool takesOwnButton = true;  ///< At its start; otherwise the scene gives `chestButton`.
        std::string_view readyText;
    };

    explicit CooldownButton(Manner manner) : manner_(manner) {}

    /// Whether the rest is over, which then also shows the ready text.
    bool IsChestReady();

    static void describeCooldown(Description<CooldownButton> description);

    void onCreate() override;

private:
    void onStart() override;
    void onUpdate() override;

    /// s; negative once the rest is over.
    float secondsLeft() const;

    Manner manner_;
    std::uint64_t lastChestOpen_ = 0;  ///< Local-time ticks of 100 ns since year 1.
};

/// The home page's cool-down button, which pays coins without a video.
class ButtonTimerScript final : public CooldownButton {
public:
    static inline Ref<ButtonTimerScript> instance;

    ButtonTimerScript() : CooldownButton({.takesOwnButton = true, .readyText = "WATCH ADS"}) {}

    static void describe(Description<ButtonTimerScript>& description);

private:
    void onCreate() override {
        instance = this;
        CooldownButton::onCreate();
    }
};

}  // namespace holdout
