#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/core/random.h"
#include "platform/input/input.h"
#include "playtest/driver/script.h"

namespace holdout {
namespace {

Reading readingOf(const Store::Stored& value) {
    return std::visit([]<class T>(const T& content) { return Codec<T>::read(content); }, value);
}

void defineTimeFunctions(Script& script, HeadlessGame& game) {
    script.define("wait", [&](Call& call) { game.wait(call.has(1) ? call.number(1) : 0); });
    // frame_rate(n): the virtual clock runs n frames a second from the next frame on, across scene loads; 60
    // until a script sets it. For what must come out the same at any frame rate.
    script.define("frame_rate", [&](Call& call) { game.setFrameRate(std::max(1.0, call.number(1))); });
    script.define("advance_clock", [&](Call& call) {
        game.service<WallClock>().advance(std::chrono::duration<double>(call.number(1)));
    });
    script.define("time_scale", [&](Call& call) { call.give(game.service<GameTime>().scale()); });
    script.define("slow_motion", [&](Call& call) { call.give(game.service<GameTime>().slowMotion()); });
    // Makes the random draws from here on those of a game started with `--seed N`, so that one script can
    // play a level on many seeds.
    script.define("reseed", [&](Call& call) {
        game.service<Random>() = Random(static_cast<std::uint64_t>(call.integer(1)));
    });
}

void defineSaveFunctions(Script& script, HeadlessGame& game) {
    script.define("stored", [&](Call& call) {
        const std::string_view text = game.store().readText(call.text(1));
        call.give(text.empty() ? Reading(std::int64_t{game.store().readInt(call.text(1))}) : Reading(text));
    });
    script.define("store", [&](Call& call) {
        if (call.isText(2)) return game.store().writeText(call.text(1), call.text(2));
        game.store().writeInt(call.text(1), call.integer(2));
    });
    script.define("save_contents", [&](Call& call) {
        Reading::Record contents;
        for (const auto& [key, value] : game.store().contents()) contents.emplace_back(key, readingOf(value));
        call.give(Reading(std::move(contents)));
    });
}

Action actionNamed(std::string_view name) {
    const auto names = namesOf(Action{});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("there is no input action '{}'", name));
    return static_cast<Action>(found - names.begin());
}

/// The player's input, as a script gives it.
void defineInputFunctions(Script& script, HeadlessGame& game) {
    script.define("hold", [&](Call& call) {
        const Vec2 value{call.number(2), call.has(3) ? call.number(3) : 0};
        game.service<Input>().hold(Device::Script, actionNamed(call.text(1)), value);
    });
    script.define("look", [&](Call& call) {
        game.service<Input>().addLookTurn({call.number(1), call.has(2) ? call.number(2) : 0});
    });
    // Moves the mouse pointer to a point of the window, in pixels, without a press.
    script.define("point", [&](Call& call) {
        game.service<Input>().addPointerEvent(
            {PointerEvent::Phase::Move, Vec2{call.number(1), call.number(2)}});
    });
    // A finger put down, moved or lifted at a point of the window, in pixels; the next frame sees it.
    script.define("finger", [&](Call& call) {
        constexpr auto phases = std::to_array<std::string_view>({"down", "move", "up"});
        const auto phase = std::ranges::find(phases, call.text(2));
        if (phase == phases.end()) throw std::invalid_argument("a finger goes \"down\", \"move\" or \"up\"");
        game.service<Input>().addPointerEvent({static_cast<PointerEvent::Phase>(phase - phases.begin()),
                                               Vec2{call.number(3), call.number(4)}, call.integer(1)});
    });
}

}  // namespace

void defineGameFunctions(Script& script) {
    HeadlessGame& game = script.game();
    defineTimeFunctions(script, game);
    defineSaveFunctions(script, game);
    defineInputFunctions(script, game);

    script.define("scene", [&](Call& call) {
        if (game.game().stage().hasScene()) call.give(game.scene().name());
    });
    script.define("load_scene", [&](Call& call) { game.game().stage().requestLoad(call.text(1)); });
    script.define("load_source", [&](Call& call) { game.load(call.text(1)); });
    script.define("restart", [&](Call& /*call*/) { game.restart(); });
    script.define("probe_url", [&](Call& call) {
        call.give(game.service<ProbeAddress>().url);
        if (call.has(1)) game.service<ProbeAddress>().url = call.text(1);
    });
    script.define("logged", [&](Call& call) { call.give(game.takeLog()); });
}

}  // namespace holdout
