/*
 * Runs a scene's source in a `Sandbox` and copies the table it returns into memory that the
 * `SceneData` owns, so that the Lua state can go as soon as loading ends. `Copier` descends
 * through the value on top of the Lua stack; the contents of unfinished tables wait in two vectors
 * shared by all levels, and each finished table takes its own tail off them. A table used in
 * several places yields one `Table`, so its address can identify it in `shared` and
 * `soundTemplates`.
 */
#include "platform/scene/loading/scene_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <lua.hpp>
#include <unordered_map>
#include <vector>

#include "platform/scene/loading/sandbox.h"

namespace holdout {
namespace {

constexpr int deepestNesting = 100;
constexpr int namedNesting =
    6;  ///< Of the tables around a fault, only the outermost and innermost are named.
// 64 MiB, counted for each use: Lua can refer to one long string from many places, but each place
// gets its own copy here. A 1 MiB string used 65 times is too much.
constexpr std::size_t mostTextBytes = 64 << 20;

/// Copies Lua values into memory of our own, each table once however often it is used.
class Copier {
public:
    Copier(lua_State* lua, std::pmr::memory_resource& memory) : lua_(lua), memory_(&memory) {}

    // Reads the value on top of the stack and leaves it there for the caller to pop.
    Value copyTop() {
        switch (lua_type(lua_, -1)) {
            case LUA_TBOOLEAN:
                return Value(lua_toboolean(lua_, -1) != 0);
            case LUA_TNUMBER:
                // Integers are told apart first, since a double is exact only up to 2^53.
                if (lua_isinteger(lua_, -1) != 0) return Value(std::int64_t{lua_tointeger(lua_, -1)});
                return Value(lua_tonumber(lua_, -1));
            case LUA_TSTRING:
                return Value(copyText(-1));
            case LUA_TTABLE:
                return Value(copyTable());
            default:
                throw DataError(fmt::format("a {} is not scene data", luaL_typename(lua_, -1)));
        }
    }

private:
    struct Item {
        lua_Integer index;
        Value value;
    };

    // The value at `index` must really be a string: `lua_tolstring` converts a number in place,
    // which would confuse `lua_next` if it were a key.
    std::string_view copyText(int index) {
        std::size_t length = 0;
        const char* text = lua_tolstring(lua_, index, &length);
        textBytes_ += length;
        if (textBytes_ > mostTextBytes) throw DataError("too much text");
        char* copy = memory_.allocate_object<char>(length + 1);
        std::copy_n(text, length, copy);
        return {copy, length};
    }

    const Table* copyTable() {
        // Only the game's read-only tables have one, and what they hold is not in the table itself.
        if (lua_getmetatable(lua_, -1) != 0) {
            lua_pop(lua_, 1);
            throw DataError("the game's own data cannot be scene data as it is: copy what is needed from it");
        }
        // The null entry marks a table as being copied. Meeting it again while it is null means a
        // cycle; once it is filled, the finished copy is reused.
        const auto [place, isNew] = copied_.try_emplace(lua_topointer(lua_, -1), nullptr);
        // This reference must last through the recursion below, which adds more tables; an
        // `unordered_map` keeps references valid when it rehashes.
        const Table*& copy = place->second;
        if (!isNew && copy == nullptr) throw DataError("a table contains itself");
        if (!isNew) return copy;
        const int depth = ++depth_;
        if (depth > deepestNesting) {
            throw DataError(fmt::format("tables are nested more than {} deep", deepestNesting));
        }

        // What lies before these marks belongs to the tables around this one. If the outer table
        // has gathered 2 items so far, this one takes those from position 2 on and shrinks the
        // vector back to 2.
        const std::size_t firstItem = items_.size();
        const std::size_t firstEntry = entries_.size();
        try {
            gatherContents();
            copy = memory_.new_object<Table>(Table{takeItems(firstItem), takeEntries(firstEntry)});
        } catch (const DataError& error) {
            // depth_ is still that of the innermost table, where the fault is.
            if (depth <= namedNesting || depth > depth_ - namedNesting) throw DataError(whereabouts(), error);
            // For a fault 20 tables deep, levels 15 to 20 and 1 to 6 add their names, level 7 adds
            // the dots and 8 to 14 add nothing. Down to 12 deep, every level is named.
            if (depth == namedNesting + 1) throw DataError("...", error);
            throw;
        }
        --depth_;
        return copy;
    }

