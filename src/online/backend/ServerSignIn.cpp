// The ways to sign in, and the load of the game data that follows.

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/model/DBParseManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/NotifBar.h"
#include "online/backend/Clients.h"
#include "online/backend/ServerAlerts.h"
#include "platform/auth/Fingerprint.h"

namespace spotkick::net {
namespace {

platform::AuthClient::SignInHandler settling(Promise<> promise, std::string way) {
    return [=](const std::string& error) {
        if (!error.empty()) {
            log::warning("ServerConnector {} failed: {}", way, error);
            return promise.reject(error);
        }
        log::info("ServerConnector {} success: ({})", way, backEnd().auth().uid());
        promise.resolve();
    };
}

/// Goes on with the reply of a call that succeeded, and rejects the promise otherwise.
ServerConnector::OnReply orReject(Promise<> promise, std::string operation, std::function<void(const Reply&)> next) {
    return [=](bool success, const Reply& reply) {
        if (success)
            next(reply);
        else
            promise.reject(operation + " URL failed");
    };
}

} // namespace

void ServerConnector::init(std::function<void()> readyCallback) {
    log::info("ServerConnector init server: {}", Config::hostURL());
    stage().post(guard([this, readyCallback] {
        log::info("ServerConnector AuthStateChanged user: {}", auth().isSignedIn() ? auth().uid() : "none");
        readyCallback();
    }));
}

Promise<> ServerConnector::signInWithCustomToken(Text token) {
    Promise<> promise;
    auth().signInWithCustomToken(token, settling(promise, __func__));
    return promise;
}

Promise<> ServerConnector::anonymousLogin() {
    log::info("ServerConnector anonymousLogin");
    Promise<> promise;
    auth().signInAnonymously(settling(promise, __func__));
    return promise;
}

Promise<> ServerConnector::callLoginByDeviceId(Text deviceId) {
    log::info("ServerConnector callLoginByDeviceId, deviceId: {}", platform::fingerprint(deviceId));
    Promise<> promise;
    const auto signIn = [this, promise](const Reply& reply) {
        if (const std::string token = reply.text("authToken"); !token.empty())
            return signInWithCustomToken(token).forwardTo(promise);
        log::info("ServerConnector callLoginByDeviceId no user found!");
        promise.resolve();
    };
    call(__func__, {.function = "loginbydevice", .fields = {{"devid", deviceId}}, .popups = kUnseen, .isPublic = true},
         orReject(promise, __func__, signIn));
    return promise;
}

Promise<> ServerConnector::adminLogin() {
    log::info("ServerConnector adminLogin");
    return Promise<>::resolved();
}

Promise<> ServerConnector::callAdminLoginByUserId(Text customUserId, Text userdb) {
    log::info("ServerConnector callAdminLoginByUserId, customUserId: {}", customUserId);
    Promise<> promise;
    const auto signIn = [this, promise](const Reply& reply) {
        signInWithCustomToken(reply.text("authToken")).forwardTo(promise);
    };
    call(__func__, {"loginbyuserid", {{"customUserId", customUserId}, {"userdb", userdb}}, kUnseen},
         orReject(promise, __func__, signIn));
    return promise;
}

void ServerConnector::callRegisterEmail(Text email, Done callback) {
    const std::string& language = LocalizationManager::instance().currentLocal().name;
    call(__func__, {"registeremail", {{"email", email}, {"name", model::ownTeam().name}, {"langCode", language}}},
         callback);
}

void ServerConnector::callLoginByEmail(Text code, Done callback) {
    call(__func__, {"loginbyemail", {{"code", code}}}, [this, callback](bool success, const Reply& reply) {
        if (success)
            view::showNotice(Translate("SUCCESS"));
        if (const std::string token = reply.text("authToken"); success && !token.empty()) {
            signInWithCustomToken(token)
                .then([] { showFinalAlert(Translate("RESTART_GAME_TO_SIGN")); })
                .otherwise([](Text) { view::showAlert(Translate("FAILED_TO_SIGN"), view::AlertType::OKBtn, {}); });
        } else if (callback) {
            callback(success);
        }
    });
}

Promise<> ServerConnector::callLoadGameData() {
    Request request{"loadgamedata", {{"devid", device}}, kUnseen};
    if (Config::instance().testMode)
        request.fields.emplace_back("skpmai", true);

    Promise<> promise;
    const auto install = [this, promise](const Reply& reply) {
        if (reply.flag("refreshToken")) {
            _refreshToken = true;
            return callLoadGameData().forwardTo(promise);
        }
        if (reply.flag("maintenanceMode"))
            return showMaintenancePopup();
        if (!versionValidate(reply.text("forceUpdateAndroid")))
            return;
        if (model::DBParseManager::parseGameData(reply.json()))
            promise.resolve();
        else
            promise.reject("callLoadGameData the game data is incomplete");
    };
    call(__func__, std::move(request), orReject(promise, __func__, install));
    return promise;
}

} // namespace spotkick::net
