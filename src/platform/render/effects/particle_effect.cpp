/*
 * Gives the fields of a spray the names by which a description reaches them; the two end values
 * are optionals and start out empty, so a spray can go without either of them.
 */
#include "platform/render/effects/particle_effect.h"

#include "platform/scene/description.h"

namespace holdout {

void Spray::describe(Description<Spray>& description) {
    description.field("look", &Spray::look)
        .field("count", &Spray::count)
        .field("life", &Spray::life)
        .field("speed", &Spray::speed)
        .field("spread", &Spray::spread)
        .field("radius", &Spray::radius)
        .field("gravity", &Spray::gravity)
        .field("drag", &Spray::drag)
        .field("size", &Spray::size)
        .field("endSize", &Spray::endSize)
        .field("color", &Spray::color)
        .field("endColor", &Spray::endColor)
        .field("glows", &Spray::glows);
}

}  // namespace holdout
