#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/core/maths.h"

namespace holdout {

/// There is no display to open a window on.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ScreenKind { Window, Offscreen };

/// The game's window and its OpenGL ES 3.0 context, or an unseen surface of the same kind for pictures taken
/// without a window. The context is current on this thread for the screen's whole life.
class Screen {
public:
    /// A window can be resized. Throws `DisplayError` when a window is asked for and there is no display, and
    /// `std::runtime_error` when the context cannot be made.
    Screen(ScreenKind kind, IVec2 size, std::string_view title);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// The drawable's size now; it follows window resizes.
    IVec2 pixelSize() const;
    /// Shows what was drawn. With vsync on, this is what paces the frame loop; off screen, it waits until the
    /// drawing is done.
    void present();
    /// Whether vsync could be switched on.
    bool isPacedByDisplay() const { return isPaced_; }

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    bool isWindow_;
    bool isPaced_ = false;
};

}  // namespace holdout
