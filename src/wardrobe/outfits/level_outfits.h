#pragma once

#include "wardrobe/pattern/level_look.h"

namespace holdout {

/// Decides which of a level's two rigs is the player: the one that carries the stored outfit.
class Character_Choice : public Component {
public:
    Ref<Object> player_01;  ///< Outfits 1 to 11.
    Ref<Object> player_02;  ///< The pajama and the underwear.
    int ClothesNum = 0;

    static void describe(Description<Character_Choice>& description);

private:
    void onStart() override;
};

/// The stored outfit on a figure that carries all of them and has no head to switch.
class Clothes_Choice_InGame : public LevelLook {
public:
    int ClothesNum = 0;

    Clothes_Choice_InGame();

    static void describe(Description<Clothes_Choice_InGame>& description);
};

/// The stored outfit on a rig, with the head in its skin tone.
class RigOutfit : public LevelLook {
public:
    Ref<Object> Face_W;
    Ref<Object> Face_B;
    int ClothesNum = 0;

    static void describeRig(Description<RigOutfit> description, const Series& models);

protected:
    explicit RigOutfit(const Series& models);

    void prepareFor(int tonedOutfit) override;
};

/// Dresses the first rig.
class Clothes_Choice_InGame_1 : public RigOutfit {
public:
    Clothes_Choice_InGame_1();

    static void describe(Description<Clothes_Choice_InGame_1>& description);
};

/// Dresses the second rig, whose two outfits come in variants.
class Clothes_Choice_InGame_2 : public RigOutfit {
public:
    Ref<Object> Main_Pajama;
    Ref<Object> Main_Underware;
    int UnderwareNum = 0;
    int PajamaNum = 0;

    Clothes_Choice_InGame_2();
    void PajamaUpdate();
    void UnderwareUpdate();

    static void describe(Description<Clothes_Choice_InGame_2>& description);

private:
    void onStart() override;
    void prepareFor(int tonedOutfit) override;

    Row pajamas_;
    Row underwear_;
};

}  // namespace holdout
