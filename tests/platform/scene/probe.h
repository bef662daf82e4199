/*
 * Provides a component that records its callbacks as text, and the fixture that registers it with
 * a headless game. Scenes place it by its class name and set its described fields, tests reach it
 * through `probe`, and the notes of all probes go into one shared list in the order they happen.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace holdout {

/// A component that writes down its callbacks and has a field of each kind.
class Probe : public Component {
public:
    // Static, so it outlives each scene and can still be read after its probes are destroyed.
    static inline std::vector<std::string> calls;

    Ref<Object> target;
    Ref<Probe> peer;
    Template original;
    Event event;
    int count = 0;
    // Set from C++ only: it is not described below, so a scene cannot name it.
    std::function<void()> whenUpdated;

    using Component::callAfter;
    using Component::callEvery;
    using Component::cancelCalls;

    void add(int amount) { count += amount; }
    void mark() const { note("mark"); }
    void note(std::string_view what) const { calls.push_back(fmt::format("{} {}", object().name(), what)); }

    // These names are the ones scenes use. A static field is known to the registry, but a scene
    // that sets it fails to load.
    static void describe(Description<Probe>& description) {
        description.field("target", &Probe::target)
            .field("peer", &Probe::peer)
            .field("original", &Probe::original)
            .field("event", &Probe::event)
            .field("count", &Probe::count)
            .staticField("calls", calls)
            .handler("add", &Probe::add)
            .handler("mark", &Probe::mark);
    }

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        // Most probes have no function set, and calling an empty `std::function` would throw.
        if (whenUpdated) whenUpdated();
    }
    void onDisable() override { note("disable"); }
    void onFocusChanged(bool focused) override { note(focused ? "focus" : "blur"); }
    void onDestroy() override { note("destroy"); }
};

class ProbeTest : public GameTest {
protected:
    // Must run before any load, since a scene naming an unregistered class is refused.
    ProbeTest() {
        game().registry().add<Probe>("Probe");
        game().registry().resetStatics();
    }

    Probe& probe(std::string_view name) const { return component<Probe>(name); }
    // Hands over the notes and leaves the list empty for the next check.
    static std::vector<std::string> takeCalls() { return std::exchange(Probe::calls, {}); }
};

}  // namespace holdout
