#pragma once

#include "core/Promise.h"
#include "core/Service.h"
#include "core/Signal.h"
#include "foundation/model/Club.h"
#include "foundation/model/Friend.h"
#include "foundation/model/MissionEvent.h"
#include "foundation/model/ReservedRecords.h"
#include "online/Reply.h"
#include "online/backend/Request.h"

namespace spotkick {
struct Picture;
}
namespace spotkick::model {
enum class DivisionOfferType;
}
namespace spotkick::platform {
class AuthClient;
struct AssetBundle;
struct HttpResponse;
} // namespace spotkick::platform

namespace spotkick::net {

class DBListenerManager;

/// The game's one gateway to the back end. A call returns at once, and its callback, which may be left out, runs once
/// in a later frame: wrap a view's in `guard`. What a call changes reaches the model through the live database.
class ServerConnector : public Service<ServerConnector>, private Owner {
public:
    using Text = const std::string&;
    using Done = std::function<void(bool success)>;
    /// After a failure the reply is the back end's refusal, or empty.
    using OnReply = std::function<void(bool success, const Reply& reply)>;
    /// Null, or none, after a failure.
    using OnClub = std::function<void(bool success, std::shared_ptr<model::Club> club)>;
    using OnFriend = std::function<void(bool success, const std::optional<model::Friend>& invited)>;

    enum class Reported { User, Club };
    enum class Answer { Reject, Accept };
    struct ClubDetails {
        bool joinRequestsInclude = false;
        bool feedsInclude = false;
    };

    explicit ServerConnector(const std::string& profileFolder);
    ~ServerConnector();

    /// Raised after the callback of a call that failed.
    Signal<> onRequestFailed;
    /// The player did something for a friend that missions count. Raised before the call's callback.
    Signal<model::MissionEventType> onMissionEvent;

    /// Calls back in the next frame.
    void init(std::function<void()> readyCallback);
    platform::AuthClient& auth() const;
    /// A secret: it signs the player in.
    const std::string& deviceId() const { return device; }
    /// Whether the device has a network that the server could be on.
    static bool isReachable();
    bool isAwaitingReply() const;
    void callUrl(Request request, OnReply callback);

    // Signing in and loading.
    /// Also resolves, with nobody signed in, when no account is linked to the device.
    Promise<> callLoginByDeviceId(Text deviceId);
    Promise<> anonymousLogin();
    Promise<> adminLogin();
    Promise<> callAdminLoginByUserId(Text customUserId, Text userdb);
    void callRegisterEmail(Text email, Done callback = {});
    /// Never calls back when the address belongs to another account: the game asks for a restart instead.
    void callLoginByEmail(Text code, Done callback = {});
    /// Stays unsettled when maintenance or a required update stops the game.
    Promise<> callLoadGameData();
    void listenDBs();
    /// Follows the own club's members and feed as well, from now on.
    void startListenAllClub();

    // Downloads and the device.
    Promise<platform::AssetBundle> loadAssetBundle(Text bundleName);
    /// Calls neither callback once `caller` has gone, or once the returned function has been called.
    std::function<void()> loadImage(Text url, const Owner& caller,
                                    std::function<void(std::shared_ptr<const Picture>)> callbackSuccess,
                                    std::function<void()> callbackFailed = {});
    void requestSystemNotif();
    void openSupportMail();

    // Account, profile and team.
    void callReport(Text reportedId, Text report, Reported kind, Done callback = {});
    void callUseEnergyDrink(Done callback = {});
    /// These two reply with "teamInfo" and, for a club member, "clubInfo".
    void callUserProfile(Text userId, Text userdb, OnReply callback = {});
    void callUserProfileByShId(Text shId, OnReply callback = {});
    void callItemlevelUpgrade(int itemId, Done callback = {});
    void callPowerupUpgrade(model::PowerupType type, Done callback = {});
    void callUpdateTeamInfo(const model::TeamInfoData& teamInfo, Done callback = {});
    void callStadLevelup(model::StadPartType stadPart, Done callback = {});
    void callStadLevelControl(Done callback = {});
    void callSavePushToken(Text pushToken, Popups popups, Done callback = {});

