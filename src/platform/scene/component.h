#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/debug_drawing.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"

namespace holdout {

struct ClassInfo;
template <class T>
class Description;

/// A behaviour on an object. A subclass lists its fields and handlers in a static `describe`, overrides
/// the callbacks it needs, and is added to the `Registry` under its name.
///
/// Constructors and destructors must not touch the scene: a template's components are also built, and
/// thrown away, just to check them. Use `onCreate` and `onDestroy`.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Scene& scene() const { return object_->scene(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on a shown object: between `onEnable` and `onDisable`.
    bool isRunning() const { return running_; }

    /// Null for a class that is not registered.
    const ClassInfo* classInfo() const { return class_; }
    std::string className() const;

    /// Runs `work` as one callback of this component: if it throws, that is logged and the game goes on.
    template <class Work>
    void guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            reportFailure(error);
        }
    }

    /// Runs the routine up to its first wait. It survives deactivation and dies with the component.
    void startRoutine(Routine routine);

    static void describe(Description<Component>& /*description*/) {}

protected:
    Component() = default;

    /// A service that outlives the scene, such as `Store` or `Input`.
    template <class T>
    T& service() const {
        return scene().services().get<T>();
    }

    /// A system of this scene, such as its physics world.
    template <class T>
    T& system() const {
        return scene().system<T>();
    }

    GameTime& time() const { return scene().time(); }
    Log& log() const { return scene().log(); }
    Random& random() const { return service<Random>(); }
    DebugDrawing& debugDrawing() const { return scene().debugDrawing(); }

    /// A delayed call in game time. `name`, a literal, is what `cancelCalls` knows it by.
    void callAfter(std::string_view name, float seconds, std::function<void()> call);
    /// Calls after `delay` and then every `period` seconds of game time.
    void callEvery(std::string_view name, float delay, float period, std::function<void()> call);
    void cancelCalls(std::string_view name);

private:
    friend class Object;
    friend class Scene;
    friend class SceneBuilder;

    /// Once a scene file has set every field of its scene, before any creation step: throws `DataError` if
    /// the scene is one that this component cannot work in, and the load fails. It must not change anything.
    virtual void checkLoaded() const {}
    /// Once, active or not, when every reference of the scene or copy is resolved.
    virtual void onCreate() {}
    /// Whenever it begins to run; the first time after all components of the scene or copy are created.
    virtual void onEnable() {}
    /// Once, before its first step.
    virtual void onStart() {}
    /// Fifty times a second of game time, before the physics step.
    virtual void onFixedUpdate() { optOut(Scene::FixedUpdate); }
    /// Every frame, also while time is frozen.
    virtual void onUpdate() { optOut(Scene::Update); }
    /// Every frame, after animation: the place for cameras and whatever follows a bone.
    virtual void onLateUpdate() { optOut(Scene::LateUpdate); }
    /// Every frame, but only while a debug drawing is connected.
    virtual void onDrawDebug(DebugDrawing& /*drawing*/) {}
    virtual void onFocusChanged(bool /*focused*/) {}
    /// Whenever it stops running, and so also before `onDestroy`.
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// A class that does not override a step leaves that step's list after one call.
    void optOut(Scene::Step step) { wantedSteps_ &= static_cast<std::uint8_t>(~(1U << step)); }
    void refreshRunning();
    void reportFailure(const std::exception& error) const;

    Object* object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    std::uint8_t wantedSteps_ = 0xFF;
    std::uint8_t listedSteps_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  ///< From the end of the creation pass until destruction begins.
    bool running_ = false;
    bool started_ = false;
};

}  // namespace holdout
