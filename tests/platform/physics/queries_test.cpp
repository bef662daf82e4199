/*
 * Asks the physics system for ray casts, sphere casts and overlaps, and compares the answers with
 * distances worked out from the scene text. Each test builds its scene, may move, grow or destroy
 * objects, and then queries again to see that the answers follow. Layers, triggers and ignored
 * objects narrow a query through QueryFilter. Overlaps return references to colliders, which
 * namesOf turns into object names for the matchers.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/physics/physics_fixture.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Queries = OnAFloor;

// Keeps the order and any duplicates, so a collider listed twice shows up as a name listed twice.
std::vector<std::string> namesOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->object().name());
    return names;
}

TEST_F(Queries, CastsMeetEveryShapeAtItsSurface) {
    struct Case {
        const char* entries;
        float surface;
    };
    // The target's centre is at z = 10 and the ray comes from z = 0, so the surface is 10 less the
    // depth in front of the centre. The first box gives 10 - 1.5 = 8.5. The second, turned by 90
    // degrees, shows its 1 m side, doubled by the scale, and gives 9. The compound's nearer part
    // is centred at 7 and gives 6.5.
    for (const auto& [entries, surface] : {
             Case{R"({ "BoxCollider", size = { 1, 1, 3 } })", 8.5F},
             Case{R"(scale = 2, rotation = { 0, 90, 0 }, { "BoxCollider", size = { 1, 1, 3 } })", 9},
             Case{R"({ "SphereCollider", radius = 2, center = { 0, 0, 1 } })", 9},
             Case{R"({ "CapsuleCollider", radius = 0.25 })", 9.75F},
             Case{R"({ "CapsuleCollider", height = 4, rotation = { 90, 0, 0 } })", 8},
             Case{R"({ "CylinderCollider", radius = 0.75 }, { "RigidBody" })", 9.25F},
             Case{R"({ "CompoundCollider", parts = { {}, { position = { 0, 0, -3 } } } })", 6.5F},
         }) {
        SCOPED_TRACE(entries);
        build(fmt::format(R"({{ name = "Target", position = {{ 0, 5, 10 }}, {} }})", entries));
        const Ray ray{{0, 5, 0}, worldForward};

        // An endless ray is a valid query and must still give an exact point.
        const auto hit = physics().raycast(ray, std::numeric_limits<float>::infinity());
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object().name(), "Target");
        EXPECT_TRUE(isNear(hit->point, {0, 5, surface}));
        EXPECT_TRUE(isNear(hit->normal, {0, 0, -1}));
        // The distance is how far the ball's centre travels, so it ends one radius before the
        // surface.
        EXPECT_NEAR(physics().sphereCast(ray, 0.5F, 20).value().distance, surface - 0.5F, 0.002F);
        EXPECT_FALSE(physics().raycast(ray, surface - 0.01F));
    }
}

TEST_F(Queries, AGrazingRayIsExactFarOutOnTheFloor) {
    build("");
    // The line falls 2 m over 40 m and crosses height 0 halfway, at x = 120. At such a flat angle,
    // a small error in height moves the point 20 times as far along the floor.
    const auto hit = physics().linecast({100, 1, 0}, {140, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(isNear(hit->point, {120, 0, 0}));
    EXPECT_TRUE(isNear(hit->normal, worldUp));
}

TEST_F(Queries, FiltersChooseWhatCounts) {
    build(R"(
        { name = "Self", position = { 0, 2, 0 }, { "SphereCollider" },
            { name = "Gun", position = { 0, 0, 1 }, { "BoxCollider" } } },
        { name = "Zone", position = { 0, 2, 3 }, { "BoxCollider", trigger = true } },
        { name = "Zombie", layer = layers.character, position = { 0, 2, 5 }, { "BoxCollider" } },
        { name = "Wall", position = { 0, 2, 7 }, { "BoxCollider" } })");
    // The ray starts inside Self's own sphere, which is not reported. value() throws when nothing
    // is hit, so a filter that excludes too much fails the test.
    const auto firstHit = [&](const QueryFilter& filter) {
        return physics().raycast({{0, 2, 0}, worldForward}, 20, filter).value().object().name();
    };
    const Object* self = &object("Self");

    EXPECT_EQ(firstHit({}), "Gun");
    // Ignoring an object also ignores its children, here the gun. The zone is passed over because
    // triggers count only when included.
    EXPECT_EQ(firstHit({.ignored = self}), "Zombie");
    EXPECT_EQ(firstHit({.triggers = Triggers::Include, .ignored = self}), "Zone");
    EXPECT_EQ(firstHit({.layers = LayerMask::of({layer::world}), .ignored = self}), "Wall");
    object("Zombie").setActive(false);
    EXPECT_EQ(firstHit({.ignored = self}), "Wall");
}

TEST_F(Queries, OverlapsGoByTheShapeAndListAColliderOnce) {
    build(R"(
        { name = "Ball", position = { 0, 5, 0 }, { "SphereCollider", radius = 1 } },
        { name = "Pair", position = { 4, 5, 0 },
            { "CompoundCollider", parts = { {}, { position = { 0, 1, 0 } } } } })");

    // The centres are 0.9 * √3, about 1.56 m, apart, just over the 1.5 m of both radii, although
    // the bounding boxes overlap.
    EXPECT_THAT(physics().overlapSphere({0.9F, 5.9F, 0.9F}, 0.5F), IsEmpty());
    EXPECT_THAT(physics().overlapBox({0.9F, 5.9F, 0.9F}, Vec3(0.2F), noRotation), IsEmpty());
    // Both parts of the pair are 1.5 m from the sphere's centre and within its reach of 1.6, yet
    // the collider may appear only once.
    EXPECT_THAT(namesOf(physics().overlapSphere({2, 5.5F, 0}, 1.6F)), UnorderedElementsAre("Ball", "Pair"));
    // These are half sizes. Turned by 90 degrees, the plank spans x from 0.9 to 3.1, which reaches
    // the ball's edge at 1 but not the pair's at 3.5.
    const Vec3 plank{0.1F, 0.1F, 1.1F};
    EXPECT_THAT(physics().overlapBox({2, 5, 0}, plank, noRotation), IsEmpty());
    EXPECT_THAT(namesOf(physics().overlapBox({2, 5, 0}, plank, fromEuler({0, 90, 0}))), ElementsAre("Ball"));
}

TEST_F(Queries, AWideSearchForAFewAmongACrowdFindsThemWhereTheyAreNow) {
    std::string crowd;
    // The members stand 2 m apart from x = -30 to 28, so the whole crowd lies within the 40 m
    // searched. Each entry ends in a comma so that more objects can follow.
    for (int i = 0; i < 30; ++i) {
        crowd += fmt::format(R"({{ name = "Member {}", layer = layers.character, position = {{ {}, 1, 0 }},
            {{ "RigidBody", kinematic = true }}, {{ "SphereCollider" }} }},)",
                             i, i * 2 - 30);
    }
    build(crowd + R"(
        { name = "Near", layer = layers.player, position = { 5, 1, 5 }, { "RigidBody" }, { "SphereCollider" } },
        { name = "Far", layer = layers.player, position = { 90, 1, 0 }, { "RigidBody" }, { "SphereCollider" } },
        { name = "Post", layer = layers.player, position = { -5, 1, 5 }, { "SphereCollider" } })");
    frame();
    const QueryFilter players{LayerMask::of({layer::player})};
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 1, 0}, 40, players)),
                UnorderedElementsAre("Near", "Post"));

    // One player comes into range and another disappears, so an answer kept from the first search
    // would be wrong in both names.
    object("Far").setPosition({20, 1, 0});
    object("Post").destroy();
    frame();
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 1, 0}, 40, players)),
                UnorderedElementsAre("Near", "Far"));
    // Confirms that the crowd really was within range while the searches for players left it out.
    EXPECT_EQ(physics().overlapSphere({0, 1, 0}, 40, {LayerMask::of({layer::character})}).size(), 30);
}

TEST_F(Queries, ABodyWithPartsOnTwoLayersIsFoundByEitherAndListedOnce) {
    // Only the cart has a body, and the rider's collider belongs to it while keeping a layer of
    // its own. The box fills heights 0.5 to 1.5 and the sphere 2 to 3, so a ray at height 1 meets
    // one and a ray at 2.5 the other.
    build(R"(
        { name = "Cart", layer = layers.vehicle, position = { 0, 1, 10 }, { "RigidBody", useGravity = false },
            { "BoxCollider", size = { 2, 1, 2 } },
            { name = "Rider", layer = layers.character, position = { 0, 1.5, 0 }, { "SphereCollider" } } },
        { name = "Wall", position = { 0, 1, 20 }, { "BoxCollider", size = { 4, 4, 1 } } })");
    frame();
    const auto within = [&](std::initializer_list<int> layers) {
        return namesOf(physics().overlapSphere({0, 1, 10}, 5, {LayerMask::of(layers)}));
    };
    const auto firstHit = [&](std::initializer_list<int> layers, float height) {
        return physics()
            .raycast({{0, height, 0}, worldForward}, 30, {LayerMask::of(layers)})
            .value()
            .object()
            .name();
    };

    EXPECT_THAT(within({layer::vehicle}), ElementsAre("Cart"));
    EXPECT_THAT(within({layer::character}), ElementsAre("Rider"));
    EXPECT_THAT(within({layer::vehicle, layer::character}), UnorderedElementsAre("Cart", "Rider"));
    EXPECT_EQ(firstHit({layer::character, layer::vehicle}, 2.5F), "Rider");
    EXPECT_EQ(firstHit({layer::world, layer::character}, 1), "Wall") << "the cart's layer is not asked for";

    // The cart now stands behind the wall. A ray that asks for the world stops at the wall, while
    // one that asks only for characters passes it and meets the rider at 30 - 0.5 = 29.5.
    object("Cart").setPosition({0, 1, 30});
    frame();
    EXPECT_EQ(firstHit({layer::world, layer::vehicle}, 1), "Wall");
    EXPECT_EQ(firstHit({layer::character}, 2.5F), "Rider") << "where it has gone";
    EXPECT_NEAR(physics()
                    .raycast({{0, 2.5F, 0}, worldForward}, 40, {LayerMask::of({layer::character})})
                    .value()
                    .distance,
                29.5F, 0.002F);
}

TEST_F(Queries, SceneryIsFoundWhereItHasBeenMovedAndGrown) {
    build(R"({ name = "Gate", position = { 0, 5, 0 }, { "BoxCollider" } })");
    frame();
    // The gate has no body, so this covers scenery moved after it was built. Scaled by 4, it
    // reaches 2 m in front of its centre at z = 10, so the ray from z = 0 travels 8 m.
    object("Gate").setPosition({20, 5, 10});
    object("Gate").setLocalScale(Vec3(4));
    frame();

    EXPECT_THAT(physics().overlapSphere({0, 5, 0}, 1), IsEmpty());
    EXPECT_NEAR(physics().raycast({{20, 5, 0}, worldForward}, 20).value().distance, 8, 0.002F);
}

TEST_F(Queries, BonesAreFoundAsTheyArePosedButOnlyWhenAskedFor) {
    build(R"(
        { name = "Zombie", layer = layers.character, position = { 0, 0, 10 },
            { "RigidBody", kinematic = true }, { "CapsuleCollider", center = { 0, 1, 0 } },
            { name = "Head", layer = layers.bone, position = { 0, 1.6, 0 },
                { "RigidBody", kinematic = true }, { "SphereCollider", radius = 0.2 } } },
        { name = "Crate", position = { 1, 3, 10 }, { "RigidBody" }, { "BoxCollider", size = { 0.2, 0.2, 0.2 } } })");
    frame();
    // No frame passes between the pose and the queries, so they must see the head where it has
    // just been put. Its near side is at 10 - 0.2 = 9.8, and the zombie's own capsule is too far
    // to the side for the ray.
    object("Head").setLocalPosition({1, 1.6F, 0});
    const Ray ray{{1, 1.6F, 0}, worldForward};
    const QueryFilter bones{LayerMask::of({layer::bone})};

    // A query without a filter leaves the bone layer out.
    EXPECT_FALSE(physics().raycast(ray, 20));
    EXPECT_NEAR(physics().raycast(ray, 20, bones).value().distance, 9.8F, 0.002F);
    EXPECT_THAT(namesOf(physics().overlapSphere({1, 2, 10}, 0.3F, bones)), ElementsAre("Head"));
    wait(2);
    // The crate falls straight through the head and comes to rest on the floor at half its own
    // height.
    EXPECT_NEAR(position("Crate").y, 0.1F, 0.02F) << "a bone holds nothing up";

    // Destroying the zombie must remove its child's collider from the queries too.
    object("Zombie").destroy();
    frame();
    EXPECT_FALSE(physics().raycast(ray, 20, bones));
}

}  // namespace
}  // namespace holdout
