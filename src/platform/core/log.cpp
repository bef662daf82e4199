/*
 * Joins level and formatted text into one string for the sink.
 */
#include "platform/core/log.h"

namespace holdout {

void Log::write(std::string_view level, fmt::string_view format, fmt::format_args args) {
    sink_(fmt::format("{}: {}", level, fmt::vformat(format, args)));
}

}  // namespace holdout
