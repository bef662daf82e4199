/*
 * Adds the mission components and the level utilities to the registry, each under a string equal
 * to its class name. The calls do not use one another's results.
 */
#include "shell/missions/registration.h"

#include "platform/scene/registry.h"
#include "shell/flow/level_utilities.h"
#include "shell/missions/kill_and_collect.h"
#include "shell/missions/mission_panels.h"
#include "shell/missions/mission_timers.h"
#include "shell/missions/random_groups.h"

namespace holdout {

void registerMissionComponents(Registry& registry) {
    // The string is the name the registry receives, so renaming a class does not by itself change
    // it.
    registry.add<_countItem>("_countItem");
    registry.add<_collectItem>("_collectItem");
    registry.add<_WinOnKills>("_WinOnKills");
    registry.add<_Count_Kill>("_Count_Kill");
    // The shared base RandomGroup is not added, as it only serves the three classes that draw from
    // their groups.
    registry.add<_Item5Random>("_Item5Random");
    registry.add<_3KillRandom>("_3KillRandom");
    registry.add<_2KillRandom>("_2KillRandom");
    registry.add<Timer_Mission>("Timer_Mission");
    registry.add<_Timer>("_Timer");
    registry.add<Show_Score_UI>("Show_Score_UI");
    registry.add<Start_Canvas_Quest>("Start_Canvas_Quest");
    registry.add<Show_UI_Lose>("Show_UI_Lose");
    registry.add<Show_UI_Timer>("Show_UI_Timer");
    registry.add<Show_UI_Timer_TimeOut>("Show_UI_Timer_TimeOut");

    // The level utilities come from the flow folder but are registered here, along with the
    // missions.
    registry.add<Destroy_Timer>("Destroy_Timer");
    registry.add<DisableOnGame>("DisableOnGame");
    registry.add<_MskObject>("_MskObject");
    registry.add<Trigger_Zombie>("Trigger_Zombie");
    registry.add<UserInterface_Wait_Start>("UserInterface_Wait_Start");
}

}  // namespace holdout
