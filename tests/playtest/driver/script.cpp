/*
 * Binds the game to Lua. A C++ function given to `define` becomes a Lua global whose closure
 * carries a pointer to its record; `dispatch` takes that pointer back, wraps the Lua stack in a
 * `Call`, runs the body and tells Lua how many results were pushed. Objects and components cross
 * over as userdata handles with one shared metatable, and a `Reading` is pushed by visiting its
 * content. An exception from a body becomes a Lua error, and `run` turns an error that the script
 * leaves uncaught into an exception again.
 */
#include "playtest/driver/script.h"

#include <algorithm>
#include <lua.hpp>

namespace holdout {
namespace {

constexpr const char* handleType = "handle";

/// What a script holds of an object or a component.
struct Handle {
    Ref<Object> object;
    Ref<Component> component;
};

// Returns null for a value that is not a handle, where `luaL_checkudata` would raise a Lua error.
Handle* handleAt(lua_State* lua, int index) {
    return static_cast<Handle*>(luaL_testudata(lua, index, handleType));
}

// A component's handle holds its object as well, so `Call::object` works on both kinds. A plain
// object's handle has an empty component, and a null object becomes nil.
void pushHandle(lua_State* lua, Object* object, Component* component) {
    if (object == nullptr) return lua_pushnil(lua);
    // Lua hands out raw memory, so the handle is constructed in place. The metatable follows
    // afterwards, so `__gc` cannot meet a handle that was never constructed.
    std::construct_at(static_cast<Handle*>(lua_newuserdatauv(lua, sizeof(Handle), 0)),
                      Handle{object, component});
    luaL_setmetatable(lua, handleType);
}

// Lua frees the memory itself, but knows nothing of the two `Ref`s in it, whose destructors must
// run first.
int collectHandle(lua_State* lua) {
    std::destroy_at(handleAt(lua, 1));
    return 0;
}

// Each push makes a new userdata, so without this two handles of one object would be unequal in
// Lua. An object's handle also differs from that of a component on it, as both parts are compared.
int compareHandles(lua_State* lua) {
    const Handle* a = handleAt(lua, 1);
    const Handle* b = handleAt(lua, 2);
    const bool same = a != nullptr && b != nullptr && a->object == b->object && a->component == b->component;
    lua_pushboolean(lua, static_cast<int>(same));
    return 1;
}

int nameHandle(lua_State* lua) {
    const Handle* handle = handleAt(lua, 1);
    lua_pushstring(lua, handle->object ? handle->object->path().c_str() : "(gone)");
    return 1;
}

/// Pushes each kind of `Reading`.
struct Pusher {
    lua_State* lua;

