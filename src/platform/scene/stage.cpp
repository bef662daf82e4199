#include "platform/scene/stage.h"

#include <algorithm>

#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/scene/loading/sandbox.h"
#include "platform/scene/loading/scene_data.h"

namespace holdout {

Stage::Stage(std::filesystem::path folder, const Services& services, const Registry& registry)
    : folder_(std::move(folder)), services_(services), registry_(registry) {
    const std::string file = "build_order.lua";
    const auto data = SceneData::fromFile(folder_, file);
    try {
        for (const Value& name : data->root().asList()) {
            fileOfScene(name.asText());
            buildOrder_.emplace_back(name.asText());
        }
        if (buildOrder_.empty()) throw DataError("it lists no scene");
    } catch (const DataError& error) {
        throw DataError(file, error);
    }
}

Stage::~Stage() = default;

void Stage::requireScene(std::string_view name) const {
    if (!indexOf(name)) throw DataError(fmt::format("there is no scene named \"{}\"", name));
}

void Stage::requestLoad(std::string_view name) {
    if (const std::optional<int> index = indexOf(name)) {
        requested_ = index;
    } else {
        services_.get<Log>().error("there is no scene named \"{}\"", name);
    }
}

void Stage::requestLoad(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < std::ssize(buildOrder_)) {
        requested_ = buildIndex;
    } else {
        services_.get<Log>().error("there is no scene with the build index {}", buildIndex);
    }
}

void Stage::loadRequested() {
    if (!requested_) return;
    try {
        load(buildOrder_[*std::exchange(requested_, std::nullopt)]);
    } catch (const DataError& error) {
        services_.get<Log>().error("{}", error.what());
    }
}

void Stage::provide(std::string module, std::shared_ptr<const DataTable> table) {
    provided_.insert_or_assign(std::move(module), std::move(table));
}

void Stage::load(std::string_view name) {
    requireScene(name);
    replaceScene(name, SceneData::fromFile(folder_, fileOfScene(name), provided_));
}

void Stage::loadSource(std::string_view name, std::string_view source) {
    replaceScene(name, SceneData::fromSource(folder_, fmt::format("{}.lua", name), source, provided_));
}

std::optional<int> Stage::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(buildOrder_, name);
    if (found == buildOrder_.end()) return std::nullopt;
    return static_cast<int>(found - buildOrder_.begin());
}

void Stage::replaceScene(std::string_view name, std::unique_ptr<SceneData> data) {
    auto next = std::make_unique<Scene>(std::string(name), services_, registry_);
    next->build(std::move(data));

    scene_ = std::move(next);
    buildIndex_ = indexOf(name).value_or(-1);
    requested_.reset();
    services_.get<GameTime>().endSlowMotion();
    scene_->begin();
}

}  // namespace holdout