    void gatherContents() {
        const int table = lua_gettop(lua_);
        try {
            // Popping only the value leaves the key on the stack, from which `lua_next` continues.
            for (lua_pushnil(lua_); lua_next(lua_, table) != 0; lua_pop(lua_, 1)) {
                const Value value = copyTop();
                if (lua_type(lua_, -2) == LUA_TSTRING) {
                    entries_.push_back({copyText(-2), value});
                } else {
                    // A key such as `true` or 1.5 becomes 0 here, which `takeItems` refuses.
                    items_.push_back({lua_tointeger(lua_, -2), value});
                }
            }
        } catch (const DataError&) {
            // Puts this table back on top, where `whereabouts` looks for it.
            lua_settop(lua_, table);
            throw;
        }
    }

    std::span<const Value> takeItems(std::size_t first) {
        const std::size_t count = items_.size() - first;
        auto* values = memory_.allocate_object<Value>(count);
        for (const Item& item : std::span(items_).subspan(first)) {
            // The indexes are distinct, so if all of them lie within 1 to `count`, every place is
            // filled once. `{10, nil, 30}` has 2 items with indexes 1 and 3, and 3 is more than 2.
            if (item.index < 1 || static_cast<std::size_t>(item.index) > count) {
                throw DataError("a list has a gap: one of its items is nil");
            }
            std::construct_at(values + item.index - 1, item.value);
        }
        items_.resize(first);
        return {values, count};
    }

    std::span<const Table::Entry> takeEntries(std::size_t first) {
        const std::span<Table::Entry> gathered = std::span(entries_).subspan(first);
        // Lua's order changes from run to run.
        std::ranges::sort(gathered, {}, &Table::Entry::key);
        auto* entries = memory_.allocate_object<Table::Entry>(gathered.size());
        std::uninitialized_copy(gathered.begin(), gathered.end(), entries);
        entries_.resize(first);
        return {entries, gathered.size()};
    }

    /// The name or class of the table on top of the stack, as far as it has one.
    std::string whereabouts() {
        const int table = lua_gettop(lua_);
        // If `name` is no string, the first item is pushed above it, so the text is at -1 either
        // way. For a component, that item is the class name.
        const bool known =
            lua_getfield(lua_, table, "name") == LUA_TSTRING || lua_rawgeti(lua_, table, 1) == LUA_TSTRING;
        std::string name = known ? lua_tostring(lua_, -1) : "{}";
        lua_settop(lua_, table);
        return name;
    }

    lua_State* lua_;
    std::pmr::polymorphic_allocator<> memory_;
    // Declared before `copied_`, which takes its memory from here and so must be destroyed first.
    std::pmr::monotonic_buffer_resource scratch_;
    std::pmr::unordered_map<const void*, const Table*> copied_{&scratch_};
    // The contents of the tables being copied, innermost last.
    std::vector<Item> items_;
    std::vector<Table::Entry> entries_;
    std::size_t textBytes_ = 0;
    int depth_ = 0;
};

}  // namespace

std::unique_ptr<SceneData> SceneData::fromFile(const std::filesystem::path& folder, const std::string& file,
                                               const ProvidedModules& provided) {
    return fromSource(folder, file, readSceneFile(folder, file), provided);
}

std::unique_ptr<SceneData> SceneData::fromSource(const std::filesystem::path& folder, const std::string& file,
                                                 std::string_view source, const ProvidedModules& provided) {
    auto data = std::make_unique<SceneData>();
    data->file_ = file;
    try {
        // The state ends with this block, so nothing in `data` may point into Lua's memory.
        Sandbox sandbox(folder, provided);
        lua_State* lua = sandbox.run(file, source);
        if (lua_type(lua, -1) != LUA_TTABLE) throw DataError("it must return a table");
        // Each open table needs two slots, for a key and its value, so 300 slots cover 100 levels
        // and leave room for what `whereabouts` pushes.
        if (lua_checkstack(lua, 3 * deepestNesting) == 0) throw DataError("not enough memory");
        data->root_ = Copier(lua, data->memory_).copyTop();
    } catch (const DataError& error) {
        // A message that already begins with the file, like `a.lua:12: ...`, would otherwise name
        // it twice.
        if (std::string_view(error.what()).starts_with(file + ":")) throw;
        throw DataError(file, error);
    }
    return data;
}

}  // namespace holdout
