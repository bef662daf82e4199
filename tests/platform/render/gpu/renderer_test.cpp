/*
 * Draws small scenes into an offscreen OpenGL ES context and compares single pixels with colours
 * worked out by hand. picture() loads a scene, runs one frame and draws it. Tests of effects call
 * it to set the scene, then emit into the running scene and call draw() for a second picture. Most
 * expected values follow from the plain air: a white face gets 128 from ambient light, plus up to
 * 102 from the sun. At the end, two tests check the errors for a broken shader and for a missing
 * display.
 */
#include <fmt/core.h>

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/effects/effects.h"
#include "platform/render/gpu/renderer.h"
#include "platform/render/gpu/screen.h"
#include "platform/render/gpu/shader_program.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using Rgb = std::array<int, 3>;

/// Level light from the left at 0.4, grey ambient light of 0.5 from everywhere, and no fog nearby.
constexpr std::string_view plainAir = R"({ "Atmosphere", sunPitch = 0, sunYaw = 90, sunColor = "#666666",
    skyLight = "#808080", groundLight = "#808080", zenith = "#204080", horizon = "#c0d0e0",
    fogStart = 100, fogEnd = 200 })";

/// The game's scenes drawn off screen at 320 by 180 pixels.
class OffscreenPicture : public GameTest {
protected:
    static constexpr IVec2 size{320, 180};

    // GTEST_SKIP returns from here, so without a context no renderer is made and the test's body
    // does not run. The screen comes first because the renderer needs its context.
    void SetUp() override {
        try {
            screen_ = std::make_unique<Screen>(ScreenKind::Offscreen, size, "Holdout");
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 context can be made here: " << error.what();
        }
        renderer_ = std::make_unique<Renderer>();
        service<Input>().setScreenSize(Vec2{size});
    }

    /// The objects, under `atmosphere`, seen by a camera at the origin unless they bring their own.
    Picture picture(std::string_view objects, std::string_view atmosphere = plainAir,
                    std::string_view camera = R"({ name = "Eye", { "Camera" } })") {
        load(fmt::format(R"(
            local shapes = require("common.shapes")
            return {{ {{ name = "Air", {} }}, {}, {} }})",
                         atmosphere, camera, objects));
        frame();
        return draw();
    }

    // Draws the scene as it stands, without loading it or running a frame, so effects emitted
    // since picture() are included.
    Picture draw() {
        renderer_->draw(scene(), interface_, size);
        return renderer_->capture();
    }

    // Stays empty unless a test adds to it before drawing.
    DrawList interface_;

private:
    // Declared before the renderer and so destroyed after it: the context must still exist while
    // the renderer lets go of what it holds there.
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Renderer> renderer_;
};

// Rows run from the top down and red is the lowest byte; alpha is dropped. On a picture 320 wide,
// (160, 90) is pixel 90 × 320 + 160 = 28960. at() throws for an index past the last pixel.
Rgb colorAt(const Picture& picture, IVec2 at) {
    const std::uint32_t pixel = picture.pixels.at(static_cast<std::size_t>(at.y) * picture.width + at.x);
    return {int(pixel & 0xFF), int(pixel >> 8 & 0xFF), int(pixel >> 16 & 0xFF)};
}

// Each channel may be 3 off, which leaves room for rounding: 125 to 131 pass for 128.
testing::AssertionResult hasColor(const Picture& picture, IVec2 at, Rgb expected) {
    const Rgb actual = colorAt(picture, at);
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(actual[i] - expected[i]) > 3) {
            return testing::AssertionFailure()
                   << fmt::format("({}, {}) is ({}, {}, {})", at.x, at.y, actual[0], actual[1], actual[2]);
        }
    }
    return testing::AssertionSuccess();
}

constexpr IVec2 middle{160, 90};