    // Clubs. A card gives the name, slogan, tag, logo and privacy, and for an update the id.
    /// Replies with "club".
    void callCreateClub(const model::ClubInfo& card, OnReply callback = {});
    void callUpdateClubInfo(const model::ClubInfo& card, Done callback = {});
    void callLeaveClub(Done callback = {});
    void callJoinClub(Text clubId, Done callback = {});
    void callJoinClubCancel(Text clubId, Done callback = {});
    void callJoinClubAccept(Text clubId, Text userdb, Text userId, Done callback = {});
    void callJoinClubReject(Text clubId, Text userdb, Text userId, Done callback = {});
    void callAssignMemberRole(Text clubId, model::ClubMemberRole role, Text userdb, Text userId, Done callback = {});
    void callKickFromClub(Text userdb, Text userId, Done callback = {});
    /// For the player's own club it hands over the cached one, with its members and requests brought up to date.
    void callGetClubDetail(Text clubId, ClubDetails details, OnClub callback = {});
    /// These two reply with "clubs". Suggestions that are still cached are handed over before the call returns.
    void callGetClubsByName(Text clubName, OnReply callback = {});
    void callGetClubSuggestions(OnReply callback = {});

    // Rewards, chests, missions, seasons and the shop. A claim replies with "chest" when its prize has one.
    void callClaimMatchRewardChest(Text slotId, OnReply callback = {});
    void callStartMatchRewardchest(Text slotId, OnReply callback = {});
    void callClaimDivisionReward(int rewardType, OnReply callback = {});
    void callProgressDivision(model::DivisionOfferType type, Done callback = {});
    /// Replies with any "chests"; a refusal may hold "code" and "msg".
    void callBuyShopOffer(int offerId, OnReply callback = {}, const platform::Form& paramObj = {});
    void callClaimLevelReward(int levelId, OnReply callback = {});
    void callClaimVideoReward(Text content, OnReply callback = {});
    void callCheckMissionEvent(Text content, OnReply callback = {});
    void callClaimMissionComplete(int missionId, OnReply callback = {});
    void callClaimMissionEventComplete(int missionId, int eventIndex, OnReply callback = {});
    void callClaimDailyReward(OnReply callback = {});
    void callClaimSeason(model::SeasonType seasonType, OnReply callback = {});
    /// Reads both boards into the player's and the club's season.
    void callGetSeasonBoard(Done callback = {});

    // Friends and the inbox.
    void callUpdateFriends(OnReply callback = {});
    void callAcceptFriend(Text targetUserDB, Text targetId, Answer answer, OnReply callback = {});
    void callRemoveFriend(Text targetUserDB, Text targetId, OnReply callback = {});
    void callInviteFriendByShortId(Text userShId, OnFriend callback = {});
    void callInviteFriend(Text targetUserDB, Text targetId, OnFriend callback = {});
    /// `msgKey` names the gift message that is being answered, if any.
    void callSendFriendGift(Text targetUserDB, Text targetId, Text msgKey, OnReply callback = {});
    void callFriendMatchChallenge(Text targetUserDB, Text targetId, Text roomName, OnReply callback = {});
    void callClaimFriendGift(OnReply callback = {});
    /// Reads the news into the inbox; `onGameStateSaved` follows.
    void callInboxFeed(OnReply callback = {});
    void callRemoveInboxMessage(Text msgKey, OnReply callback = {});
    void callInboxCheck(OnReply callback = {});
    /// Replies with any "chests".
    void callClaimModeratorGift(Text msgKey, OnReply callback = {});

private:
    struct Clients;

    /// Sends a request of the game's group, and logs its outcome under the name of the operation.
    void call(std::string operation, Request request, OnReply callback);
    void call(std::string operation, Request request, Done callback);
    OnReply reporting(model::MissionEventType event, OnReply callback);
    void callJsonLoadCoru(Request request, OnReply callback);
    void finish(const Request& request, const platform::HttpResponse& response, const OnReply& callback);
    void fail(const Reply& reply, const OnReply& callback);
    Promise<> signInWithCustomToken(Text token);

    std::unique_ptr<Clients> clients;
    std::unique_ptr<DBListenerManager> _dbListener;
    std::string device;
    /// The next request asks for a newly issued ID token.
    bool _refreshToken = false;
};

inline ServerConnector& backEnd() {
    return ServerConnector::instance();
}

} // namespace spotkick::net
