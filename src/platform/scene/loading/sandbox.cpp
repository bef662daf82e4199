#include "platform/scene/loading/sandbox.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <lua.hpp>
#include <unordered_map>

#include "platform/core/waitless_file.h"
#include "platform/scene/value.h"

namespace holdout {
namespace {

constexpr std::size_t memoryLimit = 128 << 20;   // Bytes.
constexpr std::uintmax_t largestFile = 4 << 20;  // Bytes.
constexpr int instructionLimit = 30'000'000;
/// Instructions between two looks at the clock. A library function such as `table.sort` can take long while
/// it counts as one instruction, so the looks must be frequent.
constexpr int instructionsPerLook = 100;

using Names = std::initializer_list<std::string_view>;

/// Opens a standard library and removes all that is not named. Nothing that stays can catch an error, set a
/// metatable, reach a file, or loop for long outside the instruction limit.
void openLibrary(lua_State* lua, const char* library, lua_CFunction open, Names allowed) {
    luaL_requiref(lua, library, open, 1);
    for (lua_pushnil(lua); lua_next(lua, -2) != 0;) {
        lua_pop(lua, 1);
        if (std::ranges::find(allowed, lua_tostring(lua, -1)) != allowed.end()) continue;
        lua_pushvalue(lua, -1);
        lua_pushnil(lua);
        lua_rawset(lua, -4);
    }
    lua_pop(lua, 1);
}

void openLibraries(lua_State* lua) {
    openLibrary(lua, LUA_GNAME, luaopen_base,
                {"assert", "error", "ipairs", "next", "pairs", "select", "tonumber", "tostring", "type"});
    openLibrary(lua, LUA_MATHLIBNAME, luaopen_math,
                {"abs", "acos", "asin", "atan", "ceil", "cos", "deg", "exp",  "floor", "fmod",      "huge",
                 "log", "max",  "min",  "modf", "pi",   "rad", "sin", "sqrt", "tan",   "tointeger", "type"});
    openLibrary(lua, LUA_STRLIBNAME, luaopen_string,
                {"byte", "char", "format", "len", "lower", "sub", "upper"});
    openLibrary(lua, LUA_TABLIBNAME, luaopen_table, {"concat", "insert", "pack", "remove", "sort", "unpack"});
}

void stop(lua_State* lua, lua_Debug* place, const char* reason) {
    lua_getinfo(lua, "Sl", place);
    lua_pushfstring(lua, "%s:%d: %s", place->short_src, place->currentline, reason);
    lua_error(lua);
}

int appendChunk(lua_State* /*lua*/, const void* part, std::size_t size, void* chunk) {
    static_cast<std::string*>(chunk)->append(static_cast<const char*>(part), size);
    return 0;
}

/// Compiles the text of a file, or loads what compiling the very same text made before. Every scene load
/// needs most of the shared builders again, and compiling them would otherwise be much of a load's time. Only
/// chunks compiled here from text are ever loaded as compiled code.
int compile(lua_State* lua, const std::string& file, std::string_view source) {
    static std::unordered_map<std::string, std::string> compiled;  // Chunk name and text, to the chunk.
    const std::string name = "@" + file;
    std::string key = name;
    key.append(1, '\0').append(source);
    if (const auto found = compiled.find(key); found != compiled.end()) {
        return luaL_loadbufferx(lua, found->second.data(), found->second.size(), name.c_str(), "b");
    }
    const int status = luaL_loadbufferx(lua, source.data(), source.size(), name.c_str(), "t");
    if (status == LUA_OK) {
        std::string chunk;
        lua_dump(lua, appendChunk, &chunk, 0);
        compiled.emplace(std::move(key), std::move(chunk));
    }
    return status;
}

/// "ui.theme" is ui/theme.lua. Dots become slashes, so no name can climb out of the folder.
std::string fileOfModule(std::string name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.'; };
    if (name.empty() || name.front() == '.' || !std::ranges::all_of(name, isPlain)) {
        throw DataError(fmt::format("'{}' does not name a file in the scenes folder", name));
    }
    std::ranges::replace(name, '.', '/');
    return name + ".lua";
}

}  // namespace

std::string fileOfScene(std::string_view name) {
    return fileOfModule(std::string(name));
}

std::string readSceneFile(const std::filesystem::path& folder, const std::string& file) {
    const std::string path = (folder / file).string();
    const WaitlessFile opened(folder / file);
    if (!opened.isOpen()) throw DataError(fmt::format("cannot read {}", path));
    const std::optional<std::uintmax_t> size = opened.regularSize();
    if (!size) throw DataError(fmt::format("{} is not a regular file", path));
    if (*size > largestFile) {
        throw DataError(
            fmt::format("{} is larger than the {} bytes that a scene file may be", path, largestFile));
    }

    std::string text(*size + 1, '\0');  // One more, to see a file that has grown.
    const std::optional<std::size_t> filled =
        opened.read(std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    if (!filled) throw DataError(fmt::format("cannot read {}", path));
    if (*filled > *size) throw DataError(fmt::format("{} changed while it was read", path));
    text.resize(*filled);
    return text;
}

Sandbox::Sandbox(std::filesystem::path folder, ProvidedModules provided)
    : folder_(std::move(folder)),
      provided_(std::move(provided)),
      deadline_(std::chrono::steady_clock::now() + loadTime),
      lua_(lua_newstate(allocate, this)) {
    *static_cast<Sandbox**>(lua_getextraspace(lua_)) = this;
    lua_gc(lua_, LUA_GCSTOP);
    openLibraries(lua_);

    lua_pushlightuserdata(lua_, this);
    lua_newtable(lua_);  // What each module returned.
    lua_pushcclosure(lua_, require, 2);
    lua_setglobal(lua_, "require");
}

lua_State* Sandbox::run(const std::string& file, std::string_view source) {
    lua_sethook(lua_, look, LUA_MASKCOUNT, instructionsPerLook);
    if (compile(lua_, file, source) != LUA_OK || lua_pcall(lua_, 0, 1, 0) != LUA_OK) {
        throw DataError(lua_type(lua_, -1) == LUA_TSTRING ? lua_tostring(lua_, -1)
                                                          : "an error without a text");
    }
    return lua_;
}

void* Sandbox::allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    if (newSize == 0) return nullptr;
    if (block != nullptr && newSize <= oldSize) return block;

    Sandbox& self = *static_cast<Sandbox*>(sandbox);
    if (newSize > memoryLimit - self.allocated_) return nullptr;
    self.allocated_ += newSize;
    void* grown = self.memory_.allocate(newSize, alignof(double));
    if (block != nullptr) std::memcpy(grown, block, oldSize);
    return grown;
}

void Sandbox::look(lua_State* lua, lua_Debug* place) {
    Sandbox& self = **static_cast<Sandbox**>(lua_getextraspace(lua));
    self.instructions_ += instructionsPerLook;
    if (self.instructions_ > instructionLimit)
        stop(lua, place, "too many instructions: is there an endless loop?");
    if (std::chrono::steady_clock::now() > self.deadline_) {
        stop(lua, place,
             fmt::format("the scene took longer than {} s to build: is there an endless loop?",
                         loadTime.count())
                 .c_str());
    }
}

int Sandbox::require(lua_State* lua) {
    const Sandbox& self = *static_cast<Sandbox*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const int modules = lua_upvalueindex(2);
    const char* name = luaL_checkstring(lua, 1);
    if (lua_getfield(lua, modules, name) != LUA_TNIL) return 1;

    if (const auto found = self.provided_.find(std::string_view(name)); found != self.provided_.end()) {
        pushReadOnly(lua, *found->second, found->first);
        lua_pushvalue(lua, -1);
        lua_setfield(lua, modules, name);
        return 1;
    }
    std::string file;
    std::string source;
    try {
        file = fileOfModule(name);
        source = readSceneFile(self.folder_, file);
    } catch (const DataError& error) {
        return luaL_error(lua, "%s", error.what());
    }
    if (compile(lua, file, source) != LUA_OK) return lua_error(lua);
    lua_call(lua, 0, 1);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, modules, name);
    return 1;
}

}  // namespace holdout
