#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace holdout {

/// Scene data that cannot be used. Each level that it passes puts its own whereabouts in front.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    DataError(std::string_view where, const std::exception& cause);
};

struct Table;

/// A value of a scene file. It is a view: texts and tables belong to the `SceneData`, which lives as long
/// as the scene. The `as` functions throw `DataError` for a value of another type.
class Value {
public:
    using Content = std::variant<bool, std::int64_t, double, std::string_view, const Table*>;

    Value() = default;
    explicit Value(Content content) : content_(content) {}

    bool isText() const { return std::holds_alternative<std::string_view>(content_); }
    bool isTable() const { return std::holds_alternative<const Table*>(content_); }
    bool isNumber() const;
    bool isFalse() const;

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    std::string_view asText() const;
    const Table& asTable() const;
    /// The items of a table that has no named entries.
    std::span<const Value> asList() const;

    const Content& content() const { return content_; }

private:
    [[noreturn]] void throwExpected(std::string_view expected) const;

    Content content_;
};

/// A Lua table: its list part, and its named entries sorted by name.
struct Table {
    struct Entry {
        std::string_view key;
        Value value;
    };

    std::span<const Value> items;
    std::span<const Entry> entries;

    const Value* find(std::string_view key) const;
};

}  // namespace holdout
