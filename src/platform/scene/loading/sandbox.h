#pragma once

#include <chrono>
#include <filesystem>
#include <memory_resource>
#include <string>
#include <string_view>

#include "platform/scene/loading/data_table.h"

struct lua_State;
struct lua_Debug;

namespace holdout {

/// The text of a file under the scenes folder, which must be a regular file of a scene's size. Throws
/// `DataError`.
std::string readSceneFile(const std::filesystem::path& folder, const std::string& file);

/// The file of a scene in the build order, by the rule that `require` applies to a module, so that no name
/// leads out of the scenes folder. Throws `DataError`.
std::string fileOfScene(std::string_view name);

/// A Lua state that can only build data: an allow-list of functions, files from one folder and the game's
/// own read-only tables, and limits on memory, instructions and time.
class Sandbox {
public:
    /// The time that one whole load may take in Lua, counted from the sandbox's making.
    static constexpr std::chrono::seconds loadTime{5};

    explicit Sandbox(std::filesystem::path folder, ProvidedModules provided = {});

    /// Leaves what the source returns on top of the state's stack. Throws `DataError`.
    lua_State* run(const std::string& file, std::string_view source);

private:
    static void* allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);
    static int require(lua_State* lua);
    static void look(lua_State* lua, lua_Debug* place);

    std::filesystem::path folder_;
    ProvidedModules provided_;
    /// Holds all of the state, which has nothing to finalise: it is neither collected nor closed, only
    /// dropped.
    std::pmr::monotonic_buffer_resource memory_;
    std::size_t allocated_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    int instructions_ = 0;
    lua_State* lua_;
};

}  // namespace holdout
