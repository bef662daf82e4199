#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/services.h"

namespace holdout {

class DebugDrawing;
class GameTime;
class Log;
class Registry;
class SceneData;
class Scheduler;

/// Something a scene has one of that is not a component: its physics world, its list of things to draw.
/// It is made on first use from a `Scene&`, and outlives every component.
class System {
public:
    virtual ~System() = default;

    /// Right after the pending starts: the moment for button presses.
    virtual void beginFrame() {}
    /// Before and after the components' `onFixedUpdate`.
    virtual void beforeFixedStep() {}
    virtual void fixedStep() {}
    /// Every frame, between the fixed steps (if any) and `onUpdate`: the moment to interpolate.
    virtual void afterFixedSteps() {}
    /// Between the routines and `onLateUpdate`.
    virtual void animate() {}
};

/// A tree of objects and the frame that runs their components.
class Scene {
public:
    /// `services` must provide `GameTime` and `Log`.
    Scene(std::string name, const Services& services, const Registry& registry);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const Services& services() const { return services_; }
    const Registry& registry() const { return registry_; }
    GameTime& time() const { return time_; }
    Log& log() const { return log_; }

    /// The nameless parent of the top-level objects.
    Object& root() const { return *root_; }

    /// The shown objects with that tag. These searches walk the whole tree: keep what they find.
    std::vector<Ref<Object>> allTagged(std::string_view tag) const;
    Ref<Object> firstTagged(std::string_view tag) const;

    /// The first `T` on a shown object.
    template <class T>
    Ref<T> first() const {
        for (const Ref<T>& match : root_->getAllBelow<T>()) {
            if (match->object().isShown()) return match;
        }
        return {};
    }

    template <class T>
    T& system() {
        const std::size_t slot = TypeSlot::of<T>();
        if (slot >= systemSlots_.size() || systemSlots_[slot] == nullptr) {
            addSystem(slot, std::make_unique<T>(*this));
        }
        return static_cast<T&>(*systemSlots_[slot]);
    }

    DebugDrawing& debugDrawing() const;
    /// The drawing must outlive the scene or be disconnected with null.
    void connectDebugDrawing(DebugDrawing* drawing) { debugDrawing_ = drawing; }

    /// Builds the objects of a scene file and resolves their references, running no callback.
    /// Throws `DataError`.
    void build(std::unique_ptr<SceneData> data);
    /// Creates and enables what `build` made.
    void begin();
    /// Starts what was switched on since the last frame. A frame begins with it, before input and button
    /// presses reach anything, and the game runs it before the frame's input too.
    void runStarts();
    /// Runs one frame of the duration that `GameTime` holds.
    void runFrame();
    void setFocused(bool focused);

    /// The file that the scene was built from.
    SceneData& data() const { return *data_; }

private:
    friend class Component;
    friend class Object;
    friend class Template;

    enum Step { FixedUpdate, Update, LateUpdate, StepCount };

    void addSystem(std::size_t slot, std::unique_ptr<System> system);
    void runSystems(void (System::*hook)());
    static std::vector<Component*> componentsBelow(Object& top);
    template <class Call>
    void forEachRunning(Call call);
    static void bringToLife(std::span<Component* const> components);
    void enlist(Component& component);
    void runStep(Step step, void (Component::*callback)());
    void destroyDoomed();
    static void retire(Object& object);

    struct Demolition {
        Ref<Object> object;
        double due;
    };

    std::string name_;
    const Services& services_;
    const Registry& registry_;
    GameTime& time_;
    Log& log_;
    DebugDrawing* debugDrawing_ = nullptr;
    std::unique_ptr<SceneData> data_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemSlots_;
    std::unique_ptr<Object> root_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<Ref<Component>> pendingStarts_;
    std::array<std::vector<Component*>, StepCount> stepLists_;
    std::vector<Ref<Object>> doomed_;
    std::vector<Demolition> demolitions_;
};

}  // namespace holdout
