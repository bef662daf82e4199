#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/codec.h"

namespace holdout {

/// A note for tools that a field's description can carry. The game never reads one.
struct FieldAttribute {
    virtual ~FieldAttribute() = default;
};

/// One described field. `owner` is the `Component`, or the plain record, that has it.
struct Field {
    /// Empty for a field that a scene cannot set.
    std::function<void(void* owner, const Value& value, Resolver& resolver)> load;
    std::function<Reading(void* owner)> read;
    std::vector<std::shared_ptr<const FieldAttribute>> attributes;
    bool isStatic = false;  ///< Then it can be read without an owner.
};

/// One described handler. Both functions throw `DataError` for wrong arguments.
struct Handler {
    std::string name;
    void (*check)(std::span<const Value> arguments) = nullptr;
    std::function<Reading(Component& component, std::span<const Value> arguments)> call;
};

/// Everything that a class, or a plain record, has said about itself.
struct ClassInfo {
    std::string name;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, Handler, std::less<>> handlers;
    /// Class-wide functions that only code calls, with the names of their parameters: described so that they
    /// can be listed beside the fields and handlers, never called from a scene.
    std::map<std::string, std::vector<std::string>, std::less<>> functions;
    std::vector<std::function<void()>> staticResets;
    /// Null for a class that only serves as a base.
    std::unique_ptr<Component> (*create)() = nullptr;
    /// True for derived classes too.
    bool (*isInstance)(const Component& component) = nullptr;

    /// A name given twice is a programming error and throws `std::logic_error`.
    Field& addField(std::string_view fieldName);
    Handler& addHandler(std::string_view handlerName);

    /// These throw `DataError` for an unknown name.
    const Field& field(std::string_view fieldName) const;
    const Handler& handler(std::string_view handlerName) const;

    void loadField(void* owner, const Table::Entry& entry, Resolver& resolver) const;
    void loadRecord(void* record, const Value& value, Resolver& resolver) const;
    Reading readRecord(void* record) const;
};

}  // namespace holdout
