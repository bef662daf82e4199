/*
 * Runs a spawner against the scene's clock and checks when zombies arrive, where, in what order
 * and how many. Each test passes its timing as Lua fields, waits to just before or after a due
 * moment, then counts the brains in the scene or asks the spawner for its own counts.
 */
#include "gameplay/spawning/zombie_spawner.h"
#include "platform/shooter/ai/ai_brain.h"
#include "platform/shooter/health/health.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

/// The player, walkable ground and a spawner of bare zombies at two gates; `fields` tune the spawner.
class Spawning : public ShooterTest {
protected:
    // `fields` goes in last, inside the spawner's own table, so it can also carry whole lists such
    // as `openers`.
    void buildSpawner(std::string_view fields,
                      std::string_view zombies = R"({ zombie { name = "Newcomer" } })") {
        build(fmt::format(R"(
            {{ name = "Ways", {{ "NavigationMesh", size = {{ 80, 20, 80 }} }} }},
            rig.player {{ position = {{ 3, 0, -6 }} }},
            {{ name = "Gates", position = {{ 10, 0, 10 }},
                {{ "ZombieSpawner", zombies = {},
                    spots = {{ {{ 0, 0, 0 }}, {{ -20, 0, 0 }} }}, {} }} }})",
                          zombies, fields));
    }

    ZombieSpawner& spawner() const { return component<ZombieSpawner>("Gates"); }

    // Searches from the root, because newcomers are not children of the spawner. The tests read
    // the result in order of arrival.
    std::vector<Ref<AiBrain>> newcomers() const { return scene().root().getAllBelow<AiBrain>(); }
};

TEST_F(Spawning, ItBringsThemFasterAndFasterUpToItsLimitAndReplacesTheFallen) {
    buildSpawner("firstDelay = 1, interval = 3, quickening = 1, shortestInterval = 1.5, maximumAlive = 3");
    // Due at 1 s, then 3 s later, then 2 s later; the fourth waits for room.
    const std::pair<double, int> expected[] = {{0.9, 0}, {1.1, 1}, {3.9, 1}, {4.1, 2},
                                               {5.9, 2}, {6.1, 3}, {12, 3}};
    double now = 0;
    for (const auto& [time, count] : expected) {
        // The table holds times since the start, so only the difference is waited.
        wait(time - now);
        now = time;
        EXPECT_EQ(spawner().spawnedCount(), count) << "at " << time << " s";
    }

    // The spawned count includes the fallen, hence 4 brought in and 3 alive.
    newcomers().front()->object().get<Health>()->damage(1000);
    wait(0.1);
    EXPECT_EQ(spawner().spawnedCount(), 4) << "a fallen one makes room at once";
    EXPECT_EQ(spawner().aliveCount(), 3);
}

TEST_F(Spawning, NewcomersComeInAtEachGateInTurnMakeForThePlayerAndOutliveTheSpawner) {
    buildSpawner("firstDelay = 0.5, interval = 1, shortestInterval = 1, quickening = 0, maximumAlive = 5");
    wait(0.6);
    // Asserted, since `front()` on an empty list is undefined.
    ASSERT_EQ(newcomers().size(), 1U);
    const AiBrain& first = *newcomers().front();
    EXPECT_TRUE(isNear(first.object().position(), {10, 0, 10}, 0.3F));
    EXPECT_TRUE(isNear(first.destination, {3, 0, -6}, 0.1F)) << "it knows where the player is";
    EXPECT_EQ(first.object().parent(), &scene().root());

    wait(1);
    ASSERT_EQ(newcomers().size(), 2U);
    // Spots are offsets from the spawner: 10 - 20 puts the second gate at x -10.
    EXPECT_TRUE(isNear(newcomers().back()->object().position(), {-10, 0, 10}, 0.3F)) << "the second gate";

    object("Gates").setActive(false);
    // Three seconds would be time for three more, and only two of the five places are taken.
    wait(3);
    EXPECT_EQ(newcomers().size(), 2U) << "switched off, it brings no more and leaves the living be";
}

TEST_F(Spawning, TheOpenersComeFirstInTheirOrderAndThenTheCrowdAtRandom) {
    buildSpawner(R"(openers = { zombie { name = "First" }, zombie { name = "Second" } },
        firstDelay = 0.5, interval = 1, shortestInterval = 1, quickening = 0, maximumAlive = 9)",
                 R"({ zombie { name = "Crowd" } })");
    // Arrivals fall at 0.5, 1.5, 2.5, 3.5 and 4.5 s, so five are in. The crowd has a single kind,
    // which makes the random draw predictable.
    wait(4.6);
    std::vector<std::string> names;
    for (const Ref<AiBrain>& newcomer : newcomers()) names.emplace_back(newcomer->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Crowd", "Crowd", "Crowd"}));
}

}  // namespace
}  // namespace holdout
