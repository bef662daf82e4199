#include <gmock/gmock.h>

#include <map>
#include <set>

#include "platform/scene/loading/scene_data.h"
#include "platform/scene/stage.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ShippedScenes = GameTest;

// Classes that no shipped scene writes down, each with the reason. Everything else that the game registers
// must stand on some object of some shipped scene, or it is code that no player ever meets.
const std::map<std::string_view, std::string_view> neverPlaced = {
    {"Projectile", "each shot of a firearm makes its own"},
    {"Sway", "it moves the house adverts, which lie over every scene and belong to none"},
};

// The classes of every component in the scene, on shown and hidden objects and in templates alike.
std::set<std::string> classesIn(Scene& scene) {
    std::set<std::string> found;
    for (const auto& [name, count] : scene.data().templateComponents) found.insert(name);
    for (const Ref<Component>& component : scene.root().getAllBelow<Component>()) {
        found.insert(component->className());
    }
    return found;
}

TEST_F(ShippedScenes, EveryRegisteredClassStandsInOne) {
    const Stage& stage = game().stage();
    ASSERT_THAT(stage.buildOrder(),
                ElementsAre("Intro", "Mainmenu", "Loading", "Downtown", "Depot", "Stadium", "Range"));

    std::set<std::string> placed;
    for (const std::string& name : stage.buildOrder()) {
        loadScene(name);  // No frame runs, so even a scene that moves on at once is seen whole.
        ASSERT_EQ(scene().name(), name);
        placed.merge(classesIn(scene()));
    }

    // A base counts as placed when a class derived from it is.
    const Registry& registry = game().registry();
    std::set<std::string> covered;
    for (const std::string& name : placed) {
        const std::unique_ptr<Component> sample = registry.named(name).create();
        for (const auto& [other, info] : registry.classes()) {
            if (info.isInstance(*sample)) covered.insert(other);
        }
    }

    for (const auto& [name, reason] : neverPlaced) {
        EXPECT_TRUE(registry.classes().contains(name)) << name;
        EXPECT_FALSE(covered.contains(std::string(name))) << name << " is placed now: take it off the list";
    }

    std::vector<std::string> missing;
    for (const auto& [name, info] : registry.classes()) {
        if (!covered.contains(name) && !neverPlaced.contains(name)) missing.push_back(name);
    }
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace holdout
