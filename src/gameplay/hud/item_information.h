#pragma once

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace holdout {
class Character;
class Image;
class Item;
class Label;
}  // namespace holdout

namespace holdout::Zavtor::InventorySystem::UI {

/// The display of the item in the player's right hand: icon, name, quantity, ammunition and a bar.
class UIItemInformation : public Component {
public:
    Ref<Item> CurrentItem;
    Ref<Character> Player;  ///< The first player found, kept.
    Sprite EmptySprite;
    Ref<Image> Icon;
    Ref<Label> ItemName;
    Ref<Label> ItemQuantity;
    Ref<Object> BulletLabel;
    Ref<Label> BulletQuantity;
    Ref<Image> ItemHealth;  ///< Its fill is the bar.

    /// A share of a whole, where a whole of 0 gives an empty bar.
    static float share(float part, float whole);

    static void describe(Description<UIItemInformation>& description);

private:
    void onUpdate() override;
    void showCommon(const Item& item);
};

}  // namespace holdout::Zavtor::InventorySystem::UI
