#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <typeindex>

#include "platform/scene/loading/data_table.h"
#include "platform/scene/value.h"

namespace holdout {

/// What a scene file returned, kept after Lua is closed so that templates can be copied from it.
class SceneData {
public:
    /// `file` is relative to the scenes folder; `provided` are the game's tables that it may `require`. Both
    /// throw `DataError`.
    static std::unique_ptr<SceneData> fromFile(const std::filesystem::path& folder, const std::string& file,
                                               const ProvidedModules& provided = {});
    static std::unique_ptr<SceneData> fromSource(const std::filesystem::path& folder, const std::string& file,
                                                 std::string_view source,
                                                 const ProvidedModules& provided = {});

    const std::string& file() const { return file_; }
    const Value& root() const { return root_; }

    /// The loaded form of each table that is used as `Shared` data.
    std::map<std::pair<const Table*, std::type_index>, std::shared_ptr<const void>> shared;
    /// Templates that have been checked and name nothing outside themselves.
    std::set<const Table*> soundTemplates;
    /// The components in templates, by class name.
    std::map<std::string, int> templateComponents;

private:
    std::string file_;
    std::pmr::monotonic_buffer_resource memory_;
    Value root_;
};

}  // namespace holdout
