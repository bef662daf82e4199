#pragma once

#include <string>

#include "platform/scene/component.h"

namespace holdout {

/// Loads the scene that a button names.
class LinkScene : public Component {
public:
    void MENU_ACTION_GotoPage(const std::string& sceneName);

    static void describe(Description<LinkScene>& description);
};

/// Moves on to the next scene in the build order after a pause.
class LoadingNextScene : public Component {
private:
    void onStart() override { startRoutine(Countdown()); }
    Routine Countdown();
};

/// Moves on at once to a scene drawn from a range of build indices.
class Loading_Random : public Component {
public:
    int Scene_random_Start = 0;
    int Scene_random_End = 0;  ///< One past the last.

    static void describe(Description<Loading_Random>& description);

private:
    void onStart() override;
};

}  // namespace holdout
