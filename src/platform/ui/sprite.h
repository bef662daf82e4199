#pragma once

#include <memory>

namespace holdout {

class VectorIcon;

/// A picture for an image or a label, written in a scene as an entry of scenes/ui/icons.lua. Null is none.
/// To describe a field of this type, include "platform/ui/vector_icon.h".
using Sprite = std::shared_ptr<const VectorIcon>;

}  // namespace holdout
