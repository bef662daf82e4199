/*
 * Gives scripts `state()`, a text by which the states of two runs can be compared. `stateOf`
 * writes the scene's objects with their poses and fields, then the statics, then the save, in the
 * order in which the scene, the registry and the store hand them out. A comparison thus depends on
 * that order as well as on the values.
 */
#include <fmt/format.h>

#include "playtest/driver/script.h"

namespace holdout {
namespace {

/// Writes a field's value so that two runs that differ in any bit of it write different text.
struct Writer {
    std::string& out;

    void operator()(std::monostate /*nothing*/) const { out += "nil"; }
    void operator()(bool flag) const { out += flag ? "true" : "false"; }
    void operator()(std::int64_t integer) const { fmt::format_to(std::back_inserter(out), "{}", integer); }
    // Seventeen significant digits tell any two different finite doubles apart: 0.1 + 0.2 is
    // written as 0.30000000000000004, while 0.3 is 0.29999999999999999.
    void operator()(double number) const { fmt::format_to(std::back_inserter(out), "{:.17g}", number); }
    // The debug format quotes and escapes, so the text "nil" cannot pass for nothing and a line
    // break inside a text does not start a new line.
    void operator()(const std::string& text) const { fmt::format_to(std::back_inserter(out), "{:?}", text); }
    // References are written as paths, because an address could change from run to run.
    void operator()(const Ref<Object>& object) const { out += object ? object->path() : "(gone)"; }
    void operator()(const Ref<Component>& component) const {
        out += component ? component->object().path() + "#" + component->className() : "(gone)";
    }
    // Each item is followed by a space, the last one too: 1 and 2 give `[1 2 ]`. Nested items go
    // through this same writer into the same text.
    void operator()(const Reading::List& items) const {
        out += '[';
        for (const Reading& item : items) {
            std::visit(*this, item.content);
            out += ' ';
        }
        out += ']';
    }
    void operator()(const Reading::Record& fields) const {
        out += '{';
        for (const auto& [name, field] : fields) {
            out += name + '=';
            std::visit(*this, field.content);
            out += ' ';
        }
        out += '}';
    }
};

void writeVector(std::string& out, const auto& vector, int size) {
    for (int i = 0; i < size; ++i) fmt::format_to(std::back_inserter(out), " {:.17g}", vector[i]);
}

// Writes one line with the path, the switch, three numbers of position and four of rotation, then
// an indented line for each field.
void writeObject(std::string& out, Object& object) {
    fmt::format_to(std::back_inserter(out), "{} {}", object.path(), object.isActive() ? "on" : "off");
    writeVector(out, object.position(), 3);
    writeVector(out, object.rotation(), 4);
    out += '\n';
    for (const auto& component : object.components()) {
        const ClassInfo* info = component->classInfo();
        // Without class info there are no described fields to read, so such a component leaves no
        // trace in the state.
        if (info == nullptr) continue;
        for (const auto& [name, field] : info->fields) {
            // Statics belong to the class; `stateOf` writes them once there, and not again for
            // each component.
            if (field.isStatic) continue;
            fmt::format_to(std::back_inserter(out), "  {}.{} = ", info->name, name);
            std::visit(Writer{out}, field.read(component.get()).content);
            out += '\n';
        }
    }
}

/// The whole state that a player could see or keep: every object's switch and pose with every described field
/// of its components, the statics of every class, and the save.
std::string stateOf(HeadlessGame& game) {
    std::string out;
    // Before the first scene the text consists of the statics and the save alone.
    if (game.game().stage().hasScene()) {
        out += "scene " + game.scene().name() + '\n';
        game.scene().root().visitAll([&](Object& object) { writeObject(out, object); });
    }
    for (const auto& [className, info] : game.game().registry().classes()) {
        for (const auto& [name, field] : info.fields) {
            if (!field.isStatic) continue;
            fmt::format_to(std::back_inserter(out), "static {}.{} = ", className, name);
            std::visit(Writer{out}, field.read(nullptr).content);
            out += '\n';
        }
    }
    for (const auto& [key, value] : game.store().contents()) {
        fmt::format_to(std::back_inserter(out), "save {} = ", key);
        std::visit([&](const auto& content) { fmt::format_to(std::back_inserter(out), "{}", content); },
                   value);
        out += '\n';
    }
    return out;
}

}  // namespace

void defineStateFunctions(Script& script) {
    script.define("state", [&game = script.game()](Call& call) {
        // The view points into a temporary string, which lives until the end of this statement and
        // so through `give`.
        call.give(Reading(std::string_view(stateOf(game))));
    });
}

}  // namespace holdout
