#pragma once

#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace holdout {

/// A piece of advice about the game.
struct Tip {
    Sprite picture;
    std::string title;
    std::string text;

    static void describe(Description<Tip>& description);
};

/// Puts up its next tip each time it is shown.
class TipCard : public Component {
public:
    std::vector<Tip> tips;
    Ref<Image> picture;
    Ref<Label> title;
    Ref<Label> text;

    static void describe(Description<TipCard>& description);

private:
    void onEnable() override;

    std::size_t timesShown_ = 0;
};

}  // namespace holdout
