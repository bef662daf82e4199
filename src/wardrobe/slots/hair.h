/*
 * Declares the hair slot's four components: preview, buttons, carousel and level look. The buttons
 * work on the preview through its static instance, so the two need not know each other's object.
 */
#pragma once

#include "wardrobe/pattern/carousel.h"
#include "wardrobe/pattern/level_look.h"
#include "wardrobe/pattern/preview.h"
#include "wardrobe/pattern/select_buttons.h"
#include "wardrobe/pattern/singleton.h"

namespace holdout {

/// The menu character's hair.
class Hair_Choice : public Singleton<Hair_Choice, SlotPreview> {
public:
    int Hair = 0;

    Hair_Choice();
    void Update_Hair() { refresh(); }
    void StartSelectHair() { showFirstItem(); }

    static void describe(Description<Hair_Choice>& description);
};

/// Chooses one of the sixteen hair styles.
class Hair_Global : public SelectButtons {
public:
    // Static, so it is shared by all Hair_Global objects and outlasts each of them, including a
    // change of scene.
    static inline int HairTrype = 0;

    // Expects a style number from 1 to 16, as the handler names supply it.
    void select(int number);

    static void describe(Description<Hair_Global>& description);
};

/// Browses the hair styles.
class _SelectionOption_Hair : public Singleton<_SelectionOption_Hair, Carousel> {
public:
    Objects Hair_Model;
    int selectHair = 0;

    _SelectionOption_Hair() : Singleton({{Hair_Model, selectHair}}) {}
    void NextHair() { next(); }
    void PreviousHair() { previous(); }
    void Start_Selects_Hair() { rewind(); }

    static void describe(Description<_SelectionOption_Hair>& description);
};

/// The level character's hair.
class Hair_Choice_InGame : public LevelLook {
public:
    int Hair = 0;

    Hair_Choice_InGame();

    static void describe(Description<Hair_Choice_InGame>& description);
};

}  // namespace holdout