TEST_F(OffscreenPicture, SkyRunsFromHorizonToZenith) {
    const Picture level = picture("");
    EXPECT_TRUE(hasColor(level, middle + IVec2{0, 2}, {192, 208, 224}));  // Just below the horizon.

    const Picture upward =
        picture("", plainAir, R"({ name = "Eye", rotation = { -90, 0, 0 }, { "Camera" } })");
    // Looking straight up, the middle shows the zenith colour #204080.
    EXPECT_TRUE(hasColor(upward, middle, {32, 64, 128}));
}

TEST_F(OffscreenPicture, WithoutACameraOnlyTheInterfaceShows) {
    load(R"(return { { name = "Air", { "Atmosphere" } } })");
    frame();
    interface_.rectangle({{20, 10}, {60, 40}}, Color{1, 0, 0, 1});
    const Picture shown = draw();

    EXPECT_TRUE(hasColor(shown, {40, 25}, {255, 0, 0}));
    // Neither the rectangle nor the sky: without a camera this plain background remains, even with
    // an Atmosphere in the scene.
    EXPECT_TRUE(hasColor(shown, {40, 100}, {14, 18, 32}));
}

TEST_F(OffscreenPicture, BoxIsBrighterOnItsSunSide) {
    const Picture box = picture(R"({ name = "Box", position = { 0, 0, 5 }, rotation = { 0, 45, 0 },
            { "MeshRenderer", model = shapes.box({ 0, 0, 0 }, { 2, 2, 2 }, "#ffffff") } })");

    // The left face is turned 45 degrees to the light: 0.5 + 0.4 × 0.707 = 0.78, or 200. The right
    // one is turned away and keeps the ambient 128.
    EXPECT_TRUE(hasColor(box, middle - IVec2{30, 0}, {200, 200, 200}));
    EXPECT_TRUE(hasColor(box, middle + IVec2{30, 0}, {128, 128, 128}));
}

TEST_F(OffscreenPicture, CameraCentreMovesWhereItsForwardFalls) {
    const Picture shifted = picture(R"({ name = "Box", { "MeshRenderer", material = { isUnlit = true },
            model = shapes.box({ 0, 0, 10 }, { 1, 1, 1 }, "#ff0000") } })",
                                    plainAir, R"({ name = "Eye", { "Camera", center = { 0.25, 0.75 } } })");

    // The centre is a share of the screen: 0.25 × 320 = 80 and 0.75 × 180 = 135. The horizon moves
    // along to row 135.
    EXPECT_TRUE(hasColor(shifted, {80, 135}, {255, 0, 0}));
    EXPECT_TRUE(hasColor(shifted, {160, 138}, {192, 208, 224}));  // Just below the horizon, off the box.
}

TEST_F(OffscreenPicture, PillarShadowsTheGroundAwayFromTheSun) {
    // Seen from 10 m above, one metre on the ground is 15.6 pixels; the sun shines 45 degrees down toward +x.
    const Picture ground = picture(R"(
        { name = "Ground", { "MeshRenderer", model = shapes.box({ 0, -0.5, 0 }, { 40, 1, 40 }, "#ffffff") } },
        { name = "Pillar", { "MeshRenderer", model = shapes.box({ -2, 2, 0 }, { 1, 4, 1 }, "#ffffff") } })",
                                   R"({ "Atmosphere", sunPitch = 45, sunYaw = 90, sunColor = "#666666",
                                        skyLight = "#808080", groundLight = "#808080", fogStart = 100 })",
                                   R"({ name = "Eye", position = { 0, 10, 0 }, rotation = { 90, 0, 0 },
                                        { "Camera" } })");

    // The pillar's right side is at x = -1.5 and it is 4 m high, so at 45 degrees its shadow
    // reaches x = 2.5. The point 1 m right of the middle is at 160 + 15.6, about column 176.
    EXPECT_TRUE(hasColor(ground, {176, 90}, {128, 128, 128}));  // (1, 0, 0), in the shadow.
    EXPECT_TRUE(hasColor(ground, {176, 43}, {200, 200, 200}));  // (1, 0, 3), beside it.
}

