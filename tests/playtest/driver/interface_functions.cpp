#include <algorithm>

#include "platform/adverts/house/advert_board.h"
#include "platform/ui/interface.h"
#include "platform/ui/viewport.h"
#include "platform/ui/widget.h"
#include "playtest/driver/script.h"
#include "support/pointing.h"

namespace holdout {
namespace {

/// Whether a value of a scene is the one that a script has passed.
bool isSame(const Value& bound, const Value& passed) {
    if (bound.isNumber() && passed.isNumber()) return bound.asFloat() == passed.asFloat();
    return bound.content() == passed.content();
}

/// The first pressable button that is bound to the class, the handler and the arguments (if any) of a call.
const Button* findBoundButton(Call& call, HeadlessGame& game) {
    const ClassInfo& info = game.game().registry().named(call.text(1));
    const std::string& handler = info.handler(call.text(2)).name;
    const std::vector<Value> arguments = call.has(3) ? call.values(3) : std::vector<Value>();
    const auto matches = [&](const Binding& binding) {
        return binding.handler != nullptr && binding.handler->name == handler && binding.component &&
               info.isInstance(*binding.component) &&
               (arguments.empty() || std::ranges::equal(binding.arguments, arguments, isSame));
    };
    for (const Button* button : pressableButtons(game)) {
        if (std::ranges::any_of(button->onClick.bindings, matches)) return button;
    }
    return nullptr;
}

template <class Part>
Part& partOf(const Object& object, std::string_view kind) {
    Part* part = object.find<Part>();
    if (part == nullptr) throw std::logic_error(fmt::format("{} has no {}", object.path(), kind));
    return *part;
}

void defineWidgetFunctions(Script& script, HeadlessGame& game) {
    script.define("tap", [&](Call& call) {
        const Button* button =
            call.isText(1) ? findBoundButton(call, game) : &partOf<Button>(call.object(1), "button");
        call.give(button != nullptr && tap(game, *button));
    });
    // A finger pressed on the centre of a widget, a class or a component, and lifted again, a frame each:
    // for touch controls.
    script.define("touch", [&](Call& call) {
        const auto* widget = dynamic_cast<const Widget*>(&call.component(1));
        if (widget == nullptr) throw std::invalid_argument("touch: that is not a widget");
        const Vec2 at = widget->area().center();
        point(game, PointerEvent::Phase::Down, at, 0);
        point(game, PointerEvent::Phase::Up, at, 0);
    });
    // Fingers pressed on the centres of several buttons in one frame and lifted together in the next, as a
    // touch screen allows; false, and no frame, if a player could not press one of them.
    script.define("tap_together", [&](Call& call) {
        const std::vector<Button*> pressable = pressableButtons(game);
        std::vector<Vec2> centres;
        for (int index = 1; index <= call.argumentCount(); ++index) {
            const Button& button = partOf<Button>(call.object(index), "button");
            if (std::ranges::count(pressable, &button) == 0) return call.give(false);
            centres.push_back(button.area().center());
        }
        auto& input = game.service<Input>();
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            for (int finger = 0; finger < std::ssize(centres); ++finger) {
                input.addPointerEvent({phase, Viewport(input).toPixels(centres[finger]), finger});
            }
            game.frame();
        }
        call.give(true);
    });
    script.define("buttons", [&](Call& call) {
        const std::vector<Button*> buttons = pressableButtons(game);
        call.give(std::vector<Ref<Button>>(buttons.begin(), buttons.end()));
    });
    script.define("text", [](Call& call) { call.give(partOf<Label>(call.object(1), "label").text()); });
    // Where a player's pointer would press a button in a window of the game's size, in pixels.
    script.define("screen_point", [&](Call& call) {
        const Vec2 at = Viewport(game.service<Input>())
                            .toPixels(partOf<Button>(call.object(1), "button").area().center());
        call.give(at.x);
        call.give(at.y);
    });
    // The area of a widget on the screen in pixels: left, top, right, bottom.
    script.define("screen_area", [&](Call& call) {
        const auto* widget = call.object(1).find<Widget>();
        if (widget == nullptr) throw std::invalid_argument("screen_area: that is not a widget");
        const Viewport viewport(game.service<Input>());
        const Vec2 from = viewport.toPixels(widget->area().min);
        const Vec2 to = viewport.toPixels(widget->area().max);
        for (const float edge : {from.x, from.y, to.x, to.y}) call.give(edge);
    });
    // The window's size in pixels; with a width and a height, the window is resized to them first.
    script.define("screen_size", [&](Call& call) {
        auto& input = game.service<Input>();
        if (call.has(2)) input.setScreenSize({call.number(1), call.number(2)});
        call.give(input.screenSize().x);
        call.give(input.screenSize().y);
    });
    script.define("interactable",
                  [](Call& call) { call.give(partOf<Button>(call.object(1), "button").isInteractable()); });
    script.define("times_played",
                  [&](Call& call) { call.give(game.service<Audio>().timesPlayed(call.text(1))); });
}

bool overlaps(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
           other.min.y < one.max.y;
}

/// The buttons of the game that a shown banner or rectangle lies over, even in part.
std::vector<Ref<Button>> coveredButtons(HouseAdverts& adverts, HeadlessGame& game) {
    std::vector<Rect> covers;
    if (Scene* theatre = adverts.scene()) {
        const AdvertBoard& board = *theatre->first<AdvertBoard>();
        for (const Ref<Object>& part : {board.plainBanner, board.smartBanner, board.rectangle}) {
            if (part && part->isShown()) covers.push_back(part->get<Widget>()->area());
        }
    }
    std::vector<Ref<Button>> covered;
    for (Button* button : game.scene().system<Interface>().stack().pressableButtons()) {
        const auto isUnder = [&](const Rect& cover) { return overlaps(cover, button->area()); };
        if (std::ranges::any_of(covers, isUnder)) covered.emplace_back(button);
    }
    return covered;
}

void defineAdvertFunctions(Script& script, HeadlessGame& game) {
    script.define("covered",
                  [&](Call& call) { call.give(coveredButtons(game.service<HouseAdverts>(), game)); });
    script.define("advert", [&](Call& call) {
        constexpr auto names = std::to_array<std::string_view>({"rewarded", "interstitial", "app-open"});
        const auto kind = game.service<HouseAdverts>().fullScreen();
        call.give(kind ? Reading(names.at(static_cast<std::size_t>(*kind))) : Reading());
    });
    script.define("finish_advert",
                  [&](Call& call) { game.service<HouseAdverts>().finish(call.has(1) && call.flag(1)); });
    script.define("banner",
                  [&](Call& call) { call.give(game.service<HouseAdverts>().banner().has_value()); });
    script.define("rectangle", [&](Call& call) { call.give(game.service<HouseAdverts>().hasRectangle()); });
}

}  // namespace

void defineInterfaceFunctions(Script& script) {
    defineWidgetFunctions(script, script.game());
    defineAdvertFunctions(script, script.game());
}

}  // namespace holdout
