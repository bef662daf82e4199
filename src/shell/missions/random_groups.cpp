/*
 * Draws one group of mission objects and switches the others off. The derived components differ
 * only in their fields, which they pass as an array to the shared chooseOne when they start.
 */
#include "shell/missions/random_groups.h"

#include "platform/core/random.h"
#include "platform/scene/description.h"

namespace holdout {

void RandomGroup::chooseOne(std::span<const Ref<Object>> groups) {
    // Clearing all groups first makes the result independent of which were on in the scene.
    for (const Ref<Object>& group : groups) {
        if (group->isActive()) group->setActive(false);
    }
    // The upper bound is exclusive: five groups give a place from 0 to 4. The span must not be
    // empty, as there would be no place to draw.
    groups[static_cast<std::size_t>(random().integer(0, static_cast<int>(groups.size())))]->setActive(true);
}

void _Item5Random::describe(Description<_Item5Random>& description) {
    description.field("item1", &_Item5Random::item1)
        .field("item2", &_Item5Random::item2)
        .field("item3", &_Item5Random::item3)
        .field("item4", &_Item5Random::item4)
        .field("item5", &_Item5Random::item5);
}

void _3KillRandom::describe(Description<_3KillRandom>& description) {
    description.field("enemy1", &_3KillRandom::enemy1)
        .field("enemy2", &_3KillRandom::enemy2)
        .field("enemy3", &_3KillRandom::enemy3);
}

void _2KillRandom::describe(Description<_2KillRandom>& description) {
    description.field("Survival1", &_2KillRandom::Survival1).field("Survival2", &_2KillRandom::Survival2);
}

}  // namespace holdout