TEST_F(OffscreenPicture, MaterialsAndGlowChangeTheLight) {
    struct Case {
        // Goes in front of `model =` within the renderer's table, so text that is not empty ends
        // in a comma.
        std::string_view renderer;
        // The last argument of shapes.box; "nil" stands for no options.
        std::string_view options;
        Rgb expected;
    };
    // The front face gets no sun, only the ambient 0.5.
    for (const Case& each : std::to_array<Case>({
             {"", "nil", {128, 128, 128}},
             {R"(material = { tint = "#ff0000" },)", "nil", {128, 0, 0}},
             {"material = { isUnlit = true },", "nil", {255, 255, 255}},
             {R"(material = { emits = true, emission = "#404040" },)", "nil", {192, 192, 192}},
             {"", "{ glow = true }", {255, 255, 255}},
         })) {
        const Picture box = picture(fmt::format(R"({{ name = "Box", {{ "MeshRenderer", {}
            model = shapes.box({{ 0, 0, 5 }}, {{ 2, 2, 2 }}, "#ffffff", {}) }} }})",
                                                each.renderer, each.options));
        // Tint multiplies the light, which leaves red at 128. Emission is added to it: 128 + 64 =
        // 192. Unlit and glowing faces show their full colour.
        EXPECT_TRUE(hasColor(box, middle, each.expected)) << each.renderer << each.options;
    }
}

TEST_F(OffscreenPicture, MaskHidesWhatALaterQueueDrawsBehindIt) {
    const Picture masked = picture(R"(
        { name = "Mask", { "MeshRenderer", material = { isMask = true, renderQueue = 1900 },
            model = shapes.box({ 0, 0, 5 }, { 1, 1, 1 }, "#ffffff") } },
        { name = "Behind", { "MeshRenderer", material = { renderQueue = 2500 },
            model = shapes.box({ 0, 0, 8 }, { 4, 4, 1 }, "#ff0000") } })");

    // The mask leaves the sky's colour in place yet keeps the red box from being drawn over it.
    // That depends on queue 1900 coming before 2500.
    EXPECT_TRUE(hasColor(masked, middle, {192, 208, 224}));
    // The mask reaches about 17 pixels from the middle and the box about 41, so at 40 the box is
    // seen past the mask, red in ambient light.
    EXPECT_TRUE(hasColor(masked, middle + IVec2{40, 0}, {128, 0, 0}));
}

TEST_F(OffscreenPicture, FogThickensWithDistance) {
    // A black face 15 m away is halfway through fog that runs from 10 to 20 m.
    const Picture fogged = picture(R"({ name = "Box", { "MeshRenderer", material = { isUnlit = true },
            model = shapes.box({ 0, 0, 15.5 }, { 4, 4, 1 }, "#000000") } })",
                                   R"({ "Atmosphere", horizon = "#ffffff", fogStart = 10, fogEnd = 20 })");

    // Fog blends toward the horizon colour, white here: halfway from 0 to 255 is 128.
    EXPECT_TRUE(hasColor(fogged, middle, {128, 128, 128}));
}

TEST_F(OffscreenPicture, SeeThroughFacesBlendOverWhatIsBehind) {
    const Picture seen = picture(R"(
        { name = "Wall", { "MeshRenderer", material = { isUnlit = true },
            model = shapes.box({ 0, 0, 8 }, { 6, 6, 1 }, "#000000") } },
        { name = "Pane", { "MeshRenderer", material = { isUnlit = true },
            model = shapes.box({ 0, 0, 5 }, { 1, 1, 0.1 }, "#ffffff80") } })");

    EXPECT_TRUE(hasColor(seen, middle, {128, 128, 128}));
    // The pane ends about 16 pixels from the middle and the wall about 62, so this is bare wall.
    EXPECT_TRUE(hasColor(seen, middle + IVec2{60, 0}, {0, 0, 0}));
}

