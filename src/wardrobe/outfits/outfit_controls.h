#pragma once

#include "wardrobe/pattern/carousel.h"
#include "wardrobe/pattern/row.h"
#include "wardrobe/pattern/select_buttons.h"
#include "wardrobe/pattern/singleton.h"

namespace holdout {

/// Chooses an outfit with its skin tone, or a variant of the pajama or the underwear.
class Clothes_Global : public SelectButtons {
public:
    static inline int ClothesTrype = 0;    ///< The code chosen last.
    static inline int PajamaTrype = 0;     ///< The number of the variant chosen last, not its code.
    static inline int UnderwareTrype = 0;  ///< Likewise.

    void selectOutfit(int tonedOutfit);
    void selectPajama(int variant);
    void selectUnderwear(int variant);

    static void describe(Description<Clothes_Global>& description);
};

/// Tries an outfit on in either skin tone. It stores nothing.
class Select_Skin : public SelectSoundPlayer {
public:
    Ref<Object> Face_W;
    Ref<Object> Face_B;
    /// The free outfit offers only the select button of the tone that is being tried.
    Ref<Object> USE_Clothes1_W;
    Ref<Object> USE_Clothes1_B;

    Select_Skin();
    void tryOn(int tonedOutfit);

    static void describe(Description<Select_Skin>& description);

private:
    Row models_;
};

/// Browses the outfits.
class _SelectionOption_Clothes : public Singleton<_SelectionOption_Clothes, Carousel> {
public:
    Objects Face;
    Objects Clothes_Main_Model;
    Objects Clothes_Model_Start;
    int selectFace = 0;
    int selectMain = 0;
    int selectClothes = 0;

    _SelectionOption_Clothes();
    void NextClothes() { next(); }
    void PreviousClothes() { previous(); }
    void Start_Selects_Clothes() { rewind(); }

    static void describe(Description<_SelectionOption_Clothes>& description);
};

}  // namespace holdout
