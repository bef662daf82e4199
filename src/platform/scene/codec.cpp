/*
 * Converts scene values into fields of the built-in types and turns such fields back into readings
 * for tests. Loading enters at loadBuiltIn, which picks a conversion by the field's type at
 * compile time. Conversions that name an object or a template go through the resolver, whose base
 * version refuses them. Bad data is reported by throwing DataError, and outer levels wrap the
 * cause with the argument or item it came from.
 */
#include "platform/scene/codec.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/registry.h"
#include "platform/scene/type_name.h"

namespace holdout {
namespace {

// The length is checked before any item is read, so a list with too few or too many numbers is
// refused, not padded or cut.
template <class Vector>
Vector vectorOf(const Value& value) {
    const std::span<const Value> items = value.asList();
    requireLength(items, Vector::length());
    Vector vector{0};
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].asFloat();
    return vector;
}

// The size test comes first, so the first character is read only from text that has one. Comparing
// the end of parsing with the end of the text refuses anything that is not a hexadecimal digit
// right up to the last character.
Color colorOf(std::string_view text) {
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        throw DataError(fmt::format("expected a colour such as \"#ff8800\", found \"{}\"", text));
    }
    // Six digits get a full alpha byte below them, so both forms unpack alike: "#ff8800" becomes
    // ff8800ff, then 255, 136, 0, 255, and after the division about 1, 0.53, 0, 1.
    if (text.size() == 7) digits = digits << 8 | 0xFF;
    return Color(digits >> 24, digits >> 16 & 0xFF, digits >> 8 & 0xFF, digits & 0xFF) / 255.0F;
}

Color colorOf(const Value& value) {
    if (value.isText()) return colorOf(value.asText());
    // Three numbers get an alpha of 1; any other count is left to the four-number conversion,
    // which refuses all but four. List channels are taken as written, with no division by 255.
    return value.asList().size() == 3 ? Color(vectorOf<Vec3>(value), 1) : vectorOf<Color>(value);
}

Curve curveOf(const Value& value) {
    std::vector<Curve::Key> keys;
    for (const Value& item : value.asList()) {
        // A key of two numbers gets tangents of 0, so { 1, 5 } loads the same as { 1, 5, 0, 0 }.
        const glm::vec4 key =
            item.asList().size() == 2 ? glm::vec4(vectorOf<Vec2>(item), 0, 0) : vectorOf<glm::vec4>(item);
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    return Curve(std::move(keys));
}

LayerMask maskOf(const Value& value) {
    LayerMask mask;
    // layerOf refuses numbers out of range before the shift. Layers 0 and 1 give 1 | 2 = 3, a
    // repeated layer changes nothing, and an empty list gives no bits of its own.
    for (const Value& item : value.asList()) mask.bits |= 1U << layerOf(item);
    return mask;
}

// Resolves everything a binding names while the scene loads, so a wrong object, class, handler or
// argument fails the load and not a later call.
Binding bindingOf(const Table& record, Resolver& resolver) {
    const Value* active = record.find("active");
    // The switching form takes exactly one item and no named entry besides "active". The handler
    // form takes three items or more and no named entries, so a misspelt "active" is refused too.
    if (active != nullptr ? record.items.size() != 1 || record.entries.size() != 1
                          : record.items.size() < 3 || !record.entries.empty()) {
        throw DataError(R"(expected { "Object", "Class", "Handler" } or { "Object", active = true })");
    }
    Object& object = resolver.object(record.items[0].asText());
    if (active != nullptr) return {.switched = object, .active = active->asBool()};

    const ClassInfo& info = object.scene().registry().named(record.items[1].asText());
    const auto components = object.components();
    // The first match in the object's component order wins, whether it has the named class itself
    // or one derived from it.
    const auto target = std::ranges::find_if(
        components, [&](const auto& each) { return each->classInfo() == &info || info.isInstance(*each); });
    if (target == components.end()) throw DataError(fmt::format("'{}' has no {}", object.path(), info.name));

    // The handler is looked up in the class the record names, not in the class of the component
    // found, so a handler described just by a derived class needs that class's name.
    const Handler& handler = info.handler(record.items[2].asText());
    // Whatever follows the three names is passed on: { "Door", "Lock", "open", 2 } has the single
    // argument 2, and three items give an empty span.
    const std::span<const Value> arguments = record.items.subspan(3);
    try {
        handler.check(arguments);
    } catch (const DataError& error) {
        throw DataError(fmt::format("arguments of '{}'", handler.name), error);
    }
    return {.component = target->get(), .handler = &handler, .arguments = arguments};
}

std::vector<Binding> bindingsOf(const Value& value, Resolver& resolver) {
    std::vector<Binding> bindings;
    for (const Value& item : value.asList()) bindings.push_back(bindingOf(item.asTable(), resolver));
    return bindings;
}

// Widens each component to double, the one floating-point type a reading holds, and lists them in
// index order.
template <class Vector>
Reading readVector(const Vector& vector) {
    Reading::List items;
    for (int i = 0; i < Vector::length(); ++i) items.emplace_back(double{vector[i]});
    return Reading(std::move(items));
}

}  // namespace

