// The functions that a signed-in game calls. Each is a name, a form and what the player sees while it runs.

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "foundation/config/ClientCache.h"
#include "foundation/model/DBParseManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "online/ServerConnector.h"
#include "online/database/DBListenerManager.h"

namespace spotkick::net {

using namespace model;

namespace {

// 6000 seconds are 100 minutes, during which callGetClubSuggestions can answer without a request.
constexpr int kSuggestionCacheSeconds = 6000;

/// Does `work` with the reply of a call that succeeded, before the caller hears of it.
template <class Callback>
ServerConnector::OnReply afterWork(std::function<void(const Reply&)> work, Callback callback) {
    // The work comes first, so the caller's callback already finds the model up to date. After a
    // failure the work is skipped and the callback still runs.
    return [=](bool success, const Reply& reply) {
        if (success)
            work(reply);
        // Checked only after the work, so a call made without a callback updates the model all the
        // same.
        if (!callback)
            return;
        // A Done takes one argument and an OnReply two. The choice is made while compiling,
        // because the call in the other branch would not compile for this type.
        if constexpr (std::is_same_v<Callback, ServerConnector::Done>)
            callback(success);
        else
            callback(success, reply);
    };
}

// A successful reply without a readable "friend" is passed on as a failure, so a callback that
// hears true can rely on having a friend.
ServerConnector::OnReply withFriend(ServerConnector::OnFriend callback) {
    return [=](bool success, const Reply& reply) {
        const auto invited = success ? reply.record<Friend>("friend") : std::nullopt;
        if (callback)
            callback(invited.has_value(), invited);
    };
}

/// Null when the reply holds no club.
std::shared_ptr<Club> readClubDetail(const Reply& reply) {
    // The club is JSON text inside the reply. It is parsed to a tree first, because its "members"
    // and "joinRequests" are also needed on their own below.
    const Json detail = parseJson(reply.text("club"));
    if (!detail.is_object())
        return nullptr;
    auto club = std::make_shared<Club>(fromJson<Club>(detail));
    auto own = DataProxy::club();
    // Another club, or any club while none is cached, is handed over as the freshly read object.
    if (!own || own->info.id != club->info.id)
        return club;
    // The player's own club is updated in place and the cached object returned, so whoever already
    // holds it sees the new members and requests too. Of the fresh copy only the season record is
    // carried over.
    DBParseManager::parseClubMember(jsonMember(detail, "members"), *own);
    DBParseManager::parseClubJoinRequest(jsonMember(detail, "joinRequests"), *own);
    own->seasonRecord = club->seasonRecord;
    return own;
}

} // namespace

// Raising the event is the work given to afterWork, so it happens for successful calls only, and
// also when the caller left out the callback.
ServerConnector::OnReply ServerConnector::reporting(MissionEventType event, OnReply callback) {
    return afterWork([this, event](const Reply&) { onMissionEvent.emit(event); }, callback);
}

// Users and clubs are reported with the same form, and only the function name differs. With
// kUnseen there is no wait popup and no general failure alert, but a ban or a code listed in
// kAlertOfCode still shows its own.
void ServerConnector::callReport(Text reportedId, Text report, Reported kind, Done callback) {
    const char* function = kind == Reported::Club ? "reportclub" : "reportuser";
    // __func__ is "callReport" here and serves the log alone; the back end is addressed by the
    // name inside the braces.
    call(__func__, {function, {{"reportedId", reportedId}, {"report", report}}, kUnseen}, callback);
}

void ServerConnector::callUseEnergyDrink(Done callback) {
    // With a name alone the rest of the request keeps its defaults: no fields, an ID token, the
    // wait popup and failure alerts.
    call(__func__, {"useenergydrink"}, callback);
}

void ServerConnector::callUserProfile(Text userId, Text userdb, OnReply callback) {
    // The user id travels as "fid", here and in other calls that name a player together with
    // "userdb".
    call(__func__, {"userprofile", {{"fid", userId}, {"userdb", userdb}}}, callback);
}

void ServerConnector::callUserProfileByShId(Text shId, OnReply callback) {
    call(__func__, {"userprofilebyshid", {{"shId", shId}}}, callback);
}

void ServerConnector::callItemlevelUpgrade(int itemId, Done callback) {
    call(__func__, {"itemlevelupgrade", {{"itemId", itemId}}}, callback);
}

void ServerConnector::callPowerupUpgrade(PowerupType type, Done callback) {
    // The enumerator's number is sent, so reordering PowerupType would change which powerup the
    // back end is asked to upgrade.
    call(__func__, {"upgradepowerup", {{"powerType", type}}}, callback);
}

// Four values of the team are sent; a change to any other member of the record does not reach the
// back end through this call.
void ServerConnector::callUpdateTeamInfo(const TeamInfoData& team, Done callback) {
    call(__func__,
         {"updateteaminfo",
          {{"avatarId", team.avatarId}, {"stadId", team.stadId}, {"name", team.name}, {"userLogo", team.userLogo}}},
         callback);
}

void ServerConnector::callStadLevelup(StadPartType stadPart, Done callback) {
    call(__func__, {"stadlevelup", {{"stadPart", stadPart}}}, callback);
}

void ServerConnector::callStadLevelControl(Done callback) {
    call(__func__, {"stadlevelcontrol"}, callback);
}

void ServerConnector::callSavePushToken(Text pushToken, Popups popups, Done callback) {
    // The caller chooses the popups: requestSystemNotif passes kUnseen, since its token can arrive
    // at a moment when the player is doing something else.
    call(__func__, {"savefcmtoken", {{"fcmtoken", pushToken}}, popups}, callback);
}

void ServerConnector::callCreateClub(const ClubInfo& card, OnReply callback) {
    call(__func__,
         {"createclub",
          {{"name", card.name},
           {"slogan", card.slogan},
           {"tag", card.tag},
           {"logo", card.logo},
           {"isPrivate", card.isPrivate}}},
         callback);
}

void ServerConnector::callUpdateClubInfo(const ClubInfo& card, Done callback) {
    // Values go out as the card holds them. One that should stay the same has to be filled in too,
    // because a blank is sent as a blank and not left out.
    call(__func__,
         {"updateclubinfo",
          {{"clubId", card.id},
           {"name", card.name},
           {"slogan", card.slogan},
           {"logo", card.logo},
           {"tag", card.tag},
           {"isPrivate", card.isPrivate}}},
         callback);
}

void ServerConnector::callLeaveClub(Done callback) {
    call(__func__, {"leaveclub"}, callback);
}

void ServerConnector::callJoinClub(Text clubId, Done callback) {
    call(__func__, {"joinclub", {{"clubId", clubId}}}, callback);
}

void ServerConnector::callJoinClubCancel(Text clubId, Done callback) {
    call(__func__, {"joinclubcancel", {{"clubId", clubId}}}, callback);
}

void ServerConnector::callJoinClubAccept(Text clubId, Text userdb, Text userId, Done callback) {
    // Accepting and rejecting take the same three fields and differ only in the function name, so
    // a change to one form most likely belongs in the other as well.
    call(__func__, {"joinclubaccept", {{"clubId", clubId}, {"userdb", userdb}, {"fid", userId}}}, callback);
}

void ServerConnector::callJoinClubReject(Text clubId, Text userdb, Text userId, Done callback) {
    call(__func__, {"joinclubreject", {{"clubId", clubId}, {"userdb", userdb}, {"fid", userId}}}, callback);
}

void ServerConnector::callAssignMemberRole(Text clubId, ClubMemberRole role, Text userdb, Text userId, Done callback) {
    call(__func__,
         {"assignmemberrole", {{"clubId", clubId}, {"memberRole", role}, {"userdb", userdb}, {"fid", userId}}},
         callback);
}

void ServerConnector::callKickFromClub(Text userdb, Text userId, Done callback) {
    // The club is taken from the player's own game state and not from the caller, so the request
    // names the club the player is in when the call is made.
    const std::string& clubId = DataProxy::gameState().clubId;
    call(__func__, {"kickfromclub", {{"clubId", clubId}, {"userdb", userdb}, {"fid", userId}}}, callback);
}

void ServerConnector::callGetClubDetail(Text clubId, ClubDetails details, OnClub callback) {
    // With kWaitOnly the player sees the wait but no general failure alert, so the callback has to
    // deal with a missing club.
    call(__func__,
         {"getclubdetail",
          {{"clubId", clubId}, {"joinsInclude", details.joinRequestsInclude}, {"feedsInclude", details.feedsInclude}},
          kWaitOnly},
         [callback](bool success, const Reply& reply) {
             // The reply is read even without a callback, because reading it refreshes the cached
             // own club. A success without a readable club is reported as a failure, so true comes
             // with a club that is not null.
             const auto club = success ? readClubDetail(reply) : nullptr;
             if (callback)
                 callback(club != nullptr, club);
         });
}

void ServerConnector::callGetClubsByName(Text clubName, OnReply callback) {
    call(__func__, {"getclubsbyname", {{"clubName", clubName}}}, callback);
}

void ServerConnector::callGetClubSuggestions(OnReply callback) {
    const Request request{"getclubsuggestions"};
    // The address alone is the cache key, which is enough because this request has no fields. If
    // it were given any, replies to different fields would share one entry.
    const auto store = [key = request.url()](const Reply& reply) {
        ClientCache::set(key, reply.json(), kSuggestionCacheSeconds);
    };
    const auto cached = ClientCache::get(request.url());
    // Only a miss sends a request, and only a successful reply is stored, so a failure is not kept
    // and the next call tries again. A hit shows no wait popup and writes no outcome to the log.
    if (!cached)
        call(__func__, request, afterWork(store, callback));
    else if (callback)
        callback(true, Reply(cached));
}

void ServerConnector::callClaimMatchRewardChest(Text slotId, OnReply callback) {
    call(__func__, {"claimmatchrewardchest", {{"slot", slotId}}}, callback);
}

void ServerConnector::callStartMatchRewardchest(Text slotId, OnReply callback) {
    call("startmatchrewardchest", {"startmatchrewardchest", {{"slot", slotId}}}, callback);
}

void ServerConnector::callClaimDivisionReward(int rewardType, OnReply callback) {
    call("claimdivisionreward", {"claimdivisionreward", {{"type", rewardType}}}, callback);
}

void ServerConnector::callProgressDivision(DivisionOfferType type, Done callback) {
    call(__func__, {"progressdivision", {{"type", type}}}, callback);
}

void ServerConnector::callBuyShopOffer(int offerId, OnReply callback, const platform::Form& paramObj) {
    Request request{"buyshopoffer", {{"offerId", offerId}}};
    // The extra parameters follow "offerId" in the form. They must not use that name themselves,
    // because form() keeps the last value of a repeated name.
    for (const auto& [name, value] : paramObj)
        request.fields.emplace_back(name, value);
    call(__func__, std::move(request), callback);
}

void ServerConnector::callClaimLevelReward(int levelId, OnReply callback) {
    call("claimlevelreward", {"claimlevelreward", {{"level", levelId}}}, callback);
}

void ServerConnector::callClaimVideoReward(Text content, OnReply callback) {
    // No wait popup opens, so the player is not held up while the claim runs, but a failure still
    // brings an alert.
    call(__func__, {"claimvideoreward", {{"content", content}}, kAlertOnly}, callback);
}

void ServerConnector::callCheckMissionEvent(Text content, OnReply callback) {
    call(__func__, {"checkmissionevent", {{"content", content}}, kUnseen}, callback);
}

void ServerConnector::callClaimMissionComplete(int missionId, OnReply callback) {
    // The mission number goes as "content" here and as "mission" in callClaimMissionEventComplete,
    // so the two forms cannot be exchanged.
    call(__func__, {"claimmissioncomplete", {{"content", missionId}}}, callback);
}

void ServerConnector::callClaimMissionEventComplete(int missionId, int eventIndex, OnReply callback) {
    call(__func__, {"claimmissioneventcomplete", {{"mission", missionId}, {"event", eventIndex}}}, callback);
}

void ServerConnector::callClaimDailyReward(OnReply callback) {
    call(__func__, {"claimdailyreward"}, callback);
}

void ServerConnector::callClaimSeason(SeasonType seasonType, OnReply callback) {
    // Every type other than Users claims the club season, so a new season type would need a case
    // of its own here.
    const std::string function = seasonType == SeasonType::Users ? "claimuserseason" : "claimclubseason";
    call('/' + function, {function}, callback);
}

void ServerConnector::callGetSeasonBoard(Done callback) {
    // Both ids are read when the call is made, so a change of club before the reply does not alter
    // the request. The boards are parsed into the model before the callback runs.
    call("getseasonboard",
         {"getseasonboard", {{"userId", ownTeam().userId}, {"clubId", DataProxy::gameState().clubId}}, kUnseen},
         afterWork([](const Reply& reply) { DBParseManager::parseSeasonBoardsData(reply.json()); }, callback));
}

void ServerConnector::callUpdateFriends(OnReply callback) {
    // The empty braces fill the place of the fields, so that kUnseen lands in the popups.
    call(__func__, {"updatefriends", {}, kUnseen}, callback);
}

void ServerConnector::callAcceptFriend(Text targetUserDB, Text targetId, Answer answer, OnReply callback) {
    const bool isAccepted = answer == Answer::Accept;
    // The answer is sent as "1" or "0". Only an acceptance is wrapped in reporting, so turning a
    // friend down raises no mission event.
    call(__func__, {"acceptfriend", {{"userdb", targetUserDB}, {"fid", targetId}, {"accept", isAccepted}}},
         isAccepted ? reporting(MissionEventType::FriendRequestAccept, callback) : callback);
}

void ServerConnector::callRemoveFriend(Text targetUserDB, Text targetId, OnReply callback) {
    call("removeFriend", {"removefriend", {{"userdb", targetUserDB}, {"fid", targetId}}}, callback);
}

void ServerConnector::callInviteFriendByShortId(Text userShId, OnFriend callback) {
    call(__func__,
         {"invitefriendbyshortid", {{"shId", userShId}, {"name", ownTeam().name}, {"logo", ownTeam().userLogo}}},
         withFriend(callback));
}

void ServerConnector::callInviteFriend(Text targetUserDB, Text targetId, OnFriend callback) {
    // The wrappers run from the outside in: after a successful call the mission event is raised
    // first, then the friend is read from the reply, and last the callback hears the result.
    call("inviteFriend",
         {"invitefriend",
          {{"userdb", targetUserDB}, {"fid", targetId}, {"name", ownTeam().name}, {"logo", ownTeam().userLogo}}},
         reporting(MissionEventType::FriendRequestSend, withFriend(callback)));
}

void ServerConnector::callSendFriendGift(Text targetUserDB, Text targetId, Text msgKey, OnReply callback) {
    // The message key is part of the form even when it is empty, as it is for a gift that answers
    // no message.
    call(
        "sendfriendgift",
        {"sendfriendgift", {{"userdb", targetUserDB}, {"fid", targetId}, {"name", ownTeam().name}, {"msgKey", msgKey}}},
        reporting(MissionEventType::FriendGiftSend, callback));
}

void ServerConnector::callFriendMatchChallenge(Text targetUserDB, Text targetId, Text roomName, OnReply callback) {
    call(__func__,
         {"friendmatchchallenge",
          {{"userdb", targetUserDB}, {"fid", targetId}, {"name", ownTeam().name}, {"roomName", roomName}}},
         callback);
}

void ServerConnector::callClaimFriendGift(OnReply callback) {
    call(__func__, {"claimfriendgift"}, callback);
}

void ServerConnector::callInboxFeed(OnReply callback) {
    // The feed is JSON text inside the reply and is parsed into the model before gameStateUpdate,
    // so whoever reacts to that update finds the new messages. afterWork then calls the caller's
    // callback last.
    const auto readFeed = [this](const Reply& reply) {
        DBParseManager::parseInboxFeeds(parseJson(reply.text("feed")));
        _dbListener->gameStateUpdate();
    };
    // The function name goes into the address as written, capital letter included, so its spelling
    // has to stay as it is.
    call(__func__, {"inboxFeed", {{"lang", LocalizationManager::instance().currentLocal().systemLang}}, kUnseen},
         afterWork(readFeed, callback));
}

void ServerConnector::callRemoveInboxMessage(Text msgKey, OnReply callback) {
    call("removeInboxMessage", {"removeinboxmessage", {{"key", msgKey}}, kUnseen}, callback);
}

void ServerConnector::callInboxCheck(OnReply callback) {
    call(__func__, {"inboxcheck", {}, kUnseen}, callback);
}

void ServerConnector::callClaimModeratorGift(Text msgKey, OnReply callback) {
    // Unlike the unseen inbox calls above, this claim keeps the default popups, so the player sees
    // the wait and hears of a failure.
    call(__func__, {"claimmoderatorgift", {{"key", msgKey}}}, callback);
}

} // namespace spotkick::net
