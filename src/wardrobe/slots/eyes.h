/*
 * Declares the eye slot's four components: preview, buttons, carousel and level look. Preview and
 * carousel are Singletons, through which the buttons and the tabs reach them.
 */
#pragma once

#include "wardrobe/pattern/carousel.h"
#include "wardrobe/pattern/level_look.h"
#include "wardrobe/pattern/preview.h"
#include "wardrobe/pattern/select_buttons.h"
#include "wardrobe/pattern/singleton.h"

namespace holdout {

/// The menu character's eyes.
class Eyes_Choice : public Singleton<Eyes_Choice, SlotPreview> {
public:
    int EyesNum = 0;

    Eyes_Choice();
    void Update_Eyes() { refresh(); }
    void StartSelectEyes() { showFirstItem(); }

    static void describe(Description<Eyes_Choice>& description);
};

/// Chooses one of the seven eye styles.
class Eyes_Global : public SelectButtons {
public:
    // Takes the style number, counted from 1, not the stored code, which is one lower.
    void select(int number);

    static void describe(Description<Eyes_Global>& description);
};

/// Browses the eye styles.
class _SelectionOption_Eyes : public Singleton<_SelectionOption_Eyes, Carousel> {
public:
    // The constructor hands this list and the index below to the Carousel as a pair; both are
    // constructed after the base, so the base can only bind to them at that point.
    Objects Eyes_Model;
    int selectEyes = 0;

    _SelectionOption_Eyes() : Singleton({{Eyes_Model, selectEyes}}) {}
    void NextEyes() { next(); }
    void PreviousEyes() { previous(); }
    void Start_Selects_Eyes() { rewind(); }

    static void describe(Description<_SelectionOption_Eyes>& description);
};

/// The level character's eyes.
class Eyes_Choice_Player : public LevelLook {
public:
    int EyesNum = 0;

    Eyes_Choice_Player();

    static void describe(Description<Eyes_Choice_Player>& description);
};

}  // namespace holdout
