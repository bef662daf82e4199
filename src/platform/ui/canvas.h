#pragma once

#include "platform/ui/image.h"

namespace holdout {

/// The root of a tree of widgets, laid over the whole screen.
class Canvas : public Widget {
public:
    int order = 0;  ///< Higher is drawn on top.

    static void describe(Description<Canvas>& description);

private:
    void onEnable() override;
    void onDisable() override;
    const Widget* container() const override { return nullptr; }
};

/// Dims the screen under its children, on top of the rest of its canvas. While it is shown nothing beneath
/// it can be pressed and the mouse is free.
class Modal : public Image {
public:
    bool catches(bool /*isTouch*/) const override { return true; }

private:
    void onUpdate() override;
    const Widget* container() const override { return nullptr; }
};

}  // namespace holdout
