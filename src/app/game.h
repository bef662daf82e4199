#pragma once

#include "app/options.h"
#include "platform/adverts/gift/gift_timer.h"
#include "platform/adverts/house/house_adverts.h"
#include "platform/audio/audio.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/stage.h"
#include "platform/store/store.h"
#include "platform/web/web.h"

namespace holdout {

/// The whole simulation with its services wired together. It needs no window, GPU or sound card.
class Game {
public:
    /// A virtual game is repeatable: its wall clock moves with its frames, and a web request under way
    /// finishes before the next frame.
    enum class Clock { Real, Virtual };

    /// Opens the save and loads no scene yet. Throws `SaveError` and `DataError`.
    Game(Options options, Clock clock, Log::Sink logSink);

    /// Loads the scene that has been requested, or else the one in the options. Throws `DataError`.
    void start();
    /// Runs one frame that covers that much real time.
    void runFrame(double seconds);
    /// Adds the scene's interface, and the adverts over it.
    void drawInterface(DrawList& list) const;
    /// Stores what is still unsaved. Throws `SaveError` if that fails.
    void finish();

    template <class T>
    T& service() const {
        return services_.get<T>();
    }

    const Options& options() const { return options_; }
    Registry& registry() { return registry_; }
    Stage& stage() { return stage_; }
    Scene& scene() const { return stage_.scene(); }

private:
    void runSceneFrame(double seconds);

    Options options_;
    Clock clock_;
    Services services_;
    Registry registry_;
    Log log_;
    GameTime time_;
    Input input_{time_};
    WallClock wallClock_;
    Random random_;
    Store store_;
    Web web_;
    ProbeAddress probe_;
    Audio audio_;
    HouseAdverts adverts_{options_.scenes, services_};
    GiftTimer giftTimer_{store_, wallClock_};
    Stage stage_;               ///< Last, so that the scene ends while every service is still there.
    bool sceneFocused_ = true;  ///< What the scene was last told of the window's focus.
};

}  // namespace holdout
