/*
 * Saves a chosen option by its code, then plays the select sound.
 */
#include "wardrobe/pattern/select_buttons.h"

#include "platform/store/store.h"

namespace holdout {

void SelectButtons::choose(const Choice& choice, int number) {
    auto& store = service<Store>();
    store.writeInt(choice.key, choice.option(number).code);
    store.flush();
    playSelectSound();
}

void SelectButtons::choose(const Choice& choice, int number, int& lastChosen) {
    // The option is looked up without a range check, so the number must belong to the choice.
    lastChosen = choice.option(number).code;
    choose(choice, number);
}

}  // namespace holdout
