#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// Shows the mission's score once the level has started.
class Show_Score_UI : public Component {
public:
    Ref<Object> UI_Score;

    static void describe(Description<Show_Score_UI>& description);

private:
    void onStart() override { UI_Score->setActive(true); }
};

/// Shows the mission's briefing once the level has started.
class Start_Canvas_Quest : public Component {
public:
    Ref<Object> Canvas_Quest;

    static void describe(Description<Start_Canvas_Quest>& description);

private:
    void onStart() override { Canvas_Quest->setActive(true); }
};

/// A button of the lose panel: its advert offer instead of the win and the clock.
class Show_UI_Lose : public Component {
public:
    Ref<Object> UI_AD;
    Ref<Object> UI_Win;
    Ref<Object> UI_Timer;

    void Show_UI_AD_Lose();

    static void describe(Description<Show_UI_Lose>& description);
};

/// A button that brings up an advert offer.
class Show_UI_Timer : public Component {
public:
    Ref<Object> UI_AD;

    void Show_UI_AD() { UI_AD->setActive(true); }

    static void describe(Description<Show_UI_Timer>& description);
};

/// A button of the time-out panel: its advert offer instead of the win and lose panels.
class Show_UI_Timer_TimeOut : public Component {
public:
    Ref<Object> UI_AD;
    Ref<Object> UI_Win;
    Ref<Object> UI_Lose;

    void Show_UI_AD_TimeOut();

    static void describe(Description<Show_UI_Timer_TimeOut>& description);
};

}  // namespace holdout
