/*
 * Checks which pieces of a scene are drawn, and in what order, without drawing them. A scene is
 * loaded and run for one frame, and its renderers are placed into `meshes`. The tests then ask for
 * the chunks seen by the camera or for the shadow casters seen by a sun view. The resulting draws
 * are turned back into object names, so an expectation reads as a list of names; index counts tell
 * how much of a model was kept.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/gpu/draw_order.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model/model.h"
#include "platform/render/scenery.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using testing::ElementsAre;

/// Renderers in front of a camera at the origin that looks along z, seen on a 1280 by 720 screen.
class DrawOrder : public GameTest {
protected:
    // `crate` puts the distance into the model itself, so the object stays at the origin unless it
    // is given a position. Without a colour the crate is opaque white.
    void build(std::string_view objects) {
        load(fmt::format(R"(
            local shapes = require("common.shapes")
            local function crate(z, color) return shapes.box({{ 0, 0, z }}, {{ 1, 1, 1 }}, color or "#ffffff") end
            return {{ {{ name = "Eye", {{ "Camera" }} }}, {} }})",
                         objects));
        frame();
        // Both queries read `meshes`, so this has to come after the frame and before either of
        // them.
        meshes.place(scene().system<Scenery>());
    }

    View view() const { return cameraView(*Camera::of(scene()), {1280, 720}, 190); }

    /// The names of the renderers' objects, in the order of the draws.
    std::vector<std::string> namesOf(const std::vector<ChunkDraw>& draws) const {
        // A draw leads to a mesh and not to an object, so names are found by comparing mesh
        // addresses. Two renderers sharing a mesh would both be named for each of its draws; an
        // object drawn in two chunks is named twice.
        std::vector<std::string> names;
        for (const ChunkDraw& draw : draws) {
            for (const Ref<MeshRenderer>& renderer : scene().root().getAllBelow<MeshRenderer>()) {
                if (&renderer->model->mesh() == draw.placed->mesh) names.push_back(renderer->object().name());
            }
        }
        return names;
    }

    PlacedMeshes meshes;
};

TEST_F(DrawOrder, SolidNearToFarThenSeeThroughFarToNearEachInItsQueue) {
    // The queue outranks distance: Early goes first from z = 30, and Late follows the other solids
    // although it is nearest at z = 3. The see-through ones come last, at 21, 8 and 6. Faded is
    // among them because of its tint's alpha, though its model is opaque.
    build(R"(
        { name = "FarSolid", { "MeshRenderer", model = crate(20) } },
        { name = "NearSolid", { "MeshRenderer", model = crate(5) } },
        { name = "NearGlass", { "MeshRenderer", model = crate(6, "#ffffff80") } },
        { name = "FarGlass", { "MeshRenderer", model = crate(21, "#ffffff80") } },
        { name = "Faded", { "MeshRenderer", model = crate(8), material = { tint = "#ffffff80" } } },
        { name = "Early", { "MeshRenderer", model = crate(30), material = { renderQueue = 1000 } } },
        { name = "Late", { "MeshRenderer", model = crate(3), material = { renderQueue = 2500 } } })");

    EXPECT_THAT(namesOf(chunksSeen(meshes, view(), 1.5F)),
                ElementsAre("Early", "NearSolid", "FarSolid", "Late", "FarGlass", "Faded", "NearGlass"));
}

TEST_F(DrawOrder, AFadingRendererComesAfterTheGlassNearToFarAndKeepsItsShadow) {
    // A player of two renderers fading at the camera, another gone from view, and glass that shares nothing.
    build(R"(
        { name = "Glass", { "MeshRenderer", model = crate(4, "#ffffff80") } },
        { name = "Head", { "MeshRenderer", model = crate(2), opacity = 0.5 } },
        { name = "Body", { "MeshRenderer", model = crate(3), opacity = 0.5 } },
        { name = "Gone", { "MeshRenderer", model = crate(6), opacity = 0 } },
        { name = "Wall", { "MeshRenderer", model = crate(10) } })");

    const std::vector<ChunkDraw> seen = chunksSeen(meshes, view(), 1.5F);
    EXPECT_THAT(namesOf(seen), ElementsAre("Wall", "Glass", "Head", "Body"));
    // Index 2 is Head and index 1 is Glass. Opacity on the renderer marks a draw as faded, while
    // alpha in the model's colour does not.
    EXPECT_TRUE(seen[2].isTranslucent && seen[2].isFaded);
    EXPECT_FALSE(seen[1].isFaded);

    const View sun = parallelView({0, 0, 0}, lookRotation({0, -1, 0.2F}), {60, 60, 100}, 2048);
    // Opacity does not take a shadow away, so even Gone at 0 still casts one. Glass, see-through
    // by its colour, casts none.
    EXPECT_THAT(namesOf(shadowCasters(meshes, sun, 2)),
                testing::UnorderedElementsAre("Head", "Body", "Gone", "Wall"));
}

TEST_F(DrawOrder, WhatLiesOutsideTheViewIsNotDrawn) {
    // FarLeft ends up at (-40, 0, 10), some 76 degrees off the line of sight.
    build(R"(
        { name = "Ahead", { "MeshRenderer", model = crate(10) } },
        { name = "Behind", { "MeshRenderer", model = crate(-10) } },
        { name = "FarLeft", position = { -40, 0, 0 }, { "MeshRenderer", model = crate(10) } },
        { name = "BeyondTheFog", { "MeshRenderer", model = crate(200) } })");

    EXPECT_THAT(namesOf(chunksSeen(meshes, view(), 1.5F)), ElementsAre("Ahead"));
}

TEST_F(DrawOrder, FarAwayTheSmallShapesAreLeftOut) {
    // 36 indices a box. Two centimetres cover 2.5 pixels at 5 m, and 0.1 pixels at 120 m.
    build(R"(
        { name = "Near", position = { 0, 0, 5 }, { "MeshRenderer", model = {
            shapes.box({ 0, 0, 0 }, { 1, 1, 1 }, "#ffffff"), shapes.box({ 0, 1, 0 }, { 0.02, 0.02, 0.02 }, "#ff0000") } } },
        { name = "Far", position = { 0, 0, 120 }, { "MeshRenderer", model = {
            shapes.box({ 0, 0, 0 }, { 1, 1, 1 }, "#ffffff"), shapes.box({ 0, 1, 0 }, { 0.02, 0.02, 0.02 }, "#ff0000") } } })");

    const std::vector<ChunkDraw> draws = chunksSeen(meshes, view(), 1.5F);
    ASSERT_EQ(draws.size(), 2);
    // Both boxes of the near object are in one draw: 2 × 36 = 72. The limit of 1.5 pixels lies
    // between the small box's 2.5 here and its 0.1 far away, where the metre box still covers
    // about 5.
    EXPECT_EQ(draws[0].indexCount, 72);
    EXPECT_EQ(draws[1].indexCount, 36);
}

TEST_F(DrawOrder, ShadowsComeFromSolidsThatCastThem) {
    // Glass, Ghost and Mask stand in the same place as Crate, so what rules them out is
    // see-through colour, castsShadow and isMask, not position.
    build(R"(
        { name = "Crate", { "MeshRenderer", model = crate(5) } },
        { name = "Glass", { "MeshRenderer", model = crate(5, "#ffffff80") } },
        { name = "Ghost", { "MeshRenderer", model = crate(5), castsShadow = false } },
        { name = "Mask", { "MeshRenderer", model = crate(5), material = { isMask = true } } },
        { name = "Yard", { "MeshRenderer", model = {
            shapes.box({ 0, -0.1, 0 }, { 100, 0.2, 100 }, "#ffffff"), shapes.box({ 30, 1, 30 }, { 2, 2, 2 }, "#ffffff") } } })");
    const View sun = parallelView({0, 0, 0}, lookRotation({0, -1, 0.2F}), {60, 60, 100}, 2048);

    // Of the yard, only the box: the floor's chunk casts nothing.
    const std::vector<ChunkDraw> casters = shadowCasters(meshes, sun, 2);
    EXPECT_THAT(namesOf(casters), ElementsAre("Crate", "Yard"));
    // The last caster is Yard. 36 indices are one box, where floor and box together would be 72.
    EXPECT_EQ(casters.back().indexCount, 36);
}

}  // namespace
}  // namespace holdout
