/*
 * Hides and shows a panel, directly and through its parent, and counts how often the component on
 * it calls a bound handler. Tally is the receiver.
 */
#include "platform/ui/when_shown.h"

#include "platform/scene/description.h"
#include "platform/scene/registry.h"
#include "support/game_test.h"

namespace holdout {
namespace {

/// Counts what it is told.
class Tally : public Component {
public:
    int count = 0;

    void add() { ++count; }

    static void describe(Description<Tally>& description) { description.handler("add", &Tally::add); }
};

class Shown : public GameTest {
protected:
    // The class must be registered before a test loads a scene that names it.
    void SetUp() override { game().registry().add<Tally>("Tally"); }
};

TEST_F(Shown, ItTellsEachTimeItsPanelComesIntoViewAndNotWhileItIsHidden) {
    load(R"(return {
        { name = "Tally", { "Tally" } },
        { name = "Wrapper",
            { name = "Panel", active = false, { "WhenShown", shown = { { "Tally", "Tally", "add" } } } } },
    })");
    const Tally& tally = component<Tally>("Tally");
    wait(0.1);
    EXPECT_EQ(tally.count, 0);

    // The wrapper goes first, so that the panel is never in view when it becomes active.
    object("Wrapper").setActive(false);
    object("Panel").setActive(true);
    wait(0.1);
    EXPECT_EQ(tally.count, 0) << "its wrapper keeps it hidden";

    object("Wrapper").setActive(true);
    wait(0.1);
    EXPECT_EQ(tally.count, 1);

    // Hiding and showing with no frame between still counts as a new showing.
    object("Panel").setActive(false);
    object("Panel").setActive(true);
    wait(0.1);
    EXPECT_EQ(tally.count, 2);
}

}  // namespace
}  // namespace holdout
