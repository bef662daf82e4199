/*
 * Registers one ItemCounter class for each catalogue entry, under the counter name spelled from
 * that item, by expanding the catalogue's indices at compile time.
 */
#include "counters/registration.h"

#include "counters/item_counter.h"
#include "platform/scene/registry.h"
#include "shell/catalogue/spelling.h"

namespace holdout {
namespace {

template <std::size_t... index>
void registerCounters(Registry& registry, std::index_sequence<index...> /*indices*/) {
    (registry.add<ItemCounter<index>>(spell(catalogue[index]).counter), ...);
}

}  // namespace

void registerCounterComponents(Registry& registry) {
    registerCounters(registry, std::make_index_sequence<catalogue.size()>());
}

}  // namespace holdout
