/*
 * Switches the wardrobe between its pages and keeps the character in step. Each tab joins a page,
 * a preview and a carousel; open activates one page, has its preview try on the first item,
 * rewinds its carousel, and refreshes all other previews to drop items merely tried on. Previews
 * and carousels are reached through their static instances, so they must exist before a tab is
 * opened.
 */
#include "wardrobe/tabs.h"

#include <algorithm>

#include "wardrobe/accessories/accessories.h"
#include "wardrobe/outfits/outfit_controls.h"
#include "wardrobe/outfits/outfit_preview.h"
#include "wardrobe/pattern/describe_series.h"
#include "wardrobe/slots/armor.h"
#include "wardrobe/slots/eyes.h"
#include "wardrobe/slots/hair.h"
#include "wardrobe/slots/helmet.h"

namespace holdout {

// The page is kept as a pointer to the field, because the field's address is what identifies the
// tab.
struct Select_Clothing::Tab {
    const Ref<Object>* page;
    Ref<Preview> preview;
    Ref<Carousel> carousel;
};

// Built afresh on each call, so it picks up the instances current at that moment.
std::vector<Select_Clothing::Tab> Select_Clothing::tabs() const {
    return {
        {&Hair_Menu, Hair_Choice::instance, _SelectionOption_Hair::instance},
        {&Eyes_Menu, Eyes_Choice::instance, _SelectionOption_Eyes::instance},
        {&Cloting_Menu, Clothes_Choice::instance, _SelectionOption_Clothes::instance},
        {&Helmet_Menu, Helmet_Choice::instance, _SelectionOption_Helmet::instance},
        {&Armor_Menu, Armor_Choice::instance, _SelectionOption_Armor::instance},
        {&Accessories_Menu[0], Accessories1_Choice::instance, _SelectionOption_Accessories1::instance},
        {&Accessories_Menu[1], Accessories2_Choice::instance, _SelectionOption_Accessories2::instance},
        {&Accessories_Menu[2], Accessories3_Choice::instance, _SelectionOption_Accessories3::instance},
        {&Accessories_Menu[3], Accessories4_Choice::instance, _SelectionOption_Accessories4::instance},
        {&Accessories_Menu[4], Accessories5_Choice::instance, _SelectionOption_Accessories5::instance},
        {&Accessories_Menu[5], Accessories6_Choice::instance, _SelectionOption_Accessories6::instance},
    };
}

void Select_Clothing::open(const Ref<Object>& page) {
    // In the order of the fields, the armor's page last: a page left unset stops the tab after those before
    // it.
    std::vector<const Ref<Object>*> pages{&Hair_Menu, &Eyes_Menu, &Cloting_Menu, &Helmet_Menu};
    // Goes by reference so that the pointers lead to the array's elements and not to a loop copy.
    for (const Ref<Object>& each : Accessories_Menu) pages.push_back(&each);
    pages.push_back(&Armor_Menu);
    // Compares addresses of fields, not the objects they refer to, so exactly one page is switched
    // on.
    for (const Ref<Object>* each : pages) (*each)->setActive(each == &page);

    // Gathered after the pages are switched, so an instance set during that activation is
    // included.
    const std::vector<Tab> all = tabs();

    // The result is used without an end check, which holds because every page field has an entry
    // in tabs(). A new tab needs a line both there and in the page list above.
    const Tab& opened = *std::ranges::find(all, &page, &Tab::page);
    opened.preview->showFirstItem();
    opened.carousel->rewind();
    // With the hair tab opened, the other ten previews return to their stored choices while hair
    // keeps its first item on.
    for (const Tab& tab : all) {
        if (&tab != &opened) tab.preview->refresh();
    }
    playSelectSound();
}

void Select_Clothing::describe(Description<Select_Clothing>& description) {
    description.extends<SelectSoundPlayer>()
        .field("Hair_Menu", &Select_Clothing::Hair_Menu)
        .field("Eyes_Menu", &Select_Clothing::Eyes_Menu)
        .field("Cloting_Menu", &Select_Clothing::Cloting_Menu)
        .field("Helmet_Menu", &Select_Clothing::Helmet_Menu)
        .field("Armor_Menu", &Select_Clothing::Armor_Menu)
        .handler("Select_Hair", &Select_Clothing::Select_Hair)
        .handler("Select_Eyes", &Select_Clothing::Select_Eyes)
        .handler("Select_Cloting", &Select_Clothing::Select_Cloting)
        .handler("Select_Helmet", &Select_Clothing::Select_Helmet)
        .handler("Select_Armor", &Select_Clothing::Select_Armor);
    // Array elements have no member pointer of their own, so an accessor stands in. It captures i
    // by value because it outlives the loop step; i = 0 gives Accessories1_Menu.
    for (std::size_t i = 0; i < accessorySlotCount; ++i) {
        description.field(fmt::format("Accessories{}_Menu", i + 1),
                          [i](Select_Clothing& self) -> Ref<Object>& { return self.Accessories_Menu[i]; });
    }
    // Handler numbers count from 1, so Select_Accessories2 opens Accessories_Menu[1].
    describeHandlers(description, numbered("Select_Accessories{n}", 1, accessorySlotCount),
                     &Select_Clothing::Select_Accessories);
}

}  // namespace holdout
