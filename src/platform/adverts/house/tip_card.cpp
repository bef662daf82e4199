/*
 * Steps through a list of tips, one for each time the card is enabled.
 */
#include "platform/adverts/house/tip_card.h"

#include "platform/scene/description.h"
#include "platform/ui/vector_icon.h"

namespace holdout {

void Tip::describe(Description<Tip>& description) {
    description.field("picture", &Tip::picture).field("title", &Tip::title).field("text", &Tip::text);
}

void TipCard::onEnable() {
    // Also keeps the remainder below from dividing by zero.
    if (tips.empty()) return;
    // The count only grows and the remainder wraps it: with three tips, the fourth showing gives 3
    // % 3 = 0, the first tip again.
    const Tip& tip = tips[timesShown_++ % tips.size()];
    picture->setSprite(tip.picture);
    title->setText(tip.title);
    text->setText(tip.text);
}

void TipCard::describe(Description<TipCard>& description) {
    description.field("tips", &TipCard::tips)
        .field("picture", &TipCard::picture)
        .field("title", &TipCard::title)
        .field("text", &TipCard::text);
}

}  // namespace holdout
