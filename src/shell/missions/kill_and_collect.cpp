/*
 * Two counting missions that end alike: each count updates a label, and reaching the total starts
 * a routine that waits, stops time and shows the win panel. A pick-up finds its counter by tag
 * when it starts and reports to it on the player's touch. A kill arrives through the static
 * instance that the kill mission sets when it is created, so that mission must exist before the
 * first death is reported.
 */
#include "shell/missions/kill_and_collect.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/description.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"

namespace holdout {
namespace {

constexpr double winPause = 2;  ///< Seconds of game time between the last count and the win panel.

}  // namespace

void _countItem::onStart() {
    Score = 0;
    // ItemCount plays through this source, so the counter must have started before the first
    // pick-up is taken.
    audioSource = object().get<AudioSource>();
}

void _countItem::ItemCount() {
    Score = saturatingAdd(Score, 1);
    audioSource->playOnce(Item);
    ItemScore->get<Label>()->setNumber(Score);
    // Tested after the addition: with a total of 5 the fifth pick-up starts the win and the fourth
    // does not.
    if (Score >= total) startRoutine(ShowMenuWin());
}

Routine _countItem::ShowMenuWin() {
    // The wait has to come before time is stopped: it is measured in game time, which stands still
    // at scale 0, so in the other order the panel would not appear.
    co_await gameSeconds(winPause);
    time().setScale(0);  // Runs again at the next successful connectivity check.
    WinPanal->setActive(true);
}

void _countItem::describe(Description<_countItem>& description) {
    description.field("ItemScore", &_countItem::ItemScore)
        .field("WinPanal", &_countItem::WinPanal)
        .readOnly("Score", &_countItem::Score)
        .field("total", &_countItem::total)
        .field("Item", &_countItem::Item)
        .readOnly("audioSource", &_countItem::audioSource);
}

void _collectItem::onStart() {
    // The first object tagged Item must be the one that carries the counter.
    CItem = scene().firstTagged("Item")->get<_countItem>();
}

// Two of the player's colliders may enter in one step: a doomed pick-up hears no second one.
void _collectItem::onTriggerEnter(Object& other) {
    if (!other.hasTag("Player")) return;
    CItem->ItemCount();
    object().destroy();
}

void _collectItem::describe(Description<_collectItem>& description) {
    description.readOnly("CItem", &_collectItem::CItem);
}

void _WinOnKills::KillEnemyCount() {
    Score = saturatingAdd(Score, 1);
    KillScore->get<Label>()->setNumber(Score);
    if (Score >= total) startRoutine(ShowMenuWin());
}

void _WinOnKills::NextLevelFun() {
    service<Stage>().requestLoad("Mainmenu");
}

Routine _WinOnKills::ShowMenuWin() {
    co_await gameSeconds(winPause);
    time().setScale(0);  // Runs again at the next successful connectivity check.
    WinPanel->setActive(true);
    // Done after the pause, so that a pane which came up during those two seconds does not stay
    // beside the win panel.
    TimeupPane->setActive(false);
}

void _WinOnKills::describe(Description<_WinOnKills>& description) {
    description.staticField("instance", instance)
        .field("KillScore", &_WinOnKills::KillScore)
        .field("WinPanel", &_WinOnKills::WinPanel)
        .field("TimeupPane", &_WinOnKills::TimeupPane)
        .readOnly("Score", &_WinOnKills::Score)
        .field("total", &_WinOnKills::total)
        .handler("KillEnemyCount", &_WinOnKills::KillEnemyCount)
        .handler("NextLevelFun", &_WinOnKills::NextLevelFun);
}

void _Count_Kill::describe(Description<_Count_Kill>& description) {
    description.handler("Kill_Zombie", &_Count_Kill::Kill_Zombie);
}

}  // namespace holdout
