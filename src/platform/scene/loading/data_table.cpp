/*
 * Builds Lua tables out of a tree of `DataTable`s. `pushReadOnly` has a `Pusher` walk the tree
 * depth first and make an empty table, its metatable and a table of contents for each one. Reads
 * reach the contents through `__index`, and since the table that the scene holds stays empty,
 * `__len` and `__pairs` have to look there too.
 */
#include "platform/scene/loading/data_table.h"

#include <lua.hpp>

namespace holdout {
namespace {

/// A read-only table is an empty table whose metatable reads from the table of contents beside it.
int refuseWrite(lua_State* lua) {
    // A key can be of any type, so this makes a text of it, which stays on the stack while the
    // message is built.
    const char* key = luaL_tolstring(lua, 2, nullptr);
    return luaL_error(lua, "cannot set '%s': '%s' is the game's own data, which scenes only read", key,
                      lua_tostring(lua, lua_upvalueindex(1)));
}

void pushContents(lua_State* lua, int proxy) {
    // The C function ignores the `__metatable` field, which hides the metatable from scripts only.
    lua_getmetatable(lua, proxy);
    lua_getfield(lua, -1, "__index");
    lua_remove(lua, -2);
}

int lengthOf(lua_State* lua) {
    pushContents(lua, 1);
    lua_pushinteger(lua, static_cast<lua_Integer>(lua_rawlen(lua, -1)));
    return 1;
}

int pairsOf(lua_State* lua) {
    lua_getglobal(lua, "next");
    pushContents(lua, 1);
    lua_pushnil(lua);
    return 3;
}

/// Copies tables that the game builds into Lua, each one once.
class Pusher {
public:
    Pusher(lua_State* lua, const std::string& module) : lua_(lua), module_(module) {
        lua_newtable(lua_);
        copies_ = lua_gettop(lua_);
    }

    void push(const DataTable& table) {
        // A table met before is already on the stack now, so both places get the same Lua table
        // and compare as equal.
        if (lua_rawgetp(lua_, copies_, &table) != LUA_TNIL) return;
        lua_pop(lua_, 1);
        // Each level of nesting keeps its three tables on the stack while a field is pushed, so
        // every level asks for room of its own.
        luaL_checkstack(lua_, 8, "tables nested too deep");

        lua_createtable(lua_, 0, 0);  // What the scene holds.
        lua_createtable(lua_, 0, 5);  // Its metatable.
        lua_createtable(lua_, static_cast<int>(table.items().size()),
                        static_cast<int>(table.entries().size()));
        lua_Integer index = 0;
        for (const DataTable::Field& item : table.items()) {
            pushField(item);
            lua_rawseti(lua_, -2, ++index);
        }
        for (const auto& [key, value] : table.entries()) {
            // `set` does not look for an earlier entry, so of two with the same key the later one
            // wins here.
            pushField(value);
            lua_setfield(lua_, -2, key.c_str());
        }
        lua_setfield(lua_, -2, "__index");
        lua_pushstring(lua_, module_.c_str());
        lua_pushcclosure(lua_, refuseWrite, 1);
        lua_setfield(lua_, -2, "__newindex");
        lua_pushcfunction(lua_, lengthOf);
        lua_setfield(lua_, -2, "__len");
        lua_pushcfunction(lua_, pairsOf);
        lua_setfield(lua_, -2, "__pairs");
        lua_pushboolean(lua_, 0);
        // With false here, `getmetatable` gives a script false and `setmetatable` raises an error.
        lua_setfield(lua_, -2, "__metatable");
        lua_setmetatable(lua_, -2);

        lua_pushvalue(lua_, -1);
        lua_rawsetp(lua_, copies_, &table);
    }

    /// Leaves only the copy of the table pushed last.
    void finish() { lua_remove(lua_, copies_); }

private:
    // Pushes exactly one value, which the caller's `lua_rawseti` or `lua_setfield` takes off
    // again. A nested table must not be null.
    void pushField(const DataTable::Field& field) {
        std::visit(
            [this](const auto& value) {
                using Type = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Type, bool>) lua_pushboolean(lua_, value ? 1 : 0);
                if constexpr (std::is_same_v<Type, std::int64_t>) lua_pushinteger(lua_, value);
                if constexpr (std::is_same_v<Type, std::string>)
                    lua_pushlstring(lua_, value.data(), value.size());
                if constexpr (std::is_same_v<Type, std::shared_ptr<const DataTable>>) push(*value);
            },
            field);
    }

    lua_State* lua_;
    const std::string& module_;
    int copies_;
};

}  // namespace

DataTable& DataTable::add(Field item) {
    items_.push_back(std::move(item));
    return *this;
}

DataTable& DataTable::set(std::string key, Field value) {
    // Only an empty text is left out: false and 0 are stored, and `add` keeps empty texts.
    if (const auto* text = std::get_if<std::string>(&value); text != nullptr && text->empty()) return *this;
    entries_.emplace_back(std::move(key), std::move(value));
    return *this;
}

void pushReadOnly(lua_State* lua, const DataTable& table, const std::string& module) {
    Pusher pusher(lua, module);
    pusher.push(table);
    pusher.finish();
}

}  // namespace holdout
