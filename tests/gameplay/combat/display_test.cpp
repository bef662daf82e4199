/*
 * Drives the heads-up display inside built scenes: hit marker, glow, held-item panel and
 * interaction prompt. Each test composes a scene as Lua text, changes the game through components
 * or held and tapped actions, lets time pass, then reads back label texts, image fills and
 * colours. Widgets are found by object name, so the strings here must match those that the Lua
 * display modules give them. Most readings need a wait first, because the panels follow the game
 * as frames run; a hit is the exception and shows within the call.
 */
#include <gmock/gmock.h>

#include "gameplay/hud/glow_blink.h"
#include "gameplay/hud/hit_marker.h"
#include "gameplay/hud/interact_messages.h"
#include "gameplay/hud/item_information.h"
#include "gameplay/vehicles/drive_vehicles.h"
#include "gameplay/vehicles/vehicle_character_ik.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/registry.h"
#include "platform/shooter/cover/cover.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/shooter_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace holdout {
namespace {

using Zavtor::FX::GlowBlink;
using Zavtor::FX::HitMarkerEffect;
using Zavtor::InventorySystem::UI::UIItemInformation;

/// The player on the display's pieces.
class Display : public ShooterTest {
protected:
    // Both arguments are pasted in as values, so their own braces stay single while those of the
    // template are doubled. Either may be any Lua expression, even a function called on the spot.
    void buildDisplay(std::string_view player = "rig.player { position = { 0, 0, 0 } }",
                      std::string_view more = "") {
        build(fmt::format(R"(
            {},
            ui.canvas {{ name = "Screen", hud.hitMarker(), hud.prompts(), hud.heldItem() }},
            {})",
                          player, more));
        wait(0.1);
    }

    // The leading function sets `ui`, `hud` and `car` without `local`, so the objects listed after
    // it can use them. It has to stay first, and it returns false because it stands where an
    // object would.
    void build(std::string_view objects) {
        ShooterTest::build(fmt::format(R"(
            (function() ui = require("ui.widgets") hud = require("combat.display") car = require("vehicles.car")
                return false end)(), {})",
                                       objects));
    }

    HitMarkerEffect& marker() const { return component<HitMarkerEffect>("Hit Marker"); }
    const Label& label(std::string_view name) const { return component<Label>(name); }
};

TEST_F(Display, AHitShowsItsDamageRedWhenCriticalAndFades) {
    buildDisplay();
    const Color white{1, 1, 1, 1};
    const Color red{1, 0, 0, 1};
    // 50 is still an ordinary hit and 50.5 a critical one, though both read "50" since the
    // fraction is dropped. 3e9 is beyond a 32-bit int, and the figure shown is 2147483520, the
    // largest float below 2^31.
    const std::tuple<float, std::string_view, Color> hits[] = {
        {50, "50", white}, {50.5F, "50", red}, {3e9F, "2147483520", red}};
    for (const auto& [damage, shown, color] : hits) {
        HitMarkerEffect::HitCheck("Enemy", {0, 1, 5}, damage);
        // Read with no frame in between, so the hit has to write its text and colour before it
        // returns.
        EXPECT_EQ(label("Hit Damage").text(), shown);
        EXPECT_EQ(label("Hit Damage").color(), color);
        EXPECT_EQ(component<Image>("Hit Marker").color(), white);
    }
    wait(2);
    EXPECT_LT(component<Image>("Hit Marker").color().a, 0.01F);
    EXPECT_LT(label("Hit Damage").color().a, 0.01F);

    // 80 would count as critical on a listed tag. Here the text of the last hit stays and the
    // marker stays faded.
    HitMarkerEffect::HitCheck("Crate", {0, 1, 5}, 80);
    EXPECT_EQ(label("Hit Damage").text(), "2147483520") << "an unlisted tag changes nothing";
    EXPECT_LT(component<Image>("Hit Marker").color().a, 0.01F);
}

