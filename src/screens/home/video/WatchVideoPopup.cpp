/*
 * Takes the player from a video reward type to the purchase that grants the reward. The popup
 * listens to the ad and shop events, then loads or plays a video. The reward event starts the
 * purchase, and the purchase result closes the popup or leads on to a match. Two flags keep the
 * video from starting twice and keep the popup open while the purchase runs.
 */
#include "screens/home/video/WatchVideoPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "online/rooms/NetClientManager.h"
#include "shell/AdManager.h"
#include "shell/ShopManager.h"

namespace spotkick::view {
namespace {

using namespace model;
using shell::AdManager;
using shell::ShopManager;

const BaseOffer* offerFor(VideoRewardType type) {
    switch (type) {
    case VideoRewardType::Energy: return ShopManager::getOfferById(offerId::kEnergyForVideo);
    case VideoRewardType::DoubleGolds: return ShopManager::getOfferById(offerId::kDoubleGolds);
    case VideoRewardType::ChestAdTimeBoost: return ShopManager::getOfferById(offerId::kChestTimeForVideo);
    case VideoRewardType::AdChest: break;
    }
    // An ad chest has no fixed offer id, so the first ad bundle among the special offers is taken;
    // with none, the caller gets null and closes the popup.
    const auto bundles = ShopManager::getOffersByType(OfferType::AdBundle, ShopManager::Source::SpecialOffers);
    return bundles.empty() ? nullptr : bundles.front();
}

/// Early enough to see the popup, which the video then covers.
constexpr float kStillLoading = 0.25f;
const Scene scene{"WatchVideo", [] { watchVideo(VideoRewardType::AdChest); }, kStillLoading};

} // namespace

SPOTKICK_COMPONENT(WatchVideoPopup);

void WatchVideoPopup::show(VideoRewardType type, platform::Form params) {
    BasePopup::show({.animate = true});
    videoRewardType = type;
    param = std::move(params);
    AdManager& adManager = AdManager::instance();
    // The handlers are connected before the first update, since that update may already request or
    // start a video.
    adManager.onAdRewardLoaded.connect(*this, &WatchVideoPopup::updateVisual);
    adManager.onAdRewardRewarded.connect(*this, &WatchVideoPopup::handleRewardBasedVideoRewarded);
    adManager.onAdRewardClosed.connect(*this, &WatchVideoPopup::HandleRewardBasedVideoClosed);
    ShopManager::instance().onBuyProduct.connect(
        *this, [this](bool success, const BaseOffer& offer, const auto&) { onBuyComplete(success, offer); });
    updateVisual();
}

void WatchVideoPopup::updateVisual() {
    AdManager& adManager = AdManager::instance();
    loadingPanel->setActive(!adManager.isAdRewardLoaded());
    if (!adManager.isAdRewardLoaded()) {
        // The loaded event calls this method again, and that call then finds a video to play.
        adManager.requestRewardBasedVideo();
    } else if (!std::exchange(isPlayed, true)) {
        AnalyticsManager::AdVideoStart(videoRewardType);
        adManager.showRewardedVideo();
    }
}

void WatchVideoPopup::handleRewardBasedVideoRewarded() {
    // Tells the close handler that the purchase now decides when the popup goes. A video closed
    // without a reward removes it there.
    isRewarded = true;
    thanksPanel->setActive(true);
    if (const BaseOffer* offer = offerFor(videoRewardType))
        ShopManager::instance().callBuyOffer(*offer, param);
    else
        remove();
    AnalyticsManager::AdvideoEnd(videoRewardType, /*completed=*/true);
}

void WatchVideoPopup::HandleRewardBasedVideoClosed() {
    if (!isRewarded)
        remove();
}

void WatchVideoPopup::onBuyComplete(bool success, const BaseOffer& offer) {
    // Energy was wanted for a match, so a successful energy purchase goes straight to a public
    // one; other results end here.
    if (!success || offer.type != OfferType::Energy)
        return remove();
    net::NetClientManager::instance().setupMatch(net::NetClientManager::MatchAccess::Public);
    // The dialog from which the player tried to play may still be open, and would cover the match.
    removeAll();
}

void watchVideo(VideoRewardType type, platform::Form params) {
    BasePopup::createPopup<WatchVideoPopup>(PopupType::WatchVideo).show(type, std::move(params));
}

} // namespace spotkick::view
