#pragma once

#include <string>

#include "platform/shooter/items/item.h"

namespace holdout {

class Trail;

/// A blade, a club or a pair of claws. It paces its own blows, however often it is asked: each begins with a
/// wind-up, and strikes what is in front of the holder at the end of it.
class MeleeWeapon : public Item {
public:
    float health = 100;  ///< Its condition, 0..100.
    float damage = 40;
    float reach = 1.5F;            ///< m in front of the holder's centre.
    float width = 0.7F;            ///< m: the radius of the struck zone.
    float windUpSeconds = 0.4F;    ///< Game time from the start of a blow to its strike.
    float blowSeconds = 1;         ///< Game time from the start of one blow to the next.
    float stagger = 0.5F;          ///< Share of its speed that a victim keeps for a moment.
    std::string swing = "Swing1";  ///< The animator's action for a blow.
    LayerMask targets = LayerMask::of({layer::player, layer::character});
    /// The blade's ribbon, shown from the start of a blow until a moment after its strike. Found on its own
    /// object unless the scene sets it.
    Ref<Trail> trail;

    /// Set from the start of a blow to its strike.
    bool isWindingUp() const { return striking_; }
    int blowsStruck() const { return blows_; }

    void use(const ItemInputs& inputs) override;
    void stow() override;

    static void describe(Description<MeleeWeapon>& description);

private:
    void onCreate() override;
    void strike();

    double nextBlow_ = 0;
    int blows_ = 0;
    bool striking_ = false;
};

}  // namespace holdout