TEST_F(Display, WithoutAMarkerOrASoundHitsSkipWhatIsMissing) {
    // This scene has no canvas, and `instance` is static, so it is emptied by hand as well. Coming
    // back from the call is the whole check.
    build("rig.player { position = { 0, 0, 0 } }");
    HitMarkerEffect::instance = {};
    HitMarkerEffect::HitCheck("Enemy", {0, 0, 0}, 20);

    // The new marker has to register itself as `instance` again, or the "60" below would never
    // appear.
    buildDisplay();
    marker().HitSound = {};
    HitMarkerEffect::HitCheck("Enemy", {0, 1, 5}, 60);
    EXPECT_EQ(label("Hit Damage").text(), "60");
}

TEST_F(Display, TheGlowRisesForAFifthOfASecondEveryTwoSeconds) {
    build(R"({ name = "Medkit", { "MeshRenderer" }, { "Zavtor.FX.GlowBlink" } })");
    const GlowBlink& glow = component<GlowBlink>("Medkit");
    // Times count on the scene's clock, not from the call, so they must be asked for in rising
    // order; an earlier one returns the present value. The 1e-6 keeps rounding in the summed frame
    // times from costing an extra frame.
    const auto valueAt = [&](double seconds) {
        while (scene().time().now() < seconds - 1e-6) frame();
        return glow.EmissiveValue;
    };
    EXPECT_FLOAT_EQ(valueAt(1.9), 0) << "the first flash comes after 2 s";
    EXPECT_GT(valueAt(2.1), 0.3F);
    EXPECT_FLOAT_EQ(valueAt(2.25), 1) << "full within 0.2 s";
    EXPECT_LT(valueAt(2.4), 0.5F) << "and falls again";
    EXPECT_FLOAT_EQ(valueAt(3.5), 0);
    EXPECT_GT(valueAt(4.2), 0.3F) << "the next one 2 s on";
    EXPECT_TRUE(component<MeshRenderer>("Medkit").material().emits);
}

// The bar is bullets over magazine size, 12 / 30 = 0.4. The reserve of 90 appears only in the
// text.
TEST_F(Display, TheHeldItemShowsItsAmmunitionAndAnEmptyHandAFullBar) {
    buildDisplay(R"(rig.player { position = { 0, 0, 0 }, items = {
        items.gun({ displayName = "Rifle", magazineSize = 30, bulletsInMagazine = 12, totalBullets = 90 }) } })");
    wait(0.1);
    EXPECT_EQ(label("Item Name").text(), "Rifle");
    EXPECT_EQ(label("Bullet Count").text(), "12/90");
    EXPECT_FLOAT_EQ(component<Image>("Item Bar").fill(), 0.4F);

    component<Firearm>().magazineSize = 0;
    wait(0.1);
    EXPECT_FLOAT_EQ(component<Image>("Item Bar").fill(), 0) << "an empty bar, not a division by zero";

    // With the only gun locked, `equipNext` ends at the bare hand, which has no quantity, no
    // bullet readout and a full bar.
    component<Firearm>().unlocked = false;
    component<Inventory>().equipNext();
    wait(0.1);
    EXPECT_EQ(label("Item Name").text(), "Hand");
    EXPECT_EQ(label("Item Quantity").text(), "");
    EXPECT_FALSE(object("Bullets").isActive());
    EXPECT_FLOAT_EQ(component<Image>("Item Bar").fill(), 1);
    EXPECT_FLOAT_EQ(UIItemInformation::share(3, 0), 0);
}

