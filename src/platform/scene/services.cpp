#include "platform/scene/services.h"

#include <stdexcept>

#include "platform/scene/type_name.h"

namespace holdout {

std::size_t TypeSlot::next() {
    static std::size_t count = 0;
    return count++;
}

void Services::throwMissing(const std::type_info& type) {
    throw std::logic_error("nothing provides the service " + typeName(type));
}

}  // namespace holdout
