/*
 * Loads and shows an interstitial and a rewarded video, and passes the video's callbacks on as the
 * manager's own signals. `init` connects the callbacks; after that, each reward or close requests
 * another video, so one first request keeps the cycle going. Interstitials have no such cycle:
 * they are loaded on request, if the configuration, the matches played and the customer segment
 * allow it. A click on either advert is reported and opens the market page.
 */
#include "shell/AdManager.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "platform/links/ExternalLinks.h"

namespace spotkick::shell {
namespace {

using model::DataProxy;
using platform::Advert;

platform::AdRequest requestFor(std::string unit) {
    return {.unit = std::move(unit),
            .keywords = {"game", "soccer", "football", "sport", "online"},
            .backgroundColor = "9B30FF",
            .testDevice = Config::instance().currServer == ServerEnum::prod ? "" : "desktop"};
}

/// Logs each of an advert's callbacks, and reports a click on it under `placement`.
void watch(Advert& advert, const std::string& handlerPrefix, const std::string& placement) {
    // The pairs refer to the advert's own signals, while each handler owns its text, so the table
    // may go when the call ends. With the prefix "HandleInterstitial", a load is logged as
    // "HandleInterstitialLoaded".
    const std::pair<Signal<>&, const char*> callbacks[] = {
        {advert.onLoaded, "Loaded"},   {advert.onOpening, "Opened"},
        {advert.onStarted, "Started"}, {advert.onRewarded, "Rewarded"},
        {advert.onClosed, "Closed"},   {advert.onLeavingApplication, "LeftApplication"}};
    for (const auto& [signal, name] : callbacks)
        signal.connect([handler = handlerPrefix + name] { log::info("AdManager {} event received", handler); });
    // Leaving the application is what counts as a click.
    advert.onLeavingApplication.connect([placement] {
        AnalyticsManager::AdClick(placement);
        platform::ExternalLinks::instance().open(Config::instance().androidMarketURL);
    });
}

// Shows the video as soon as it has loaded. The connection is made before the request, so that a
// quick load is not missed, and it stays, so the video requested after a close is shown as well.
const Scene scene{"Advert", [] {
                      AdManager::instance().onAdRewardLoaded.connect([] { AdManager::instance().showRewardedVideo(); });
                      AdManager::instance().requestRewardBasedVideo();
                  }};

} // namespace

// Meant to run once, before the first request: a second run would connect every handler again and
// double the logs, reports and requests.
void AdManager::init() {
    log::info("AdManager MobileAds Initialized");
    watch(interstitial, "HandleInterstitial", "inter");
    watch(rewardBasedVideo, "HandleRewardBasedVideo", "rewarded");
    rewardBasedVideo.onLoaded.connect([this] { onAdRewardLoaded.emit(); });
    // Listeners hear of the reward before the next load begins.
    rewardBasedVideo.onRewarded.connect([this] {
        onAdRewardRewarded.emit();
        requestRewardBasedVideo();
    });
    rewardBasedVideo.onClosed.connect([this] {
        onAdRewardClosed.emit();
        requestRewardBasedVideo();
    });
}

void AdManager::requestInterstitial() {
    if (!Config::instance().adsEnabled)
        return;
    // With a limit of 3, a team with 2 matches is turned away and one with 3 goes on.
    if (model::ownTeam().stats.matchCount < DataProxy::config().matchCountForAd)
        return log::info("AdManager requestInterstitial, after few matches Ads will be shown");
    // Relies on the order of the enumeration: segments above `Minnow` get no interstitial.
    if (DataProxy::userState().shopState.customerSegment > model::CustomerSegment::Minnow)
        return log::info("AdManager requestInterstitial, this user segment no need to watch Ads");
    log::info("AdManager requestInterstitial");
    // The old advert is discarded first, so that it cannot be shown in place of the one being
    // loaded.
    destroyInterstitial();
    interstitial.load(requestFor("interstitial"));
}

// With `Keep`, an advert that is still loading stays for a later call. With `Destroy` it is
// discarded, and showing one takes a new request.
void AdManager::showInterstitial(IfNotReady otherwise) {
    log::info("AdManager showInterstitial ad is {}", isInterstitialLoaded() ? "ready to show" : "not ready yet");
    if (isInterstitialLoaded())
        interstitial.show();
    else if (otherwise == IfNotReady::Destroy)
        destroyInterstitial();
}

void AdManager::requestRewardBasedVideo() {
    rewardBasedVideo.load(requestFor("rewarded"));
}

void AdManager::showRewardedVideo() {
    // Readiness is only logged here. A caller that needs to know asks `isAdRewardLoaded` first.
    log::info("AdManager showRewardedVideo ad is {}", isAdRewardLoaded() ? "ready to show" : "not ready yet");
    rewardBasedVideo.show();
}

} // namespace spotkick::shell
