#pragma once

#include "core/Owner.h"
#include "core/Service.h"
#include "foundation/analytics/VideoRewardType.h"
#include "foundation/model/Mission.h"
#include "platform/reports/ReportFile.h"

#include <functional>

namespace spotkick {

namespace model {
struct BaseOffer;
}

BOOST_DEFINE_ENUM_CLASS(ShopOfferActionType, Selected, BuyCompleted, BuyFailed)
BOOST_DEFINE_ENUM_CLASS(ClubEventType, JoinPublic, Leave, Create, Kick, JoinAccept)

/// Where a button sits: one on a screen is reported with the screen's name before its own.
enum class ButtonOn { Screen, Popup };

/// The one door through which the game reports what players do. It owns every event and property name.
class AnalyticsManager : public Service<AnalyticsManager>, private Owner {
public:
    using Name = const std::string&;
    using Parameters = platform::ReportFields;

    /// Takes the player's figures as they stand now into the properties that reports carry.
    static void setPlayerProperties();

    struct Targets {
        bool app = false;
        bool product = false;
        bool attribution = false;
    };

    enum class MatchKind { Public, Challenge, Rematch };
    /// What events tell of the multiplayer client.
    struct RelayFacts {
        std::string region;
        int ping = 0;
        MatchKind matchKind = MatchKind::Public;
    };

    struct Score {
        int mine = 0;
        int rival = 0;
    };

    AnalyticsManager();

    std::function<RelayFacts()> relayFacts = [] { return RelayFacts{}; };

    /// Once the game data has loaded. Starts the other services and the count of play minutes.
    void init(const std::string& deviceId);

    static void sendEventToAll(Name event, const Parameters& parameters, Targets targets);
    static void setUserProperty(Name key, Name value);
    static void incrementProperty(Name key, int amount);

    static void ScreenLog(std::string path);
    static void ButtonLog(Name button, ButtonOn place = ButtonOn::Screen);
    static void StartupStep(Name step);
    static void StartupFail(Name message);
    static void AdClick(Name placement);
    static void RateStar(int stars);

    static void RivalSearchStart();
    static void RivalOnlineFound();
    static void OnlineMatchStart();
    static void OnlineMatchEnds(Score score, bool completed, int averagePing);
    static void LeaveOnlineMatch(Score score, int remainingSeconds, int ping);
    static void FakeOnlineMatchStarts();
    static void FakeOnlineMatchComplete(Score score, int botLevel);
    static void LeaveFakeMatch(Score score, int remainingSeconds, int botLevel);
    static void TalkBubble(int id);
    static void BoostUsed();
    static void PowerupUsed(Name type);

    static void RelayStatus(Name status);
    static void RelayConnectionEstablishError(Name message);
    static void RelaySlowConnectionDisconnect(int ping);
    static void RelayLostFocusDisconnect(int ping);
    static void RelayAverageRtt(int ping);

    /// The tutorial match begins with step -1.
    static void TutorialProgress(int step);
    static void TutorialSkip();
    static void TutorialComplete(Name tutorial);
    static void LevelUp(int level);
    static void MissionComplete(int missionId);
    static void MissionReward(int missionId, model::MissionType type, int level, Name title);
    static void AvatarSelect(int avatarId);
    static void AvatarLevelUpgrade(int avatarId, int newLevel);
    static void StadSelect(int stadId);
    static void PowerupUpgrade(Name type);
    static void ChestOpened(int modelId, Name desc);
    static void EnergyDrink();
    static void ShopOfferAction(ShopOfferActionType action, const model::BaseOffer& offer, Name failReason = {});

    static void FriendInviteSent(Name place);
    static void FriendGiftSent(Name place);
    static void ChallengeSent(Name place);
    static void ClubEvent(ClubEventType type);
    static void AdVideoStart(VideoRewardType type);
    static void AdvideoEnd(VideoRewardType type, bool completed);

private:
    static void setLanguageProperties();
    static void SaveTotalGameTime();
    static int secondsOnScreen();

    std::string currScreenPath;
    double currScreenTime = 0;
    double tutorialTime = 0;
    OrderedMap<std::string, std::string> attributionTokens;
};

} // namespace spotkick
