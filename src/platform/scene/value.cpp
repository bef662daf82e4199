#include "platform/scene/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace holdout {
namespace {

std::optional<double> numberIn(const Value::Content& content) {
    if (const auto* real = std::get_if<double>(&content)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&content)) return static_cast<double>(*integer);
    return std::nullopt;
}

/// False for not-a-number too.
template <class T>
bool fits(double number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

}  // namespace

DataError::DataError(std::string_view where, const std::exception& cause)
    : std::runtime_error(fmt::format("{}: {}", where, cause.what())) {}

bool Value::isNumber() const {
    return numberIn(content_).has_value();
}

bool Value::isFalse() const {
    const bool* flag = std::get_if<bool>(&content_);
    return flag != nullptr && !*flag;
}

bool Value::asBool() const {
    if (const bool* flag = std::get_if<bool>(&content_)) return *flag;
    throwExpected("true or false");
}

int Value::asInt() const {
    const std::optional<double> number = numberIn(content_);
    if (!number || !fits<int>(*number) || *number != std::trunc(*number)) throwExpected("a 32-bit integer");
    return static_cast<int>(*number);
}

float Value::asFloat() const {
    const std::optional<double> number = numberIn(content_);
    if (!number || !fits<float>(*number)) throwExpected("a finite number");
    return static_cast<float>(*number);
}

std::string_view Value::asText() const {
    if (!isText()) throwExpected("a text");
    return std::get<std::string_view>(content_);
}

const Table& Value::asTable() const {
    if (!isTable()) throwExpected("a table");
    return *std::get<const Table*>(content_);
}

std::span<const Value> Value::asList() const {
    if (!isTable()) throwExpected("a list");
    const Table& table = asTable();
    if (!table.entries.empty()) {
        throw DataError(
            fmt::format("expected a list, found a table with the key '{}'", table.entries[0].key));
    }
    return table.items;
}

void Value::throwExpected(std::string_view expected) const {
    std::string found = "a table";
    if (isText()) found = fmt::format("the text \"{}\"", std::get<std::string_view>(content_));
    if (const auto number = numberIn(content_)) found = fmt::format("the number {}", *number);
    if (const bool* flag = std::get_if<bool>(&content_)) found = *flag ? "true" : "false";
    throw DataError(fmt::format("expected {}, found {}", expected, found));
}

const Value* Table::find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found != entries.end() ? &found->value : nullptr;
}

}  // namespace holdout
