#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/loading/data_table.h"
#include "platform/scene/scene.h"

namespace holdout {

/// Holds the active scene and changes it between frames. Components reach it as a service.
class Stage {
public:
    /// Reads the build order from `folder`. Throws `DataError`.
    Stage(std::filesystem::path folder, const Services& services, const Registry& registry);
    ~Stage();

    /// The names of the scenes, by build index.
    const std::vector<std::string>& buildOrder() const { return buildOrder_; }

    /// Throws `DataError` for a name that is not in the build order.
    void requireScene(std::string_view name) const;

    bool hasScene() const { return scene_ != nullptr; }
    Scene& scene() const { return *scene_; }
    int buildIndex() const { return buildIndex_; }

    /// Asks for a scene at the end of this frame. An unknown one logs an error and the current one stays.
    void requestLoad(std::string_view name);
    void requestLoad(int buildIndex);
    /// Carries out the last request. A faulty file logs an error and the current scene stays.
    void loadRequested();

    /// Lets every scene file loaded from now on `require` `table` under `module`, ahead of any file.
    void provide(std::string module, std::shared_ptr<const DataTable> table);

    /// Loads at once, so never from inside a frame. Throws `DataError`, and the current scene stays.
    void load(std::string_view name);
    /// The same from Lua text that may use the folder's builders, for tests and benchmarks.
    void loadSource(std::string_view name, std::string_view source);

private:
    std::optional<int> indexOf(std::string_view name) const;
    void replaceScene(std::string_view name, std::unique_ptr<SceneData> data);

    std::filesystem::path folder_;
    const Services& services_;
    const Registry& registry_;
    ProvidedModules provided_;
    std::vector<std::string> buildOrder_;
    std::unique_ptr<Scene> scene_;
    int buildIndex_ = -1;
    std::optional<int> requested_;
};

}  // namespace holdout
