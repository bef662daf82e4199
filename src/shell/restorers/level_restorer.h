#pragma once

#include <array>

#include "shell/restorers/restorer.h"

namespace holdout {

/// The hit points that a character level adds, in the menu and in a mission, from no level to level 10.
inline constexpr std::array hitPointsOfLevel{0, 50, 100, 200, 300, 500, 600, 800, 1000, 1200, 1500};

/// The restorer of the character levels: the highest one owned decides the next offer and the hit points.
class UnlockObject_Level final : public Restorer {
public:
    static inline Ref<UnlockObject_Level> instance;
    static inline int LevelType = 0;  ///< The highest level owned, 1 to 10, or 0. The missions read it.

    Ref<Object> MaxLevel;

    UnlockObject_Level() : Restorer(Family::Level) {}

    void Update_Level();

    static void describe(Description<UnlockObject_Level>& description);

private:
    void onCreate() override { instance = this; }
    void onStart() override { Update_Level(); }
    void showOwned(const Exhibit& exhibit) override;
};

}  // namespace holdout
