#pragma once

#include "foundation/analytics/VideoRewardType.h"
#include "foundation/ui/BasePopup.h"
#include "platform/wire/Form.h"

namespace spotkick::model {
struct BaseOffer;
}

namespace spotkick::view {

/// Plays one rewarded video as soon as there is one, and then buys the offer that pays for watching it.
class WatchVideoPopup : public BasePopup {
public:
    /// `params` go to the purchase: a chest's timer needs its "slot".
    void show(VideoRewardType type, platform::Form params = {});

private:
    void updateVisual();
    void handleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void onBuyComplete(bool success, const model::BaseOffer& offer);

    Child<> loadingPanel{this, "loadingPanel"};
    Child<> thanksPanel{this, "thanksPanel"};
    VideoRewardType videoRewardType{};
    platform::Form param;
    bool isPlayed = false;
    bool isRewarded = false;
};

/// Creates and shows the popup.
void watchVideo(VideoRewardType type, platform::Form params = {});

} // namespace spotkick::view
