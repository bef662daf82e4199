#pragma once

#include "wardrobe/pattern/carousel.h"
#include "wardrobe/pattern/level_look.h"
#include "wardrobe/pattern/preview.h"
#include "wardrobe/pattern/select_buttons.h"
#include "wardrobe/pattern/singleton.h"

namespace holdout {

/// The menu character's helmet, with its hit points and armor points.
class Helmet_Choice : public Singleton<Helmet_Choice, SlotPreview> {
public:
    int HelmetNum = 0;

    Helmet_Choice();
    void Update_Helmet() { refresh(); }
    void StartSelectHelmet() { showFirstItem(); }

    static void describe(Description<Helmet_Choice>& description);

private:
    void showFigures(const Option& option) override;
};

/// Chooses one of the four helmets, or with 0 none.
class Helmet_Global : public SelectButtons {
public:
    static inline int HelmetTrype = 0;

    void select(int number);

    static void describe(Description<Helmet_Global>& description);
};

/// Browses the helmets.
class _SelectionOption_Helmet : public Singleton<_SelectionOption_Helmet, Carousel> {
public:
    Objects Helmet_Model;
    int selectHelmet = 0;

    _SelectionOption_Helmet() : Singleton({{Helmet_Model, selectHelmet}}) {}
    void NextHelmet() { next(); }
    void PreviousHelmet() { previous(); }
    void Start_Selects_Helmet() { rewind(); }

    static void describe(Description<_SelectionOption_Helmet>& description);
};

/// The level character's helmet.
class Helmet_Choice_InGame : public LevelLook {
public:
    int HelmetNum = 0;

    Helmet_Choice_InGame();

    static void describe(Description<Helmet_Choice_InGame>& description);
};

}  // namespace holdout
