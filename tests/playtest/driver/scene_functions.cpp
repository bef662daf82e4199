/*
 * Gives scripts their access to the scene: searches for objects and components, reads and changes
 * of an object's state, field reads and handler calls by name, and listings of what the registry
 * describes. The functions take their arguments from the `Call`, where a component may be given as
 * a handle or as a class name. Objects and components are looked up anew at each call, so a script
 * can follow the game from scene to scene.
 */
#include <algorithm>

#include "platform/scene/loading/scene_data.h"
#include "playtest/driver/script.h"

namespace holdout {
namespace {

Scene& activeScene(HeadlessGame& game) {
    if (!game.game().stage().hasScene()) throw std::logic_error("no scene is loaded before the first wait");
    return game.scene();
}

// A component may lack class info. That is an error here, where a field or handler is about to be
// looked up, while `componentCounts` passes such a component over.
const ClassInfo& classOf(const Component& component) {
    if (component.classInfo() == nullptr)
        throw std::logic_error(component.className() + " is not registered");
    return *component.classInfo();
}

// Fields and handlers both fit, since just the keys of the map are used.
template <class Members>
Reading namesIn(const Members& members) {
    Reading::List names;
    for (const auto& [name, member] : members) names.emplace_back(std::string_view(name));
    return Reading(std::move(names));
}

Reading functionsIn(const ClassInfo& info) {
    Reading::Record functions;
    for (const auto& [name, parameters] : info.functions) {
        Reading::List listed;
        for (const std::string& parameter : parameters) listed.emplace_back(std::string_view(parameter));
        functions.emplace_back(name, Reading(std::move(listed)));
    }
    return Reading(std::move(functions));
}

Reading describedNames(const Registry& registry) {
    Reading::Record classes;
    for (const auto& [name, info] : registry.classes()) {
        classes.emplace_back(name, Reading::Record{{"fields", namesIn(info.fields)},
                                                   {"handlers", namesIn(info.handlers)},
                                                   {"functions", functionsIn(info)}});
    }
    return Reading(std::move(classes));
}

// Counts each component under its own class and under the classes it derives from. With two of a
// class D derived from B and one plain B, `exact` holds D 2 and B 1, and the result is D 2 and B
// 3.
Reading componentCounts(Scene& scene) {
    // A copy, so adding the live components on top leaves the scene's data as it was.
    std::map<std::string, int> exact = scene.data().templateComponents;
    for (const Ref<Component>& component : scene.root().getAllBelow<Component>()) {
        if (component->classInfo() != nullptr) ++exact[component->className()];
    }

    // A derived class counts as its base too, which only an instance can tell.
    std::map<std::string, std::int64_t> counts;
    for (const auto& [name, count] : exact) {
        const ClassInfo& own = scene.registry().named(name);
        // A class without `create` has no sample to test, so it counts under its own name alone.
        const std::unique_ptr<Component> sample = own.create != nullptr ? own.create() : nullptr;
        for (const auto& [other, info] : scene.registry().classes()) {
            if (other == name || (sample && info.isInstance(*sample))) counts[other] += count;
        }
    }
    Reading::Record record;
    for (const auto& [name, count] : counts) record.emplace_back(name, Reading(count));
    return Reading(std::move(record));
}

void get(Call& call, HeadlessGame& game) {
    // A static can be read in a scene that holds no component of its class.
    if (call.isText(1)) {
        // The field comes from the class as named, even if the component found is of a derived
        // class. An instance field still needs a component in the scene; a static returns before
        // one is looked for.
        const Field& field = game.game().registry().named(call.text(1)).field(call.text(2));
        if (field.isStatic) return call.give(field.read(nullptr));
        return call.give(field.read(&call.component(1)));
    }
    Component& component = call.component(1);
    call.give(classOf(component).field(call.text(2)).read(&component));
}

// Arguments from the third on go to the handler. They are converted and checked before `guarded`
// is entered, and the handler's result is given from inside it. Lists among them live in `call`,
// which outlasts this function.
void callHandler(Call& call, HeadlessGame& game) {
    Component& component = call.component(1);
    const ClassInfo& info = call.isText(1) ? game.game().registry().named(call.text(1)) : classOf(component);
    const Handler& handler = info.handler(call.text(2));
    const std::vector<Value> arguments = call.values(3);
    handler.check(arguments);
    component.guarded([&] { call.give(handler.call(component, arguments)); });
}

// Gives three separate results instead of a table, so a script writes `local x, y, z =
// position(object)`.
void giveVector(Call& call, const Vec3& vector) {
    for (int i = 0; i < 3; ++i) call.give(vector[i]);
}

// Reads three arguments in a row: with `first` 2 these are arguments 2, 3 and 4.
Vec3 vectorAt(const Call& call, int first) {
    return {call.number(first), call.number(first + 1), call.number(first + 2)};
}

void defineSearches(Script& script, HeadlessGame& game) {
    // Picks where a search starts: the optional second argument, or else the root. The functions
    // below capture this lambda by copy, because it is a local that ends with `defineSearches`
    // while they stay in the script.
    const auto below = [&game](Call& call) {
        return call.has(2) ? &call.object(2) : &activeScene(game).root();
    };

    script.define("tagged", [&](Call& call) { call.give(activeScene(game).allTagged(call.text(1))); });
    script.define("named", [below](Call& call) { call.give(Reading(below(call)->findNamed(call.text(1)))); });
    // Without a second argument this throws before the first scene, since `below` asks for the
    // root; `instancesOf` by itself would return an empty list.
    script.define("instances", [&game, below](Call& call) {
        call.give(instancesOf(game.game(), call.text(1), below(call)));
    });
    script.define("object_count", [&](Call& call) {
        int count = 0;
        activeScene(game).root().visitAll([&](Object& /*object*/) { ++count; });
        call.give(count);
    });
}

void defineObjectFunctions(Script& script) {
    // Using a handle whose object is gone throws `MissingReference`, which here is an answer and
    // not an error. An object that still exists but is doomed counts as not alive too.
    script.define("alive", [](Call& call) {
        try {
            call.give(!call.object(1).isDoomed());
        } catch (const MissingReference&) {
            call.give(false);
        }
    });
    script.define("name", [](Call& call) { call.give(call.object(1).name()); });
    script.define("parent", [](Call& call) { call.give(Reading(call.object(1).parent())); });
    script.define("active", [](Call& call) { call.give(call.object(1).isActive()); });
    script.define("shown", [](Call& call) { call.give(call.object(1).isShown()); });
    script.define("position", [](Call& call) { giveVector(call, call.object(1).position()); });
    // Rotations cross to Lua as three Euler angles, here and in `set_rotation`, not as the four
    // components the object keeps.
    script.define("rotation", [](Call& call) { giveVector(call, toEuler(call.object(1).rotation())); });
    script.define("forward", [](Call& call) { giveVector(call, call.object(1).forward()); });

    script.define("set_active", [](Call& call) { call.object(1).setActive(call.flag(2)); });
    script.define("set_position", [](Call& call) { call.object(1).setPosition(vectorAt(call, 2)); });
    script.define("set_rotation",
                  [](Call& call) { call.object(1).setRotation(fromEuler(vectorAt(call, 2))); });
}

}  // namespace

void defineSceneFunctions(Script& script) {
    // The lambdas capture this by reference and run long after this function returns. It refers to
    // the script's game, not to a local, so it stays valid for them.
    HeadlessGame& game = script.game();
    defineSearches(script, game);
    defineObjectFunctions(script);

    script.define("get", [&](Call& call) { get(call, game); });
    script.define("call", [&](Call& call) { callHandler(call, game); });
    // { [class] = { fields = {...}, handlers = {...}, functions = { [name] = { parameter, ... } } } }
    script.define("names", [&](Call& call) { call.give(describedNames(game.game().registry())); });
    script.define("components", [&](Call& call) { call.give(componentCounts(activeScene(game))); });
}

}  // namespace holdout
