#pragma once

#include "core/Service.h"
#include "platform/adverts/Advert.h"

namespace spotkick::shell {

/// The interstitial around matches and the rewarded video: who sees them, and keeping them loaded.
class AdManager : public Service<AdManager> {
public:
    enum class IfNotReady { Keep, Destroy };

    Signal<> onAdRewardLoaded;
    Signal<> onAdRewardRewarded;
    Signal<> onAdRewardClosed;

    void init();

    /// Does nothing for a new player, a good customer, or a build without adverts.
    void requestInterstitial();
    void showInterstitial(IfNotReady otherwise);
    bool isInterstitialLoaded() const { return interstitial.isLoaded(); }
    void destroyInterstitial() { interstitial.discard(); }

    void requestRewardBasedVideo();
    bool isAdRewardLoaded() const { return rewardBasedVideo.isLoaded(); }
    void showRewardedVideo();

private:
    platform::Advert interstitial{platform::Advert::Kind::Interstitial};
    platform::Advert rewardBasedVideo{platform::Advert::Kind::Rewarded};
};

} // namespace spotkick::shell
