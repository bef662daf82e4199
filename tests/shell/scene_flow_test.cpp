/*
 * Follows the ways from one scene to the next: a button that names its scene, a random draw by
 * build index, and the title's timer. A request is made in one frame and its result read after a
 * later one, by the name of the current scene and by the log.
 */
#include "shell/flow/scene_flow.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/adverts/house/house_adverts.h"
#include "platform/core/game_time.h"
#include "platform/scene/stage.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using SceneFlow = GameTest;

TEST_F(SceneFlow, AButtonLoadsTheSceneItNames) {
    load(R"(return { { name = "Link", { "LinkScene" } } })");
    frame();
    component<LinkScene>("Link").MENU_ACTION_GotoPage("Depot");
    frame();
    EXPECT_EQ(scene().name(), "Depot");
}

TEST_F(SceneFlow, AnUnknownSceneOrAnEmptyRangeIsNamedAndTheSceneStays) {
    load(R"(return { { name = "Link", { "LinkScene" } } })");
    frame();
    component<LinkScene>("Link").MENU_ACTION_GotoPage("Moon");
    frame();
    EXPECT_EQ(scene().name(), "Test");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Moon")));

    // Start and end are both 4, which leaves nothing to draw, so the error names the object and
    // the number.
    load(
        R"(return { { name = "Lottery", { "Loading_Random", Scene_random_Start = 4, Scene_random_End = 4 } } })");
    frame();
    frame();
    EXPECT_EQ(scene().name(), "Test");
    const std::vector<std::string> lines = takeLog();
    // Ends the test here if the count is wrong, before `lines[0]` is read.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], AllOf(HasSubstr("error: Lottery"), HasSubstr("4")));

    load(
        R"(return { { name = "Lottery", { "Loading_Random", Scene_random_Start = 7, Scene_random_End = 9 } } })");
    frame();
    frame();
    EXPECT_EQ(scene().name(), "Test");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("no scene with the build index")));
}

TEST_F(SceneFlow, TheRandomMissionIsOneOfTheThreeAndEachComesUp) {
    std::set<std::string> seen;
    // If the three are equally likely, 40 draws miss one of them about three times in ten million.
    // The set sorts its names, hence the alphabetical order below.
    for (int draw = 0; draw < 40; ++draw) {
        loadScene("Loading");
        frame();
        frame();
        seen.insert(scene().name());
    }
    EXPECT_THAT(seen, ElementsAre("Depot", "Downtown", "Stadium"));
}

TEST_F(SceneFlow, TheTitleMovesOnToTheNextSceneInBuildOrderAfterFiveSecondsOfGameTime) {
    loadScene("Intro");
    wait(1.1);
    service<HouseAdverts>().finish(true);  // The app-open advert, which the game sits out.
    service<GameTime>().setScale(0);
    wait(10);
    EXPECT_EQ(scene().name(), "Intro");
    service<GameTime>().setScale(1);
    // 1.1 + 3.6 = 4.7 seconds of game time at most, as the ten at scale zero do not count; the
    // last 0.5 crosses the five.
    wait(3.6);
    EXPECT_EQ(scene().name(), "Intro");
    takeLog();
    wait(0.5);
    EXPECT_EQ(scene().name(), "Mainmenu");
    EXPECT_THAT(takeLog(), Contains("info: LOADING"));
}

}  // namespace
}  // namespace holdout
