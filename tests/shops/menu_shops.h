#pragma once

#include "platform/audio/audio.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shell/wallet/wallet.h"
#include "support/game_test.h"

namespace holdout {

/// The shipped menu, with a way to give coins and to watch videos to their end.
class MenuShops : public GameTest {
protected:
    void SetUp() override { openMenu(); }

    void openMenu() {
        loadScene("Mainmenu");
        frame();
    }

    /// As if earned since the last frame.
    void give(int coins) { GobalCash::credit(store(), coins); }

    /// Each video to its end, then a frame, as the player could. A video button's object bears its class's
    /// name.
    void watch(std::string_view button, int videos = 1) {
        for (int video = 0; video < videos; ++video) {
            call(button, button, "ShowRewardVideo");
            service<HouseAdverts>().finish(true);
            frame();
        }
    }

    /// A coin-price option, pressed; the shop's object bears its class's name.
    void buy(std::string_view shop, std::string_view unlock) { call(shop, shop, unlock); }

    bool isActive(std::string_view name) const { return object(name).isActive(); }
    bool isInteractable(std::string_view name) const { return component<Button>(name).isInteractable(); }
    std::string text(std::string_view label) const { return component<Label>(label).text(); }
    int played(std::string_view clip) const { return service<Audio>().timesPlayed(clip); }
    int stored(std::string_view key) const { return store().readInt(key); }
};

}  // namespace holdout