    void operator()(std::monostate /*nothing*/) const { lua_pushnil(lua); }
    void operator()(bool flag) const { lua_pushboolean(lua, static_cast<int>(flag)); }
    void operator()(std::int64_t integer) const { lua_pushinteger(lua, integer); }
    void operator()(double number) const { lua_pushnumber(lua, number); }
    void operator()(const std::string& text) const { lua_pushlstring(lua, text.data(), text.size()); }
    void operator()(const Ref<Object>& object) const { pushHandle(lua, object.get(), nullptr); }
    void operator()(const Ref<Component>& component) const {
        pushHandle(lua, component ? &component->object() : nullptr, component.get());
    }
    // Lua lists count from 1, hence the increment before use. While an item is on top, the table
    // is at -2; `lua_rawseti` pops the item, which leaves the table on top for the next one.
    void operator()(const Reading::List& items) const {
        lua_newtable(lua);
        for (lua_Integer index = 0; const Reading& item : items) {
            std::visit(*this, item.content);
            lua_rawseti(lua, -2, ++index);
        }
    }
    // Setting a field to nil stores nothing in a Lua table, so a script sees an empty field and an
    // absent one alike.
    void operator()(const Reading::Record& fields) const {
        lua_newtable(lua);
        for (const auto& [name, field] : fields) {
            std::visit(*this, field.content);
            lua_setfield(lua, -2, name.c_str());
        }
    }
};

// Runs as the message handler of `lua_pcall`, while the failed stack is still there to trace.
// `luaL_tolstring` copes with error values that are not strings, and level 1 leaves this handler
// out of the trace.
int addTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

// Puts the folder in front, so its modules win over the rest of the path. At `lua_setfield` the
// stack holds `package`, the old path and the new one, which places `package` at -3.
void addModuleFolder(lua_State* lua, const std::filesystem::path& folder) {
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    lua_pushfstring(lua, "%s/?.lua;%s", folder.c_str(), lua_tostring(lua, -1));
    lua_setfield(lua, -3, "path");
    lua_pop(lua, 2);
}

}  // namespace

// An explicit nil counts as missing, so a script can skip an optional argument. The count matters
// because results are pushed above the arguments: with two arguments, the first result sits at
// index 3.
bool Call::has(int index) const {
    return index <= argumentCount_ && !lua_isnil(lua_, index);
}

// Compares the exact type, because `lua_isstring` accepts numbers too.
bool Call::isText(int index) const {
    return has(index) && lua_type(lua_, index) == LUA_TSTRING;
}

bool Call::flag(int index) const {
    return has(index) && lua_toboolean(lua_, index) != 0;
}

double Call::number(int index) const {
    return luaL_checknumber(lua_, index);
}

int Call::integer(int index) const {
    return plainValue(index).asInt();
}

std::string_view Call::text(int index) const {
    return luaL_checkstring(lua_, index);
}

// Strings are tested before numbers, because `luaL_checknumber` would turn a text such as "12"
// into a number.
Value Call::plainValue(int index) const {
    if (lua_isboolean(lua_, index)) return Value(lua_toboolean(lua_, index) != 0);
    if (lua_type(lua_, index) == LUA_TSTRING) return Value(text(index));
    return Value(number(index));
}

// Reads a table as a list up to its first nil, so {1, 2, nil, 4} yields two items. The values
// returned point into `tables_`; a deque keeps its elements in place while it grows at the end, so
// earlier pointers survive later lists.
std::vector<Value> Call::values(int first) {
    std::vector<Value> values;
    for (int index = first; index <= argumentCount_; ++index) {
        if (!lua_istable(lua_, index)) {
            values.push_back(plainValue(index));
            continue;
        }
        std::vector<Value>& items = lists_.emplace_back();
        // The number of items read so far gives the next index, starting at 1. Each round pops its
        // item, and the nil that ends the loop is popped after it.
        for (; lua_rawgeti(lua_, index, std::ssize(items) + 1) != LUA_TNIL; lua_pop(lua_, 1)) {
            items.push_back(plainValue(-1));
        }
        lua_pop(lua_, 1);
        values.emplace_back(&tables_.emplace_back(Table{items, {}}));
    }
    return values;
}

// Text names a class here, not an object: the result is the object of the first matching
// component.
Object& Call::object(int index) const {
    if (isText(index)) return component(index).object();
    return *static_cast<Handle*>(luaL_checkudata(lua_, index, handleType))->object;
}

Component& Call::component(int index) const {
    if (!isText(index)) {
        const Handle& handle = *static_cast<Handle*>(luaL_checkudata(lua_, index, handleType));
        if (handle.object && !handle.component)
            throw std::invalid_argument("the handle is not a component's");
        return *handle.component;
    }
    const std::vector<Ref<Component>> matches = instancesOf(game_.game(), text(index));
    if (matches.empty()) throw std::invalid_argument(fmt::format("the scene has no {}", text(index)));
    return *matches.front();
}

// A list or record is a single stack value and counts as one result.
void Call::give(const Reading& result) {
    std::visit(Pusher{lua_}, result.content);
    ++resultCount_;
}

std::vector<Ref<Component>> instancesOf(Game& game, std::string_view className, Object* below) {
    const ClassInfo& info = game.registry().named(className);
    if (!game.stage().hasScene()) return {};

    std::vector<Ref<Component>> matches;
    (below != nullptr ? *below : game.scene().root()).visitAll([&](Object& object) {
        for (const auto& component : object.components()) {
            if (info.isInstance(*component)) matches.emplace_back(*component);
        }
    });
    // Stable, so the order of the visit holds within each group. If A is hidden and B and C are
    // shown, A, B, C becomes B, C, A, and `Call::component` picks B.
    std::stable_partition(matches.begin(), matches.end(),
                          [](const auto& match) { return match->object().isShown(); });
    return matches;
}

// `lua_` is declared after `functions_` and so is destroyed first: the state closes while the
// records its closures point to still exist.
Script::Script(HeadlessGame& game) : game_(game), lua_(luaL_newstate(), lua_close) {
    lua_State* lua = lua_.get();
    luaL_openlibs(lua);
    addModuleFolder(lua, Options::shippedScenes().parent_path() / PLAYTEST_LIBRARY);

    constexpr std::array<luaL_Reg, 4> methods{
        {{"__gc", collectHandle}, {"__eq", compareHandles}, {"__tostring", nameHandle}, {nullptr, nullptr}}};
    // The registry keeps the metatable under its name, where `pushHandle` and `handleAt` find it,
    // so it can be popped from the stack. The null entry in `methods` ends the list for
    // `luaL_setfuncs`.
    luaL_newmetatable(lua, handleType);
    luaL_setfuncs(lua, methods.data(), 0);
    lua_pop(lua, 1);
}

// The closure holds a raw pointer to the record, so `functions_` must be a container that does not
// move its elements as more are defined.
void Script::define(const char* name, std::function<void(Call&)> function) {
    lua_pushlightuserdata(lua_.get(), &functions_.emplace_back(Function{name, game_, std::move(function)}));
    lua_pushcclosure(lua_.get(), dispatch, 1);
    lua_setglobal(lua_.get(), name);
}

// The message handler is pushed first and lies under the loaded chunk, which puts it at -2 for
// `lua_pcall`. A file that fails to load is not called, and its message comes straight from the
// loader.
void Script::run(const std::filesystem::path& file) {
    lua_State* lua = lua_.get();
    lua_pushcfunction(lua, addTraceback);
    if (luaL_loadfile(lua, file.c_str()) != LUA_OK || lua_pcall(lua, 0, 0, -2) != LUA_OK) {
        throw std::runtime_error(lua_tostring(lua, -1));
    }
}

int Script::dispatch(lua_State* lua) {
    const Function& function = *static_cast<Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
    Call call(lua, function.game);
    // Must be taken before the body pushes results, while the top of the stack still equals the
    // number of arguments.
    call.argumentCount_ = lua_gettop(lua);
    try {
        function.body(call);
    } catch (const std::exception& error) {
        // Lua would swallow a foreign exception without its text.
        return luaL_error(lua, "%s: %s", function.name, error.what());
    }
    return call.resultCount();
}

}  // namespace holdout
