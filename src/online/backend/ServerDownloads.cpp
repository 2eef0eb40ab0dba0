// Hosted files, and what the connector asks of the device.

#include "core/Log.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Stage.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "online/backend/Clients.h"
#include "online/canned/CannedReplies.h"
#include "platform/auth/Fingerprint.h"
#include "platform/links/ExternalLinks.h"
#include "platform/reports/Reports.h"

#include <sys/utsname.h>

namespace spotkick::net {

using platform::AssetBundle;
using platform::HttpResponse;

namespace {

constexpr int kImageTimeoutSeconds = 5;
/// In minutes of play: never, in practice.
constexpr int kNeverAskAgain = 100000;

std::string operatingSystem() {
    utsname system{};
    // uname returns 0 when it succeeds; after a failure the support mail just has an empty line
    // here.
    return uname(&system) == 0 ? fmt::format("{} {} {}", system.sysname, system.release, system.machine) : "";
}

} // namespace

Promise<AssetBundle> ServerConnector::loadAssetBundle(Text bundleName) {
    Promise<AssetBundle> promise;
    // Both the canned and the downloaded path end here, so the promise is settled in one place: a
    // bundle resolves it, and none rejects it with a reason.
    const auto settle = [promise, bundleName](std::optional<AssetBundle> bundle, std::string error) {
        if (bundle)
            return promise.resolve(std::move(*bundle));
        // A download can succeed and still not decode. There is no error text then, so one is
        // supplied.
        if (error.empty())
            error = "not a bundle";
        log::warning("loadAssetBundle failed:: {}", error);
        promise.reject("loadAssetBundle load failed: " + bundleName + ",  " + error);
    };
    if (Config::instance().useMockData) {
        settle(canned::bundle(bundleName), {});
        return promise;
    }
    // With version 1.5.0 and a bundle named "stadium" the path is
    // /AssetBundles_1.5.0/Android/stadium, so the host needs a folder of bundles for each game
    // version it serves.
    const std::string url =
        Config::hostURL() + "/AssetBundles_" + Config::instance().GameVersion + "/Android/" + bundleName;
    clients->http.send({url}, [settle](const HttpResponse& response) {
        settle(response.succeeded() ? AssetBundle::decode(response.body) : std::nullopt, response.error);
    });
    return promise;
}

std::function<void()> ServerConnector::loadImage(Text url, const Owner& caller,
                                                 std::function<void(PictureRef)> callbackSuccess,
                                                 std::function<void()> callbackFailed) {
    // Captures the caller's lifetime and not the caller, so a picture that arrives after the
    // caller has gone is noticed and dropped. The url is captured as a copy, since the reference
    // may not outlive this call.
    const auto deliver = [=, life = caller.lifetime()](PictureRef loaded) {
        if (!life.alive())
            return log::info("loadImage image destroyed");
        if (loaded)
            return callbackSuccess(std::move(loaded));
        log::warning("loadImage failed: {}", url);
        if (callbackFailed)
            callbackFailed();
    };
    // A timer of zero seconds stands in for a direct call, so the caller holds the cancelling
    // function before the picture is delivered.
    if (Config::instance().useMockData)
        return [timer = after(*this, 0, [=] { deliver(canned::pictureAt(url)); })] { timer.cancel(); };

    const auto download =
        clients->http.send({.url = url, .timeoutSeconds = kImageTimeoutSeconds}, [=](const HttpResponse& response) {
            // A null picture stands for failure, and deliver then takes the failure path.
            deliver(response.succeeded() ? pictureFromBytes(response.body) : nullptr);
        });
    // The guard binds the cancelling to this connector, so calling the returned function later
    // does not reach an HTTP client that has gone.
    return guard([this, download] { clients->http.cancel(download); });
}

void ServerConnector::requestSystemNotif() {
    // Saved before the player has answered, so the answer makes no difference to it.
    UserSettings::instance().saveNextAskForNotif(kNeverAskAgain);
    platform::PushMessaging& push = clients->push;
    // Without this, a second request would add another handler and each token would be saved
    // twice.
    push.onTokenReceived.clear();
    push.onTokenReceived.connect([this](Text token) {
        // The log gets a fingerprint, so the token itself does not appear there.
        log::info("ServerConnector received registration token: {}", platform::fingerprint(token));
        if (!token.empty())
            callSavePushToken(token, kUnseen);
    });
    // Comes after the handler is connected, so that a token which arrives at once is not missed.
    push.requestPermission();
}

void ServerConnector::openSupportMail() {
    const Config& config = Config::instance();
    const std::string& userId = model::ownTeam().userId;
    // Padded to sixteen hexadecimal digits, so 255 becomes 00000000000000ff. The same id goes into
    // the report and the mail, which lets the two be matched.
    const std::string reportId = fmt::format("{:016x}", stage().effectsRandom.next());
    platform::Reports::instance().userReports.send("Support: " + userId, {{"reportId", reportId}, {"silent", 1}});

    // The device id can sign the player in, so the mail carries only its fingerprint.
    const std::string body = fmt::format("{}\n{} : {}\n{}\n{}\n \nreportId: {}\n \n**** {} **** \n \n", userId,
                                         config.GameVersion, config.GameBuild, platform::fingerprint(device),
                                         operatingSystem(), reportId, Translate("SUPPORT_WRITE_COMMENT"));
    // Subject and body are encoded because spaces, line breaks and "&" would otherwise break up
    // the address.
    platform::ExternalLinks::instance().open("mailto:" + config.supportMail +
                                             "?subject=" + platform::urlEncode("Game Support") +
                                             "&body=" + platform::urlEncode(body));
}

} // namespace spotkick::net