TEST_F(OffscreenPicture, LetteringShowsFromTheFrontOnly) {
    constexpr std::string_view sign = R"({ name = "Sign", { "MeshRenderer",
        model = shapes.text("I", { 0, 0, 5 }, 1, "#ff0000", { glow = true }) } })";

    EXPECT_TRUE(hasColor(picture(sign), middle, {255, 0, 0}));
    // The eye is 5 m from the sign again, now on its far side, so distance cannot be what hides
    // the lettering.
    const Picture behind =
        picture(sign, plainAir,
                R"({ name = "Eye", position = { 0, 0, 10 }, rotation = { 0, 180, 0 }, { "Camera" } })");
    EXPECT_TRUE(hasColor(behind, middle + IVec2{0, 2}, {192, 208, 224}));
}

/// An unlit wall 10 m ahead, behind whatever effects a test plays.
std::string wallOf(std::string_view color) {
    return fmt::format(R"({{ name = "Wall", {{ "MeshRenderer", material = {{ isUnlit = true }},
        model = shapes.box({{ 0, 0, 10 }}, {{ 12, 8, 1 }}, "{}") }} }})",
                       color);
}

/// One particle 1 m across that stays where it is born for a second.
std::shared_ptr<ParticleEffect> stillParticle(ParticleLook look, const Color& color, bool glows) {
    // Equal bounds for life and speed leave nothing to chance, so the particle is where the test
    // expects it.
    return std::make_shared<ParticleEffect>(ParticleEffect{
        {.look = look, .count = 1, .life{1, 1}, .speed{0, 0}, .size = 1, .color = color, .glows = glows}});
}

TEST_F(OffscreenPicture, GlowingBurstLightsUpWhereItIsUnlessAWallHidesIt) {
    picture(wallOf("#000000"));
    const auto flash = stillParticle(ParticleLook::Star, Color{1, 0.5F, 0, 1}, true);
    // Emitted after picture() has loaded the scene, since the effects belong to that scene.
    scene().system<Effects>().emit(flash, {0, 0, 5});
    scene().system<Effects>().emit(flash, {3, 0, 12});  // 39 pixels right of the middle, behind the wall.
    const Picture lit = draw();

    EXPECT_TRUE(hasColor(lit, middle, {255, 128, 0}));
    EXPECT_TRUE(hasColor(lit, middle + IVec2{39, 0}, {0, 0, 0}));
    // The mirrored place is checked too, so a flash drawn on the wrong side would show.
    EXPECT_TRUE(hasColor(lit, middle - IVec2{39, 0}, {0, 0, 0}));
}

TEST_F(OffscreenPicture, SeeThroughParticleCoversPartOfWhatIsBehind) {
    picture(wallOf("#ffffff"));
    scene().system<Effects>().emit(stillParticle(ParticleLook::Chip, Color{0, 0, 0, 0.5F}, false), {0, 0, 5});

    // Without glow the particle covers instead of adding light: half of the white wall remains,
    // about 128.
    EXPECT_TRUE(hasColor(draw(), middle, {128, 128, 128}));
}

TEST_F(OffscreenPicture, EffectsFadeIntoTheFogLikeTheScene) {
    // A blue fog that is complete at 10 m, and white light on the particles from every side.
    picture("", R"({ "Atmosphere", horizon = "#0000ff", fogStart = 0, fogEnd = 10, sunColor = "#000000",
        skyLight = "#ffffff", groundLight = "#ffffff" })");
    // Each is drawn on its near side, 4.6 m from the eye, where the fog is 0.46 thick.
    scene().system<Effects>().emit(stillParticle(ParticleLook::Star, Color{1, 0, 0, 1}, true), {-1, 0, 5});
    scene().system<Effects>().emit(stillParticle(ParticleLook::Chip, Color{0, 1, 0, 1}, false), {1, 0, 5});
    const Picture fogged = draw();

    // Glow is dimmed by the fog and added to what is behind: 255 × 0.54 = 137 red on top of the
    // full blue. The particle is 1 m to the side at 5 m, which is 31 pixels.
    EXPECT_TRUE(hasColor(fogged, middle - IVec2{31, 0}, {137, 0, 255}));  // Less light, over the fog.
    // A covering particle is mixed with the fog's colour instead: 0.54 of green is 137, and 0.46
    // of blue is about 118.
    EXPECT_TRUE(hasColor(fogged, middle + IVec2{31, 0}, {0, 137, 118}));  // Part of the way to the fog.
}

