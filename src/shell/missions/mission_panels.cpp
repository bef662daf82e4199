/*
 * Switches mission panels on and off through the objects held in each component's fields. Two
 * components show their object at the start, and three offer handlers that bring up an advert
 * offer. The components keep no state of their own beyond those references.
 */
#include "shell/missions/mission_panels.h"

#include "platform/scene/description.h"

namespace holdout {

void Show_Score_UI::describe(Description<Show_Score_UI>& description) {
    description.field("UI_Score", &Show_Score_UI::UI_Score);
}

void Start_Canvas_Quest::describe(Description<Start_Canvas_Quest>& description) {
    description.field("Canvas_Quest", &Start_Canvas_Quest::Canvas_Quest);
}

void Show_UI_Lose::Show_UI_AD_Lose() {
    // Sets all three whatever their present state, so a second press changes nothing more.
    UI_AD->setActive(true);
    UI_Win->setActive(false);
    UI_Timer->setActive(false);
}

void Show_UI_Lose::describe(Description<Show_UI_Lose>& description) {
    description.field("UI_AD", &Show_UI_Lose::UI_AD)
        .field("UI_Win", &Show_UI_Lose::UI_Win)
        .field("UI_Timer", &Show_UI_Lose::UI_Timer)
        .handler("Show_UI_AD_Lose", &Show_UI_Lose::Show_UI_AD_Lose);
}

void Show_UI_Timer::describe(Description<Show_UI_Timer>& description) {
    // This handler hides nothing, unlike those of the lose and time-out panels.
    description.field("UI_AD", &Show_UI_Timer::UI_AD).handler("Show_UI_AD", &Show_UI_Timer::Show_UI_AD);
}

void Show_UI_Timer_TimeOut::Show_UI_AD_TimeOut() {
    UI_AD->setActive(true);
    UI_Win->setActive(false);
    // Here the lose panel gives way, where Show_UI_AD_Lose hides the clock instead.
    UI_Lose->setActive(false);
}

void Show_UI_Timer_TimeOut::describe(Description<Show_UI_Timer_TimeOut>& description) {
    description.field("UI_AD", &Show_UI_Timer_TimeOut::UI_AD)
        .field("UI_Win", &Show_UI_Timer_TimeOut::UI_Win)
        .field("UI_Lose", &Show_UI_Timer_TimeOut::UI_Lose)
        .handler("Show_UI_AD_TimeOut", &Show_UI_Timer_TimeOut::Show_UI_AD_TimeOut);
}

}  // namespace holdout
