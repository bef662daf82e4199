#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/curve.h"
#include "platform/scene/event.h"
#include "platform/scene/template.h"
#include "platform/scene/value.h"

namespace holdout {

/// A field's value as a test sees it. Empty for an unset reference or a type with nothing to show.
struct Reading {
    using List = std::vector<Reading>;
    using Record = std::vector<std::pair<std::string, Reading>>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>, Ref<Component>, List,
                 Record>
        content;

    // Out of line, since every described field would compile them again.
    Reading();
    explicit Reading(bool value);
    explicit Reading(std::int64_t value);
    explicit Reading(double value);
    explicit Reading(std::string_view value);
    explicit Reading(Object* value);
    explicit Reading(Component* value);
    explicit Reading(List value);
    explicit Reading(Record value);
    Reading(const Reading& other);
    Reading(Reading&& other) noexcept;
    Reading& operator=(Reading other) noexcept;
    ~Reading();
};

/// What a field may ask for while it is loaded. This base serves plain values and refuses the rest.
class Resolver {
public:
    virtual ~Resolver() = default;

    /// The nearest object of that name, or along a path such as "Rig 1/Head".
    virtual Object& object(std::string_view name);
    virtual Template templateOf(const Table& record);
    /// Where the one loaded form of a table is kept.
    virtual std::shared_ptr<const void>& shared(const Table& table, const std::type_info& type);
};

/// How a field of type `T` is loaded from scene data and read by a test. Specialise it for a new type:
///
///     static void load(T& field, const Value& value, Resolver& resolver);  // throws DataError
///     static Reading read(const T& field);
template <class T>
struct Codec;

/// The types whose codecs are compiled once, in codec.cpp.
///
/// A vector is `{ x, y, z }`; a rotation `{ pitch, yaw, roll }`; a colour "#rrggbb", "#rrggbbaa" or
/// `{ r, g, b [, a] }`; a curve a list of `{ time, value [, inTangent, outTangent] }`.
template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <class T>
concept BuiltInField = OneOf<T, bool, int, std::uint64_t, float, std::string, Vec2, Vec3, Quat, Color, Curve,
                             LayerMask, Ref<Object>, Template, Event>;

template <BuiltInField T>
void loadBuiltIn(T& field, const Value& value, Resolver& resolver);
template <BuiltInField T>
Reading readBuiltIn(const T& field);

template <BuiltInField T>
struct Codec<T> {
    static void load(T& field, const Value& value, Resolver& resolver) {
        loadBuiltIn(field, value, resolver);
    }
    static Reading read(const T& field) { return readBuiltIn(field); }
};

[[noreturn]] void throwNoSuchComponent(const Object& object, const std::type_info& type);
[[noreturn]] void throwInItem(std::size_t index, const DataError& cause);
void requireLength(std::span<const Value> items, std::size_t length);
std::size_t indexOfName(std::span<const std::string_view> names, const Value& value);
int layerOf(const Value& value);

/// A component is referred to by the name of its object.
template <std::derived_from<Component> T>
struct Codec<Ref<T>> {
    static void load(Ref<T>& field, const Value& value, Resolver& resolver) {
        const Object& object = resolver.object(value.asText());
        field = object.find<T>();
        if (!field) throwNoSuchComponent(object, typeid(T));
    }
    static Reading read(const Ref<T>& field) { return Reading(static_cast<Component*>(field.get())); }
};

/// An enumeration is written by name. Declare beside it, with the names in the order of its values:
///
///     constexpr auto namesOf(Mode) { return std::to_array<std::string_view>({"Walk", "Run"}); }
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void load(T& field, const Value& value, Resolver& /*resolver*/) {
        field = static_cast<T>(indexOfName(namesOf(T{}), value));
    }
    static Reading read(T field) { return Reading(namesOf(T{}).at(static_cast<std::size_t>(field))); }
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void load(List& field, const Value& value, Resolver& resolver) {
        const std::span<const Value> items = value.asList();
        if constexpr (requires { field.clear(); }) {
            field.clear();
            field.resize(items.size());
        }
        requireLength(items, field.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                Codec<Item>::load(field[i], items[i], resolver);
            } catch (const DataError& error) {
                throwInItem(i, error);
            }
        }
    }

    static Reading read(const List& field) {
        Reading::List items;
        for (const Item& item : field) items.push_back(Codec<Item>::read(item));
        return Reading(std::move(items));
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

template <class T>
struct Codec<std::optional<T>> {
    static void load(std::optional<T>& field, const Value& value, Resolver& resolver) {
        Codec<T>::load(field.emplace(), value, resolver);
    }
    static Reading read(const std::optional<T>& field) { return field ? Codec<T>::read(*field) : Reading(); }
};

/// Data that many components share, such as a clip or a model: one Lua table is loaded once per scene,
/// however many fields and copies use it. It must hold no references to objects.
template <class T>
using Shared = std::shared_ptr<const T>;

template <class T>
struct Codec<Shared<T>> {
    static void load(Shared<T>& field, const Value& value, Resolver& resolver) {
        std::shared_ptr<const void>& kept = resolver.shared(value.asTable(), typeid(T));
        if (!kept) {
            auto loaded = std::make_shared<T>();
            Codec<T>::load(*loaded, value, resolver);
            kept = std::move(loaded);
        }
        field = std::static_pointer_cast<const T>(kept);
    }
    static Reading read(const Shared<T>& field) { return field ? Codec<T>::read(*field) : Reading(); }
};

}  // namespace holdout