TEST_F(OffscreenPicture, TracerShowsBetweenItsEndsBrightestAtItsHead) {
    picture(wallOf("#000000"));
    scene().system<Effects>().streak({-2, 0, 5}, {2, 0, 5}, 0.3F, Color{1, 0, 0, 1}, 1);
    const Picture shot = draw();

    // Its ends are 62 pixels either side of the middle, and it is 9 pixels wide.
    const int nearTail = colorAt(shot, middle - IVec2{47, 0})[0];
    // 47 pixels either way are 1.5 m along the streak, so the three samples lie on it at about
    // 1/8, 1/2 and 7/8 of its length.
    const int halfway = colorAt(shot, middle)[0];
    const int nearHead = colorAt(shot, middle + IVec2{47, 0})[0];
    EXPECT_LT(nearTail, halfway);
    EXPECT_GT(halfway, 30);
    EXPECT_GT(nearHead, 150);
    // Eight pixels below the line is past its half width of 4.5, and 72 pixels along is past its
    // ends at 62.
    EXPECT_TRUE(hasColor(shot, middle + IVec2{47, 8}, {0, 0, 0}));
    EXPECT_TRUE(hasColor(shot, middle + IVec2{72, 0}, {0, 0, 0}));
    EXPECT_TRUE(hasColor(shot, middle - IVec2{72, 0}, {0, 0, 0}));
}

TEST_F(OffscreenPicture, ABrokenShaderNamesItselfAndTheFault) {
    // Just the vertex shader is at fault: it uses a name that is not declared. The fragment shader
    // is valid, so the error has to point to the right stage. The fixture is needed for its
    // context, without which no shader can be compiled.
    const ShaderSource broken{"broken",
                              {"#version 300 es\nvoid main() { gl_Position = nothing; }\n"},
                              {"#version 300 es\nvoid main() {}\n"}};
    try {
        ShaderProgram program(broken);
        ADD_FAILURE() << "a broken shader compiled";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("the vertex shader of \"broken\" does not compile"));
        // The undeclared name can come only from the compiler's own message, so this checks that
        // the message is passed on.
        EXPECT_THAT(error.what(), testing::HasSubstr("nothing"));
    }
}

/// Sets an environment variable aside for as long as it lives.
class Unset {
public:
    // The value is copied into a string because the pointer from getenv may not outlast a change
    // to the environment. The name is kept as a bare pointer and has to outlive the object, as a
    // literal does.
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~Unset() {
        // A variable that was not set before stays unset. The 1 lets setenv replace a value given
        // in the meantime.
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }
    // A copy would restore the variable a second time, perhaps while the other object still needs
    // it unset.
    Unset(const Unset&) = delete;
    Unset& operator=(const Unset&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(ScreenWithoutDisplay, RefusesToOpenAWindowThatNobodyWouldSee) {
    // Both are named objects so that they last until the test ends; a temporary would restore its
    // variable at once.
    const Unset x11("DISPLAY");
    const Unset wayland("WAYLAND_DISPLAY");
    try {
        Screen screen(ScreenKind::Window, {320, 180}, "Holdout");
        ADD_FAILURE() << "a window was opened without a display";
    } catch (const DisplayError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("DISPLAY"));
    }
}

}  // namespace
}  // namespace holdout
