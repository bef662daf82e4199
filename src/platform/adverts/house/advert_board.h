#pragma once

#include "platform/scene/event.h"
#include "platform/ui/image.h"

namespace holdout {

/// Names the parts of the scene that the house adverts are drawn in.
class AdvertBoard : public Component {
public:
    Ref<Object> plainBanner;
    Ref<Object> smartBanner;
    Ref<Object> rectangle;
    Ref<Object> interstitial;
    Ref<Object> appOpen;
    Ref<Object> video;
    Ref<Image> videoProgress;  ///< The video has been watched once this is full.

    void close() { closeWanted_ = true; }
    /// Whether the player has pressed a close button since the last call.
    bool takeCloseRequest() { return std::exchange(closeWanted_, false); }

    static void describe(Description<AdvertBoard>& description);

private:
    bool closeWanted_ = false;
};

}  // namespace holdout
