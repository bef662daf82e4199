#pragma once

#include <optional>
#include <vector>

#include "platform/core/maths.h"
#include "platform/ui/sprite.h"

namespace holdout {

template <class T>
class Description;

/// One filled shape of an icon, on the icon's grid with y downward.
struct IconShape {
    std::vector<float> polygon;  ///< x, y of each corner; it may be concave.
    std::vector<float> line;     ///< x, y of each point of a stroke with round ends.
    std::vector<float> box;      ///< Left, top, width, height and, if wanted, the corner radius.
    std::vector<float> disc;     ///< x, y, radius.
    std::vector<float> arc;      ///< x, y, radius, first and last angle, clockwise from the top; a stroke.
    float thickness = 2.5F;      ///< Of a stroke.
    Color color{1};              ///< Multiplied by the colour of the widget.

    static void describe(Description<IconShape>& description);
};

/// A picture made of flat shapes, crisp at any size.
class VectorIcon {
public:
    Vec2 size{24};  ///< Of its grid.
    std::vector<IconShape> shapes;

    static void describe(Description<VectorIcon>& description);
};

}  // namespace holdout
