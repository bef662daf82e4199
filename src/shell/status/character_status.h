#pragma once

#include <array>

#include "platform/scene/component.h"

namespace holdout {

class Label;

/// The menu's hit-point and armor totals. Whoever writes a contribution calls the matching refresh after it.
class Status_plus final : public Component {
public:
    static inline Ref<Status_plus> instance;

    Ref<Label> Status_text;
    static inline int Status = 0;  ///< The hit points last shown.
    int Clothes_Hp = 0;
    int Helmet_Hp = 0;
    int Armor_Hp = 0;
    int Glove_Hp = 0;
    int Keepads_Hp = 0;
    std::array<int, 6> Accessories{};  ///< `Accessories1` to `Accessories6`: hit points of each slot.
    int Level_Hp = 0;

    Ref<Label> Atmot_text;
    static inline int Armor_Status_Show = 0;  ///< The armor points last shown.
    int Helmet_Status = 0;
    int Armor_Status = 0;
    int Glove_Status = 0;
    int Keepads_Status = 0;

    void Update_Status();
    void Update_Armor_Status();

    static void describe(Description<Status_plus>& description);

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    Routine Countdown();
    Routine ArmorStatus();
};

}  // namespace holdout
