#include "platform/scene/registry.h"

namespace holdout {

const ClassInfo& Registry::named(std::string_view name) const {
    const auto found = classes_.find(name);
    if (found == classes_.end()) throw DataError(fmt::format("unknown class '{}'", name));
    return found->second;
}

const ClassInfo* Registry::find(const std::type_info& type) const {
    const auto found = byType_.find(type);
    return found != byType_.end() ? found->second : nullptr;
}

void Registry::resetStatics() const {
    for (const auto& [name, info] : classes_) {
        for (const auto& reset : info.staticResets) reset();
    }
}

ClassInfo& Registry::addClass(std::string_view name, const std::type_info& type) {
    const auto [place, added] = classes_.try_emplace(std::string(name));
    if (!added) throw std::logic_error(fmt::format("two classes are registered as '{}'", name));
    place->second.name = name;
    byType_.emplace(type, &place->second);
    return place->second;
}

}  // namespace holdout
