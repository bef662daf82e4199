#pragma once

namespace holdout {

/// Pictures of letters, packed into one image.
class GlyphAtlas {};

}  // namespace holdout
