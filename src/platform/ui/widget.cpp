/*
 * Works out where a widget lies on the screen and whether it is in view. Layouts are computed on
 * demand from the container's layout and cached with the viewport's revision number. Moving any
 * widget raises that number, which makes every cached layout stale at once. Enabling or disabling
 * a widget marks the widget stack stale instead.
 */
#include "platform/ui/widget.h"

#include "platform/render/camera.h"
#include "platform/scene/description.h"
#include "platform/ui/interface.h"

namespace holdout {
namespace {

constexpr float offScreenMargin = 20;  ///< How far past the edge a world point still counts as in view.

}  // namespace

void Widget::setPlacement(const Placement& placement) {
    placement_ = placement;
    system<Interface>().viewport().invalidate();
}

void Widget::placeAtWorldPoint(const Vec3& point, const Vec2& offset) {
    Viewport& viewport = system<Interface>().viewport();
    const Camera* camera = Camera::of(scene());
    const std::optional<Vec2> pixel = camera != nullptr ? camera->toScreen(point) : std::nullopt;
    // Without a pixel the previous centre stays, and `pinInView_` alone marks the widget as out of
    // view. `offset` has y upward, the screen downward, hence the sign.
    if (pixel) pinnedCenter_ = viewport.toUnits(*pixel) + Vec2(offset.x, -offset.y);
    // The point itself is tested, without `offset`: 15 units past an edge still counts as in view,
    // 25 does not.
    pinInView_ = pixel && viewport.area().grown(offScreenMargin).contains(viewport.toUnits(*pixel));
    viewport.invalidate();
}

void Widget::onEnable() {
    system<Interface>().stack().invalidate();
}

// An override must call this, or the stack would go on listing a widget that is no longer shown.
void Widget::onDisable() {
    system<Interface>().stack().invalidate();
}

const Widget* Widget::container() const {
    return object().parent()->findInParents<Widget>();
}

const Widget::Layout& Widget::layout() const {
    Viewport& viewport = system<Interface>().viewport();
    const std::uint32_t revision = viewport.revision();
    // The viewport's first answer is at least 1, because its stored size starts at zero, so a new
    // layout with revision 0 is not mistaken for a current one.
    if (layout_.revision == revision) return layout_;

    const Widget* parent = container();
    const Layout outer = parent != nullptr ? parent->layout() : Layout{viewport.area()};
    const Rect placed = placement_.within(outer.area);
    // A pinned widget takes just its size from the placement. Being out of view passes down to
    // everything inside it.
    layout_ = {.area = pinnedCenter_ ? rectAround(*pinnedCenter_, placed.size()) : placed,
               .isInView = outer.isInView && pinInView_,
               .revision = revision};
    return layout_;
}

void Widget::describe(Description<Widget>& description) {
    // Makes an accessor from a member of `Placement`, so that a scene names `left` or `width`
    // directly on the widget.
    const auto placed = [](auto member) {
        return [member](Widget & widget) -> auto& {
            return widget.placement_.*member;
        };
    };
    description.field("left", placed(&Placement::left))
        .field("right", placed(&Placement::right))
        .field("top", placed(&Placement::top))
        .field("bottom", placed(&Placement::bottom))
        .field("width", placed(&Placement::width))
        .field("height", placed(&Placement::height))
        .field("x", placed(&Placement::x))
        .field("y", placed(&Placement::y))
        .readOnly("center", [](const Widget& widget) { return widget.area().center(); })
        .readOnly("extent", [](const Widget& widget) { return widget.area().size(); })
        .readOnly("isInView", &Widget::isInView);
}

}  // namespace holdout
