/*
 * Fills one card in three ways: from local state for the player's own team, from a back end reply
 * for another player, and from a board row for a bot. Each way first opens the popup with its
 * contents hidden, then sets teamInfo, clubInfo and isUserProfile as needed, and ends in
 * updateVisual, which reveals the card. While the card is open, saved state redraws it: the whole
 * of it for the own card, the friendship part for another player's.
 */
#include "screens/social/profile/UserProfilePopup.h"

#include "engine/scene/Scene.h"
#include "engine/window/Device.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "online/canned/CannedPeople.h"
#include "screens/social/profile/OpenProfile.h"
#include "shell/FriendManager.h"

#include <cmath>

namespace spotkick::view {

using namespace model;

namespace {

constexpr PopupOptions kOverEverything{.animate = true, .hideOtherPopupus = true};
constexpr const char* kAnalyticsPlace = "user_profile";
constexpr float kBotGoalsPerWin = 2.3f;
constexpr float kBotGoalsAgainstPerLoss = 1.2f;

void openCannedProfile(int person) {
    const TeamInfoData team = net::canned::team(person);
    openProfile(team.userId, team.userdb);
}

const Scene ownScene{"UserProfile", openOwnProfile};
// Clearing the club id is enough for the card to show no club, as the own card checks that id
// before it uses the club.
const Scene newcomerScene{"UserProfileNewcomer", [] {
                              DataProxy::gameState().clubId.clear();
                              DataProxy::gameState().teamInfo.stats = {};
                              DataProxy::userState().infoState.email = "keeper@example.com";
                              openOwnProfile();
                          }};
const Scene emojiScene{"UserProfileEmoji", [] {
                           DataProxy::gameState().teamInfo.name = "Ali🔥⚽😀";
                           openOwnProfile();
                       }};
const Scene friendScene{"UserProfileFriend", [] { openCannedProfile(net::canned::kFriends[0]); }};
const Scene strangerScene{"UserProfileStranger", [] { openCannedProfile(net::canned::kInviters[0]); }};
const Scene botScene{"UserProfileBot", [] {
                         SeasonUserRecord row;
                         row.botNameIndex = 0;
                         row.fans = 2140;
                         row.matchCount = 20;
                         row.win = 10;
                         row.lost = 4;
                         openProfile(row);
                     }};

} // namespace

SPOTKICK_COMPONENT(UserProfilePopup);

void openProfile(const std::string& userId, const std::string& userdb, PopupOptions options) {
    UserProfilePopup::create().showUser(userId, userdb, options);
}

void openProfile(const SeasonUserRecord& row) {
    if (row.isBot())
        UserProfilePopup::create().showBotProfile(row);
    else
        openProfile(row.id, row.userdb);
}

void openOwnProfile() {
    openProfile(ownTeam().userId, ownTeam().userdb);
}

// Builds the figures a board row lacks from the ones it has. For 20 matches with 10 wins and 4
// losses, draws are 10 - 4 = 6, goals 10 * 2.3 = 23, and goals against 4 * 1.2 = 4.8, rounded to
// 5.
TeamStats botStats(const SeasonMemberRecord& row) {
    const auto times = [](int count, float factor) {
        return static_cast<int>(std::lrint(static_cast<float>(count) * factor));
    };
    TeamStats stats;
    stats.wins = row.win;
    stats.loses = row.lost;
    // Held at 0 when losses outnumber wins: 3 wins and 5 losses would otherwise give -2 draws.
    stats.draws = std::max(0, std::min(row.win - row.lost, row.win));
    stats.matchCount = row.matchCount;
    stats.goals = times(row.win, kBotGoalsPerWin);
    stats.rivalGoals = times(row.lost, kBotGoalsAgainstPerLoss);
    return stats;
}

// The shared start of each way to show the card. The contents stay hidden until updateVisual, so
// an unfilled card is not seen while a reply is awaited. The leave button is connected here so
// that it does not depend on that reply.
void UserProfilePopup::open(PopupOptions options) {
    show(options);
    canvasGroup->setActive(false);
    leaveBtn->onClick.connect([this] { remove(); });
}

void UserProfilePopup::showUser(const std::string& userId, const std::string& userdb, PopupOptions options) {
    open(options);
    // The own data is already held locally, so no call is made.
    if (userId == ownTeam().userId)
        return showOwn();
    net::backEnd().callUserProfile(
        userId, userdb, guard([this](bool success, const net::Reply& reply) { onUserDataReceive(success, reply); }));
}

// This path leaves isUserProfile false, so the card is laid out as another player's.
void UserProfilePopup::showByShortId(const std::string& shId) {
    open({.animate = true});
    net::backEnd().callUserProfileByShId(
        shId, guard([this](bool success, const net::Reply& reply) { onUserDataReceive(success, reply); }));
}

void UserProfilePopup::showBotProfile(const SeasonUserRecord& row) {
    isFullScreenPopup = true;
    open(kOverEverything);
    teamInfo.name = row.botName();
    teamInfo.userLogo = row.logo;
    teamInfo.fans = row.fans;
    teamInfo.level = row.level;
    teamInfo.stats = botStats(row);
    // For a bot the tap goes straight to the notice, with no call to the back end.
    addFriendBtn->onClick.connect(*this, &UserProfilePopup::inviteSent);
    updateVisual();
}

void UserProfilePopup::showOwn() {
    // Set before the first refresh, because updateVisual picks the panels and the account or
    // friendship part by it.
    isUserProfile = true;
    changeNameBtn->onClick.connect([] { openPopup(PopupType::UserName); });
    changeAvatarBtn->onClick.connect([] { openPopup(PopupType::LogoSelection); });
    loginBtn->onClick.connect([] { openPopup(PopupType::Mail); });
    joinClubBtn->onClick.connect([] { openPopup(PopupType::ClubSuggest, kOverEverything); });
    copyIdBtn->onClick.connect([] {
        device::setClipboardText(DataProxy::userState().infoState.shId);
        showNotice(Translate("COPIED"));
    });

    // Copies the team and club anew on each save, so that a name or logo changed through the
    // popups opened from here appears on the card. It touches no connections and can run any
    // number of times.
    const auto refresh = [this] {
        teamInfo = ownTeam();
        const auto club = DataProxy::club();
        // A club counts only while the game state names one; otherwise the card falls back to the
        // no-club text.
        clubInfo = club && !DataProxy::gameState().clubId.empty() ? std::optional(club->info) : std::nullopt;
        updateVisual();
    };
    DataProxy::instance().onGameStateSaved.connect(*this, refresh);
    DataProxy::instance().onClubStateSaved.connect(*this, refresh);
    refresh();
}

void UserProfilePopup::onUserDataReceive(bool success, const net::Reply& reply) {
    const auto team = reply.record<TeamInfoData>("teamInfo");
    // A reply without a team is treated like a failed call, as there is nothing to show. A missing
    // club is allowed and means that the player has none.
    if (!success || !team)
        return remove();
    teamInfo = *team;
    clubInfo = reply.record<ClubInfo>("clubInfo");
    connectOtherUser();
    updateVisual();
}

// Called once teamInfo is filled from the reply. The handlers read teamInfo and the friends list
// when tapped, not when connected.
void UserProfilePopup::connectOtherUser() {
    addFriendBtn->onClick.connect([this] {
        AnalyticsManager::FriendInviteSent(kAnalyticsPlace);
        net::backEnd().callInviteFriend(teamInfo.userdb, teamInfo.userId,
                                        guard([this](bool success, const std::optional<Friend>&) {
                                            if (success)
                                                inviteSent();
                                        }));
    });
    challengeBtn->onClick.connect([this] {
        AnalyticsManager::ChallengeSent(kAnalyticsPlace);
        // Looked up at the tap, since the friendship may have ended by then. In that case no
        // challenge goes out, but the card still closes.
        if (const Friend* rival = asFriend())
            shell::FriendManager::sendChallenge(*rival);
        remove();
    });
    giftBtn->onClick.connect([this] {
        AnalyticsManager::FriendGiftSent(kAnalyticsPlace);
        // The same lookup as for a challenge, but the card stays open after a gift.
        if (const Friend* receiver = asFriend())
            shell::FriendManager::sendGift(*receiver);
    });
    // The other player may accept an invitation, or end the friendship, while the card is open.
    DataProxy::instance().onGameStateSaved.connect(*this, &UserProfilePopup::showFriendship);
}

void UserProfilePopup::inviteSent() {
    // Keeps a second invitation from being sent from this card. A later showFriendship changes
    // only whether the button is visible, so it stays disabled.
    addFriendBtn->setInteractive(false);
    showNotice(Translate("FRIEND_INVITE_SENT", escapeMarkup(teamInfo.name)));
}

// Null when the player is not in the friends list. Callers ask again each time instead of keeping
// the result, because the list can change while the card is open.
const Friend* UserProfilePopup::asFriend() const {
    return DataProxy::userState().friendsState.getFriend(teamInfo.userId);
}

void UserProfilePopup::updateVisual() {
    canvasGroup->setActive(true);
    myUserPanel->setActive(isUserProfile);
    otherUserPanel->setActive(!isUserProfile);
    copyIdBtn->setActive(isUserProfile);
    infoIcon->setActive(!isUserProfile);

    nameTxt->setText(Club::NameWithClubTag(teamInfo.name, clubInfo ? clubInfo->tag : ""));
    clubTxt->setText(clubInfo ? escapeMarkup(clubInfo->name) : Translate("PROFILE_NO_CLUB"));
    fansTxt->setText(ToFormatedDigit(teamInfo.fans));
    userLogo->show(teamInfo.userLogo);
    statPanel->show(teamInfo.stats);
    // Both branches write infoTxt, so just one of them may run for a card.
    if (isUserProfile)
        showAccount();
    else
        showFriendship();
}

void UserProfilePopup::showAccount() {
    const UserInfoState& account = DataProxy::userState().infoState;
    // Verification is tested first, so an address is asked to be verified only when it is present
    // and not yet verified.
    const char* line = account.emailVerified   ? "PROFILE_ACCOUNT_CONNECTED"
                       : account.email.empty() ? "PROFILE_ACCOUNT_NOT_CONNECTED"
                                               : "PROFILE_ACCOUNT_NEEDS_VERIFY";
    infoTxt->setText(Translate(line, escapeMarkup(account.email)));
    checkIcon->setActive(account.emailVerified);
    warnIcon->setActive(!account.emailVerified);
    playerIdTxt->setText(escapeMarkup(account.shId));
    // Relies on clubInfo, which refresh has set just before.
    joinClubBtn->setActive(!clubInfo);
}

// Also runs by itself after a save, so it sets each friend-dependent control both ways, and leaves
// the rest of the card alone.
void UserProfilePopup::showFriendship() {
    const bool isFriend = asFriend() != nullptr;
    challengeBtn->setActive(isFriend);
    giftBtn->setActive(isFriend);
    addFriendBtn->setActive(!isFriend);
    infoTxt->setText(Translate(isFriend ? "PROFILE_FRIEND_INFO" : "PROFILE_ADD_FRIEND_INFO"));
}

} // namespace spotkick::view