TEST_F(Display, CoverComesBeforeAVehicleAndAVehicleBeforeAnItem) {
    // All three offers overlap the player at the origin: the cover trigger spans z -1.2 to 0.2,
    // the medkit's sphere reaches x 0.3, and the car stands 2.2 to the side. Each later step takes
    // away the offer that was winning, so the next in rank shows.
    buildDisplay(R"((function()
            local made = rig.player { position = { 0, 0, 0 }, abilities = require("vehicles.driver")() }
            made[#made + 1] = { "CoverController" }
            return made
        end)())",
                 R"(car { name = "Car", position = { 2.2, 0, 0 } },
        { name = "Wall", position = { 0, 0.6, -1.2 }, { "BoxCollider", size = { 4, 1.2, 0.4 } } },
        { name = "Cover", layer = layers.zone, position = { 0, 0.6, -0.5 },
            { "BoxCollider", size = { 4, 1, 1.4 }, trigger = true }, { "CoverTrigger", wall = "Wall" } },
        { name = "Medkit", layer = layers.zone, position = { -0.5, 0, 0 },
            { "SphereCollider", radius = 0.8, trigger = true }, { "PickUp", displayName = "Medkit", health = 50,
                byHand = true } })");
    wait(1);
    // An inactive prompt counts as none, whatever text its label still holds.
    const auto prompt = [&] { return object("Prompt").isActive() ? label("Prompt Text").text() : "(none)"; };
    // Without a car in reach, "TO COVER" would say nothing about which of the two comes first.
    ASSERT_TRUE(component<Zavtor::ActionScripts::DriveVehicles>("Player").NearestVehicle);
    EXPECT_EQ(prompt(), "TO COVER") << "with the car and the item near";
    component<CoverController>("Player").takeCover();
    wait(0.1);
    EXPECT_EQ(prompt(), "TO DRIVE") << "under cover";
    component<VehicleCharacterIK>("Car").CharacterCanEnter = false;
    wait(0.1);
    EXPECT_EQ(prompt(), "[HOLD] TO PICK UP Medkit") << "a car that lets nobody in offers nothing";
}

TEST_F(Display, TheDrivePromptShowsOnlyWhereInteractWouldGetThePlayerIn) {
    buildDisplay(R"(rig.player { position = { 0, 0, -9 }, abilities = require("vehicles.driver")() })",
                 R"(car { name = "Car", position = { 2.2, 0, 0 } })");
    const auto prompt = [&] { return object("Prompt").isActive() ? label("Prompt Text").text() : "(none)"; };
    const auto& driving = component<Zavtor::ActionScripts::DriveVehicles>("Player");
    Object& player = object("Player");

    // At a run past the car, Interact would not get the player in, so nothing offers it.
    hold(Action::Move, Vec2{0, 1});
    hold(Action::Run);
    // Gives the player time to get up to speed before the frames are judged.
    wait(0.6);
    int framesBesideTheCar = 0;
    for (int frame = 0; frame < 90 && player.position().z < 3; ++frame) {
        const float before = player.position().z;
        // The loop counter hides the fixture's `frame()`, so a single frame is stepped as a
        // sixtieth of a second.
        wait(1.0 / 60);
        // Distance per frame times 60 is the speed: 0.05 m makes 3 m/s and counts, 0.03 m makes
        // 1.8 and is skipped, as are frames with no car in reach.
        if (!driving.NearestVehicle || (player.position().z - before) * 60 < 2) continue;
        ++framesBesideTheCar;
        EXPECT_EQ(prompt(), "(none)") << "running past at z " << player.position().z;
        tap(Action::Interact);
        EXPECT_FALSE(driving.IsCharacterEntering()) << "Interact while running at z " << player.position().z;
    }
    // Keeps the loop from passing with every frame skipped.
    EXPECT_GT(framesBesideTheCar, 10);

    hold(Action::Run, false);
    hold(Action::Move, Vec2{0, 0});
    player.setPosition({0, 0, -1});
    wait(1);
    EXPECT_EQ(prompt(), "TO DRIVE") << "standing beside the car";
    tap(Action::Interact);
    EXPECT_TRUE(driving.IsCharacterEntering());
}

}  // namespace
}  // namespace holdout
