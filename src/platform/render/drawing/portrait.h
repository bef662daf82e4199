#pragma once

#include "platform/core/maths.h"
#include "platform/render/drawing/picture.h"

namespace holdout {

struct Mesh;

/// A lit, smooth-edged picture of a mesh that is turned by `rotation`, seen along z and fitted into a size.
/// Its origin is its centre. It is painted without a GPU, and joints are not posed.
Picture paintPortrait(const Mesh& mesh, const Quat& rotation, int width, int height);

}  // namespace holdout
