/*
 * Three ways of asking the stage for another scene: by a name passed to a handler, by the next
 * build index after a pause, or by a random build index. The components only make the request; the
 * stage service carries it out.
 */
#include "shell/flow/scene_flow.h"

#include "platform/scene/description.h"
#include "platform/scene/stage.h"

namespace holdout {
namespace {

constexpr double loadingPause = 5;  ///< Seconds of game time.

}  // namespace

void LinkScene::MENU_ACTION_GotoPage(const std::string& sceneName) {
    service<Stage>().requestLoad(sceneName);
}

void LinkScene::describe(Description<LinkScene>& description) {
    description.handler("MENU_ACTION_GotoPage", &LinkScene::MENU_ACTION_GotoPage);
}

Routine LoadingNextScene::Countdown() {
    co_await gameSeconds(loadingPause);
    auto& stage = service<Stage>();
    // Relative to the stage's build index after the pause: from index 3 it asks for 4.
    stage.requestLoad(stage.buildIndex() + 1);
    log().info("LOADING");
}

void Loading_Random::onStart() {
    // The end is exclusive, so 4 and 4 is an empty range and is refused, while 4 and 5 leaves
    // scene 4 alone.
    if (Scene_random_Start >= Scene_random_End) {
        log().error("{}: there is no scene in the range from {} up to {}", object().path(),
                    Scene_random_Start, Scene_random_End);
        return;
    }
    // With 2 and 5 the draw gives 2, 3 or 4.
    service<Stage>().requestLoad(random().integer(Scene_random_Start, Scene_random_End));
}

void Loading_Random::describe(Description<Loading_Random>& description) {
    description.field("Scene_random_Start", &Loading_Random::Scene_random_Start)
        .field("Scene_random_End", &Loading_Random::Scene_random_End);
}

}  // namespace holdout
