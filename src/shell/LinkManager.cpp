/*
 * Builds the links that invite a friend, a club member or an opponent, and acts on links that
 * reach the game. Both directions share their query keys: `friendShId`, `clubId` and `match` are
 * written by the create methods and looked for by `onDynamicLink`, which also takes a mail code.
 * An incoming link is parsed, compared with those already handled, and leads to one action at
 * most. A challenge first drops the current connection and then joins the room as guest.
 */
#include "shell/LinkManager.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/AlertPopup.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "platform/auth/Fingerprint.h"
#include "platform/links/ExternalLinks.h"
#include "shell/FriendManager.h"

namespace spotkick::shell {
namespace {

using model::DataProxy;
using namespace view;

constexpr std::string_view kLinkOrigin = "spotkick://open";
constexpr std::string_view kPackageId = "example.spotkick";
constexpr std::string_view kMailCodeKey = "emailVerifyCode";
constexpr int kLinkNumbers = 999'999;
/// For the relay connection to close before the next one opens.
constexpr float kSecondsToDisconnect = 2;

// `operation` serves only the log; the callers pass their own function name.
std::string createLink(const char* operation, std::string_view key, std::string_view value) {
    // The value is encoded so that it cannot break up the query: "a&b" becomes "a%26b". The random
    // number sets apart links with the same value, since `onDynamicLink` ignores a link that it
    // has already had.
    const std::string deepLink = fmt::format("{}?{}={}&rnd={}", kLinkOrigin, key, platform::urlEncode(value),
                                             stage().effectsRandom.range(0, kLinkNumbers));
    std::string link = platform::ExternalLinks::buildLongLink(deepLink, Config::dynamicLinkPrefix(), kPackageId);
    log::info("{} Long Dynamic link:: {}", operation, link);
    return link;
}

} // namespace

std::string LinkManager::createInviteLink() {
    return createLink(__func__, "friendShId", DataProxy::userState().infoState.shId);
}

std::string LinkManager::createInviteClubLink() {
    return createLink(__func__, "clubId", DataProxy::gameState().clubId);
}

std::string LinkManager::createChallengeLink(const std::string& roomName) {
    return createLink(__func__, "match", roomName);
}

void LinkManager::initListeners() {
    platform::ExternalLinks::instance().listen(*this, [this](const std::string& link) { onDynamicLink(link); });
}

void LinkManager::onDynamicLink(const std::string& link) {
    const auto query = getRequestParameters(link);
    const auto mailCode = query.find(std::string(kMailCodeKey));
    // A mail code signs a player in, so no log may hold it.
    const std::string shown =
        mailCode == query.end() ? link : fmt::format("{} {}", kMailCodeKey, platform::fingerprint(mailCode->second));
    log::info("GameManager onDynamicLink");
    log::info("GameManager Received dynamic link {0}", shown);
    // The link is noted before it is acted on, so one that is delivered twice acts once, whether
    // or not its call succeeds.
    if (!_linkHistory.insert(link).second)
        return log::info("GameManager Received dynamic already had this link");

    // The first key found in this order decides: a link with both `match` and `clubId` only starts
    // the challenge.
    if (query.contains("match")) {
        challengeStart(query.at("match"));
    } else if (query.contains("friendShId")) {
        net::backEnd().callInviteFriendByShortId(query.at("friendShId"), [](bool success, const auto& invited) {
            if (success)
                showAlert(Translate("FRIEND_INVITE_SENT", escapeMarkup(invited->name)));
        });
    } else if (query.contains("clubId")) {
        net::backEnd().callJoinClub(query.at("clubId"), [](bool success) {
            if (success)
                showAlert(Translate("CLUB_JOINED_REQUEST_SENT"));
        });
    } else if (mailCode != query.end()) {
        confirmEmail(mailCode->second);
    } else {
        log::warning("GameManager onDynamicLink unknown key parameter: {0}", shown);
    }
}

void LinkManager::confirmEmail(const std::string& code) {
    // Read before the call, because the login may have changed the state by the time the answer
    // comes.
    const bool rewardDue = !DataProxy::userState().infoState.emailRewarded;
    net::backEnd().callLoginByEmail(code, guard([this, rewardDue](bool success) {
                                        if (!success)
                                            return;
                                        // The popup is opened before the signal below, so that it
                                        // is there when the reward is announced.
                                        if (!BasePopup::getPopupByType(PopupType::Mail))
                                            openPopup(PopupType::Mail);
                                        if (rewardDue)
                                            onEmailRewarded.emit(DataProxy::config().emailVerifyReward);
                                    }));
}

std::map<std::string, std::string> LinkManager::getRequestParameters(std::string_view query) {
    const auto cut = [](std::string_view& text, std::string_view separators) {
        // Without a separator the piece is the whole text. The `min` below then keeps the removal
        // within bounds: for "abc" it removes 3 characters, not 4.
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        return piece;
    };
    // Text that cannot be decoded is kept as it came.
    const auto unescaped = [](std::string_view text) { return platform::urlDecode(text).value_or(std::string(text)); };

    std::map<std::string, std::string> parameters;
    while (!query.empty()) {
        if (std::string_view field = cut(query, "?&"); !field.empty()) {
            // Split before decoding, so that an encoded separator stays part of its value.
            std::string key = unescaped(cut(field, "="));
            // The first of two equal keys wins. The value ends at the next "=", so one inside a
            // value has to be encoded, as `createLink` does.
            parameters.emplace(std::move(key), unescaped(cut(field, "=")));
        }
    }
    return parameters;
}

void LinkManager::challengeStart(std::string roomName) {
    // Ends a join that is still waiting, so that of two challenges opened in quick succession only
    // the later one is entered.
    stopRoutines(*this);
    run(*this, joinChallenge(std::move(roomName)));
}

// Takes the name by value, because the routine goes on after its caller has returned and a
// reference could be left dangling.
Routine LinkManager::joinChallenge(std::string roomName) {
    net::NetClientManager::instance().clientDisconnect();
    co_await seconds(kSecondsToDisconnect);
    FriendManager::enterFriendlyRoom(roomName, FriendManager::Role::Guest);
}

} // namespace spotkick::shell
