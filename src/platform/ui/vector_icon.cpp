/*
 * Lists the fields of an icon and of its shapes under the names that a description uses. A new
 * field of either type needs its own line here to be described. The header merely declares
 * `Model`, so its full definition is included here.
 */
#include "platform/ui/vector_icon.h"

#include "platform/render/model/model.h"
#include "platform/scene/description.h"

namespace holdout {

void IconShape::describe(Description<IconShape>& description) {
    description.field("polygon", &IconShape::polygon)
        .field("line", &IconShape::line)
        .field("box", &IconShape::box)
        .field("disc", &IconShape::disc)
        .field("arc", &IconShape::arc)
        .field("thickness", &IconShape::thickness)
        .field("color", &IconShape::color);
}

void VectorIcon::describe(Description<VectorIcon>& description) {
    description.field("size", &VectorIcon::size)
        .field("model", &VectorIcon::model)
        .field("rotation", &VectorIcon::rotation)
        .field("shapes", &VectorIcon::shapes);
}

}  // namespace holdout
