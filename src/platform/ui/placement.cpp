/*
 * Resolves a placement against its parent one axis at a time, then applies the shift, without
 * clamping to the parent.
 */
#include "platform/ui/placement.h"

namespace holdout {
namespace {

struct Span {
    float from;
    float to;
};

using Length = std::optional<float>;

Span place(const Span& parent, Length before, Length size, Length after) {
    const Span room{parent.from + before.value_or(0), parent.to - after.value_or(0)};
    if (!size) return room;
    if (before && !after) return {room.from, room.from + *size};
    if (after && !before) return {room.to - *size, room.to};
    // Centred between the margins: in a parent from 0 to 1000, a size of 200 with margins 100 and
    // 0 lies from 450 to 650.
    const float from = (room.from + room.to - *size) / 2;
    return {from, from + *size};
}

}  // namespace

Rect Placement::within(const Rect& parent) const {
    const Span across = place({parent.min.x, parent.max.x}, left, width, right);
    const Span down = place({parent.min.y, parent.max.y}, top, height, bottom);
    return shifted({{across.from, down.from}, {across.to, down.to}}, {x, y});
}

}  // namespace holdout
