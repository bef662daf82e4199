/*
 * Checks each format string against its argument types at compile time, then hands the arguments,
 * with their types erased, to the one `write` that all levels share.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace holdout {

/// The debug log. Lines reach the sink as "info: text", "warning: text" or "error: text".
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) {
        // The packed arguments only refer to `args`. They last until the end of this statement, so
        // `write` must not keep them.
        write("info", format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) {
        write("warning", format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) {
        write("error", format, fmt::make_format_args(args...));
    }

private:
    void write(std::string_view level, fmt::string_view format, fmt::format_args args);

    // Has to hold a callable: an empty one throws at the first line written.
    Sink sink_;
};

}  // namespace holdout
