#include "platform/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace holdout {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

}  // namespace holdout
