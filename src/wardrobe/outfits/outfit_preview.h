#pragma once

#include "wardrobe/pattern/preview.h"
#include "wardrobe/pattern/singleton.h"

namespace holdout {

/// The menu character's outfit, skin tone and outfit variants. It switches only the chosen outfit's two
/// models; the others are hidden by the displays that they lie under.
class Clothes_Choice : public Singleton<Clothes_Choice, Preview> {
public:
    Ref<Object> Face_W;
    Ref<Object> Face_B;
    int ClothesNum = 0;
    int UnderwareNum = 0;
    int PajamaNum = 0;

    Clothes_Choice();
    void ClothesUpdate() { refresh(); }
    void PajamaUpdate();
    void UnderwareUpdate();
    void StartSelectClothes() { showFirstItem(); }

    void refresh() override;
    void showFirstItem() override;

    static void describe(Description<Clothes_Choice>& description);

private:
    void showOutfit(int tonedOutfit);
    void showVariant(const Choice& choice, int& lastRead, const Row& models, const Row& marks);

    Row marks_;
    Row skinMarks_;
    Row displays_;
    Row models_;
    Row menus_;
    Row pajamas_;
    Row pajamaMarks_;
    Row underwear_;
    Row underwearMarks_;
};

}  // namespace holdout
