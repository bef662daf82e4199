#include "platform/scene/scene.h"

#include "platform/scene/loading/scene_builder.h"
#include "platform/scene/loading/scene_data.h"
#include "platform/scene/scheduler.h"

namespace holdout {

Scene::Scene(std::string name, const Services& services, const Registry& registry)
    : name_(std::move(name)),
      services_(services),
      registry_(registry),
      time_(services.get<GameTime>()),
      log_(services.get<Log>()),
      root_(std::make_unique<Object>(*this, "")),
      scheduler_(std::make_unique<Scheduler>(time_)) {}

Scene::~Scene() {
    retire(*root_);
    scheduler_.reset();
    root_.reset();
    // A system may use those that were made before it.
    while (!systems_.empty()) systems_.pop_back();
}

std::vector<Ref<Object>> Scene::allTagged(std::string_view tag) const {
    std::vector<Ref<Object>> matches;
    root_->visitAll([&](Object& object) {
        if (object.isShown() && object.hasTag(tag)) matches.emplace_back(object);
    });
    return matches;
}

Ref<Object> Scene::firstTagged(std::string_view tag) const {
    const std::vector<Ref<Object>> matches = allTagged(tag);
    return matches.empty() ? nullptr : matches.front();
}

DebugDrawing& Scene::debugDrawing() const {
    static DebugDrawing unconnected;
    return debugDrawing_ != nullptr ? *debugDrawing_ : unconnected;
}

void Scene::build(std::unique_ptr<SceneData> data) {
    data_ = std::move(data);
    SceneBuilder::buildScene(*this);
    for (const Component* component : componentsBelow(*root_)) {
        try {
            component->checkLoaded();
        } catch (const DataError& error) {
            throw DataError(data_->file(), DataError(fmt::format("object '{}'", component->object().path()),
                                                     DataError(component->className(), error)));
        }
    }
}

void Scene::begin() {
    bringToLife(componentsBelow(*root_));
}

void Scene::runFrame() {
    // A click that arrived while the scene loaded must find its handler's component started.
    runStarts();
    runSystems(&System::beginFrame);
    runStarts();  // What the frame's clicks switched on.
    while (time_.nextFixedStep()) {
        runSystems(&System::beforeFixedStep);
        runStep(FixedUpdate, &Component::onFixedUpdate);
        runSystems(&System::fixedStep);
    }
    runSystems(&System::afterFixedSteps);
    runStep(Update, &Component::onUpdate);
    scheduler_->resumeDue();
    runSystems(&System::animate);
    runStep(LateUpdate, &Component::onLateUpdate);
    if (debugDrawing_ != nullptr) {
        forEachRunning([this](Component& component) { component.onDrawDebug(*debugDrawing_); });
    }
    scheduler_->resumeEndOfFrame();
    destroyDoomed();
}

void Scene::setFocused(bool focused) {
    forEachRunning([focused](Component& component) { component.onFocusChanged(focused); });
}

void Scene::addSystem(std::size_t slot, std::unique_ptr<System> system) {
    if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
    systemSlots_[slot] = systems_.emplace_back(std::move(system)).get();
}

void Scene::runSystems(void (System::*hook)()) {
    // By index, since a hook may be the first to ask for another system.
    for (std::size_t i = 0; i < systems_.size(); ++i) (*systems_[i].*hook)();
}

std::vector<Component*> Scene::componentsBelow(Object& top) {
    std::vector<Component*> components;
    top.visitAll([&](Object& object) {
        for (const auto& component : object.components()) components.push_back(component.get());
    });
    return components;
}

template <class Call>
void Scene::forEachRunning(Call call) {
    for (Component* component : componentsBelow(*root_)) {
        if (component->running_) component->guarded([&] { call(*component); });
    }
}

void Scene::bringToLife(std::span<Component* const> components) {
    for (Component* component : components) {
        component->created_ = true;
        component->guarded([&] { component->onCreate(); });
    }
    for (Component* component : components) component->live_ = true;
    for (Component* component : components) component->refreshRunning();
}

void Scene::enlist(Component& component) {
    if (!component.started_) {
        pendingStarts_.emplace_back(component);
        return;
    }
    for (std::size_t step = 0; step < StepCount; ++step) {
        const auto bit = static_cast<std::uint8_t>(1U << step);
        if ((component.wantedSteps_ & bit) == 0 || (component.listedSteps_ & bit) != 0) continue;
        component.listedSteps_ |= bit;
        stepLists_[step].push_back(&component);
    }
}

void Scene::runStarts() {
    // A start may switch more objects on; theirs follow in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].get();
        if (component == nullptr || !component->running_ || component->started_) continue;
        component->started_ = true;
        component->guarded([&] { component->onStart(); });
        enlist(*component);
    }
    pendingStarts_.clear();
}

void Scene::runStep(Step step, void (Component::*callback)()) {
    std::vector<Component*>& list = stepLists_[step];
    const auto bit = static_cast<std::uint8_t>(1U << step);

    // Components that have stopped are dropped here, which keeps switching an object off cheap.
    const auto count = static_cast<std::ptrdiff_t>(list.size());
    std::ptrdiff_t kept = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        Component* component = list.begin()[i];
        if (component->running_ && (component->wantedSteps_ & bit) != 0) {
            list.begin()[kept++] = component;
            component->guarded([&] { (component->*callback)(); });
        } else {
            component->listedSteps_ &= static_cast<std::uint8_t>(~bit);
        }
    }
    list.erase(list.begin() + kept, list.begin() + count);
}

void Scene::destroyDoomed() {
    std::erase_if(demolitions_, [this](const Demolition& demolition) {
        if (demolition.object && time_.now() < demolition.due) return false;
        if (demolition.object) demolition.object->destroy();
        return true;
    });
    if (doomed_.empty()) return;

    // All last words are spoken, and may doom more objects, before anything is freed.
    for (std::size_t i = 0; i < doomed_.size(); ++i) retire(*doomed_[i]);
    for (auto& list : stepLists_) {
        std::erase_if(list, [](const Component* component) { return !component->live_; });
    }
    for (const Ref<Object>& object : doomed_) {
        if (object) object->detach();
    }
    doomed_.clear();
}

void Scene::retire(Object& object) {
    // Twice, for whatever the first round's callbacks add below the object.
    for (int round = 0; round < 2; ++round) {
        const std::vector<Component*> components = componentsBelow(object);
        for (Component* component : components) {
            component->live_ = false;
            component->refreshRunning();
        }
        for (Component* component : components) {
            if (std::exchange(component->created_, false))
                component->guarded([&] { component->onDestroy(); });
        }
    }
}

}  // namespace holdout
