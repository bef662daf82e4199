#pragma once

#include <string>
#include <typeinfo>

namespace holdout {

/// The C++ name of a type, for messages.
std::string typeName(const std::type_info& type);

}  // namespace holdout
