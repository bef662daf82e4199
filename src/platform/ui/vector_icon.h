#pragma once

#include <optional>
#include <vector>

#include "platform/core/maths.h"
#include "platform/ui/sprite.h"

namespace holdout {

template <class T>
class Description;
struct Model;

/// One flat shape of an icon, on the icon's grid with y downward. It has one of the five lists.
struct IconShape {
    std::vector<float> polygon;  ///< x, y of each corner; it must be convex.
    std::vector<float> line;     ///< x, y of each point of a stroke with round ends.
    std::vector<float> box;      ///< Left, top, width, height and, if wanted, the corner radius.
    std::vector<float> disc;     ///< x, y, radius.
    std::vector<float> arc;      ///< x, y, radius, first and last angle, clockwise from the top; a stroke.
    float thickness = 2.5F;      ///< Of a stroke.
    std::optional<Color> color;  ///< Without one it takes the widget's.

    static void describe(Description<IconShape>& description);
};

/// A picture that is crisp at any size: a view of a model, flat shapes, or both.
class VectorIcon {
public:
    Vec2 size{24};  ///< Of its grid.
    std::shared_ptr<const Model> model;
    Quat rotation = noRotation;  ///< Of the model, which is seen along z.
    std::vector<IconShape> shapes;

    static void describe(Description<VectorIcon>& description);
};

}  // namespace holdout