Reading::Reading() = default;
Reading::Reading(bool value) : content(value) {}
Reading::Reading(std::int64_t value) : content(value) {}
Reading::Reading(double value) : content(value) {}
Reading::Reading(std::string_view value) : content(std::string(value)) {}
Reading::Reading(Object* value) : content(Ref<Object>(value)) {}
Reading::Reading(Component* value) : content(Ref<Component>(value)) {}
Reading::Reading(List value) : content(std::move(value)) {}
Reading::Reading(Record value) : content(std::move(value)) {}
Reading::Reading(const Reading& other) = default;
Reading::Reading(Reading&& other) noexcept = default;
Reading::~Reading() = default;

// Taking the argument by value finishes the copy before the old content goes, so a reading can be
// assigned from an item of its own list.
Reading& Reading::operator=(Reading other) noexcept {
    content = std::move(other.content);
    return *this;
}

// Throwing here lets a plain resolver load numbers, text and the like, while data that needs a
// scene fails with a clear message.
Object& Resolver::object(std::string_view /*name*/) {
    throw DataError("an object cannot be referred to here");
}

Template Resolver::templateOf(const Table& /*record*/) {
    throw DataError("a template cannot stand here");
}

std::shared_ptr<const void>& Resolver::shared(const Table& /*table*/, const std::type_info& /*type*/) {
    throw DataError("shared data cannot stand here");
}

// clang-format off
template <BuiltInField T>
void loadBuiltIn(T& field, const Value& value, [[maybe_unused]] Resolver& resolver) {
    // Only the branch for T is compiled, and the last one can only be Event, as BuiltInField
    // admits no other type left over. Each conversion finishes before the assignment, so one that
    // throws leaves the field's old value in place.
    if constexpr (std::same_as<T, bool>) field = value.asBool();
    else if constexpr (OneOf<T, int, std::uint64_t>) field = value.asInt();
    else if constexpr (std::same_as<T, float>) field = value.asFloat();
    else if constexpr (std::same_as<T, std::string>) field = value.asText();
    else if constexpr (OneOf<T, Vec2, Vec3>) field = vectorOf<T>(value);
    else if constexpr (std::same_as<T, Quat>) field = fromEuler(vectorOf<Vec3>(value));
    else if constexpr (std::same_as<T, Color>) field = colorOf(value);
    else if constexpr (std::same_as<T, Curve>) field = curveOf(value);
    else if constexpr (std::same_as<T, LayerMask>) field = maskOf(value);
    else if constexpr (std::same_as<T, Ref<Object>>) field = resolver.object(value.asText());
    else if constexpr (std::same_as<T, Template>) field = resolver.templateOf(value.asTable());
    else field.bindings = bindingsOf(value, resolver);
}

