#include "platform/animation/headwear.h"

#include "platform/scene/description.h"

namespace holdout {
namespace {

/// Each piece divides by this and multiplies back, so one may go on before another comes off. A power of two
/// restores the size exactly.
constexpr float shrinkage = 64;

}  // namespace

void Headwear::describe(Description<Headwear>& description) {
    description.field("crown", &Headwear::crown);
}

void Headwear::onEnable() {
    crown->setLocalScale(crown->localScale() / shrinkage);
}

void Headwear::onDisable() {
    if (crown) crown->setLocalScale(crown->localScale() * shrinkage);
}

}  // namespace holdout
