#pragma once

#include "wardrobe/pattern/carousel.h"
#include "wardrobe/pattern/preview.h"
#include "wardrobe/pattern/select_buttons.h"
#include "wardrobe/pattern/singleton.h"

namespace holdout {

/// The menu character's body armor, gloves and knee pads, each worn or not on its own.
class Armor_Choice : public Singleton<Armor_Choice, Preview> {
public:
    Ref<Object> MarkArmor, MarkGlove, MarkKeePads;
    Ref<Object> Armor_Model, Glove_Model, KeePads_Model;
    Ref<Object> Armor_Main, Glove_Main, KeePads_Main;
    Ref<Object> Armor_ON, Glove_ON, KeePads_ON;     ///< The wear buttons.
    Ref<Object> Armor_OFF, Glove_OFF, KeePads_OFF;  ///< The take-off buttons.
    int ArmorNum = 0;
    int GloveNum = 0;
    int KeePadsNum = 0;

    void Update_Armor() { refresh(); }
    void StartSelectArmor() { showFirstItem(); }

    // These leave the piece's model and display alone: in the open tab those belong to the carousel.
    void Update_Armorbody();
    void Update_Glove();
    void Update_KeePads();

    void refresh() override;
    void showFirstItem() override;

    static void describe(Description<Armor_Choice>& description);

private:
    struct Piece;

    std::array<Piece, 3> pieces();
    /// Shows what the save says of the piece: figures, mark, model and display if asked, then buttons.
    void showState(const Piece& piece, bool withModel);
};

/// Puts each piece of armor on or takes it off.
class Armor_Global : public SelectButtons {
public:
    static inline int ArmorType = 0;
    static inline int GloveType = 0;
    static inline int KeePadsType = 0;

    void ArmorOn() { wearBodyArmor(true); }
    void ArmorOff() { wearBodyArmor(false); }
    void GloveOn() { wearGloves(true); }
    void GloveOff() { wearGloves(false); }
    void KeePadsOn() { wearKneePads(true); }
    void KeePadsOff() { wearKneePads(false); }

    static void describe(Description<Armor_Global>& description);

private:
    void wearBodyArmor(bool on);
    void wearGloves(bool on);
    void wearKneePads(bool on);
};

/// Browses the pieces of armor.
class _SelectionOption_Armor : public Singleton<_SelectionOption_Armor, Carousel> {
public:
    Objects Armor_Model;
    int selectArmor = 0;

    _SelectionOption_Armor() : Singleton({{Armor_Model, selectArmor}}) {}
    void NextArmor() { next(); }
    void PreviousArmor() { previous(); }
    void Start_Selects_Armor() { rewind(); }

    static void describe(Description<_SelectionOption_Armor>& description);
};

/// The level character's armor.
class Armor_Choice_InGame : public Component {
public:
    Ref<Object> Armor_Model, Glove_Model, KeePads_Model;
    int ArmorNum = 0;
    int GloveNum = 0;
    int KeePadsNum = 0;

    static void describe(Description<Armor_Choice_InGame>& description);

private:
    void onStart() override;
};

}  // namespace holdout