template <BuiltInField T>
Reading readBuiltIn(const T& field) {
    // A template reads as whether it is set, a layer mask as its bits in one integer, and a
    // rotation as angles, the form in which scenes write it. Curve and Event reach the last branch
    // and read as empty.
    if constexpr (OneOf<T, bool, Template>) return Reading(static_cast<bool>(field));
    else if constexpr (OneOf<T, int, std::uint64_t>) return Reading(static_cast<std::int64_t>(field));
    else if constexpr (std::same_as<T, float>) return Reading(double{field});
    else if constexpr (std::same_as<T, std::string>) return Reading(std::string_view(field));
    else if constexpr (OneOf<T, Vec2, Vec3, Color>) return readVector(field);
    else if constexpr (std::same_as<T, Quat>) return readVector(toEuler(field));
    else if constexpr (std::same_as<T, LayerMask>) return Reading(std::int64_t{field.bits});
    else if constexpr (std::same_as<T, Ref<Object>>) return Reading(field.get());
    else return {};
}
// clang-format on

template void loadBuiltIn(bool&, const Value&, Resolver&);
template void loadBuiltIn(int&, const Value&, Resolver&);
template void loadBuiltIn(std::uint64_t&, const Value&, Resolver&);
template void loadBuiltIn(float&, const Value&, Resolver&);
template void loadBuiltIn(std::string&, const Value&, Resolver&);
template void loadBuiltIn(Vec2&, const Value&, Resolver&);
template void loadBuiltIn(Vec3&, const Value&, Resolver&);
template void loadBuiltIn(Quat&, const Value&, Resolver&);
template void loadBuiltIn(Color&, const Value&, Resolver&);
template void loadBuiltIn(Curve&, const Value&, Resolver&);
template void loadBuiltIn(LayerMask&, const Value&, Resolver&);
template void loadBuiltIn(Ref<Object>&, const Value&, Resolver&);
template void loadBuiltIn(Template&, const Value&, Resolver&);
template void loadBuiltIn(Event&, const Value&, Resolver&);

// The template bodies are visible only in this file, so both lists must name every type in
// BuiltInField; a type left out compiles elsewhere but fails to link.
template Reading readBuiltIn(const bool&);
template Reading readBuiltIn(const int&);
template Reading readBuiltIn(const std::uint64_t&);
template Reading readBuiltIn(const float&);
template Reading readBuiltIn(const std::string&);
template Reading readBuiltIn(const Vec2&);
template Reading readBuiltIn(const Vec3&);
template Reading readBuiltIn(const Quat&);
template Reading readBuiltIn(const Color&);
template Reading readBuiltIn(const Curve&);
template Reading readBuiltIn(const LayerMask&);
template Reading readBuiltIn(const Ref<Object>&);
template Reading readBuiltIn(const Template&);
template Reading readBuiltIn(const Event&);

void throwNoSuchComponent(const Object& object, const std::type_info& type) {
    // The class may be unregistered, in which case the message falls back to the C++ type's name.
    const ClassInfo* info = object.scene().registry().find(type);
    throw DataError(
        fmt::format("'{}' has no {}", object.path(), info != nullptr ? info->name : typeName(type)));
}

void throwInItem(std::size_t index, const DataError& cause) {
    // Counted from 1, as Lua counts list items: index 0 is reported as "item 1".
    throw DataError(fmt::format("item {}", index + 1), cause);
}

void requireLength(std::span<const Value> items, std::size_t length) {
    if (items.size() != length)
        throw DataError(fmt::format("expected {} values, found {}", length, items.size()));
}

// Returns the position in names, which the enumeration codec casts straight to a value. With
// "Walk" and "Run", the text "Run" gives 1, so the names must follow the values from 0 without
// gaps.
std::size_t indexOfName(std::span<const std::string_view> names, const Value& value) {
    const auto found = std::ranges::find(names, value.asText());
    if (found != names.end()) return found - names.begin();

    std::string known;
    // Each name brings its own leading space, so the message reads: "Fly" is none of "Walk" "Run".
    for (const std::string_view name : names) known += fmt::format(" \"{}\"", name);
    throw DataError(fmt::format("\"{}\" is none of{}", value.asText(), known));
}

int layerOf(const Value& value) {
    const int number = value.asInt();
    if (number < 0 || number >= layer::count) throw DataError(fmt::format("there is no layer {}", number));
    return number;
}

}  // namespace holdout
