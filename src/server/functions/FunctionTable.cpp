/*
 * Maps the names that the game calls to the functions that answer them, and decides who may run
 * each. A request is first looked up by group and name with findFunction(), then passed to
 * invoke(), which checks bans, administrator rights and maintenance before it runs the function. A
 * caller who may not proceed is turned away by a thrown Refusal, so whoever calls invoke() must
 * catch it.
 */
#include "server/functions/FunctionTable.h"

#include "server/accounts/LoadGameData.h"
#include "server/auth/SignIn.h"
#include "server/clubs/ClubFunctions.h"
#include "server/functions/Call.h"
#include "server/mail/EmailLink.h"
#include "server/rewards/MissionFunctions.h"
#include "server/rewards/RewardFunctions.h"
#include "server/seasons/Seasons.h"
#include "server/shop/Purchase.h"
#include "server/social/Friends.h"
#include "server/social/Inbox.h"
#include "server/social/Profiles.h"
#include "server/team/TeamFunctions.h"

#include <algorithm>

namespace spotkick::server {
namespace {

constexpr std::string_view kGameGroup = "game_api_v1";
constexpr std::string_view kPublicGroup = "public_user_api_v1";

// An entry without a third value gets Access::Player, so a new function that should be open to
// others must say so. Names are compared exactly, capitals included, and must be unique, since the
// search stops at the first match.
constexpr Function kFunctions[] = {
    {"loadgamedata", loadGameData, Access::StartUp},
    {"updateteaminfo", updateTeamInfo},
    {"itemlevelupgrade", upgradeItem},
    {"upgradepowerup", upgradePowerup},
    {"useenergydrink", useEnergyDrink},
    {"savefcmtoken", savePushToken},
    {"claimlevelreward", claimLevelReward},
    {"claimdailyreward", claimDailyReward},
    {"startmatchrewardchest", startChestTimer},
    {"claimmatchrewardchest", claimSlotChest},
    {"checkmissionevent", checkMissionEvent},
    {"claimmissioneventcomplete", claimMissionStep},
    {"claimmissioncomplete", claimMission},
    {"buyshopoffer", buyShopOffer},
    {"getseasonboard", getSeasonBoard},
    {"claimuserseason", claimUserSeason},
    {"claimclubseason", claimClubSeason},
    {"stadlevelup", refuseUnused},
    {"stadlevelcontrol", refuseUnused},
    {"claimdivisionreward", refuseUnused},
    {"progressdivision", refuseUnused},
    {"claimvideoreward", refuseUnused},

    {"loginbydevice", loginByDevice, Access::Public},
    {"loginbyuserid", loginByUserId, Access::Administrator},
    {"registeremail", registerEmail},
    {"loginbyemail", loginByEmail},

    {"userprofile", userProfile},
    {"userprofilebyshid", userProfileByShId},
    {"reportuser", reportUser},
    {"reportclub", reportClub},

    {"updatefriends", updateFriends},
    {"invitefriend", inviteFriend},
    {"invitefriendbyshortid", inviteFriendByShortId},
    {"acceptfriend", acceptFriend},
    {"removefriend", removeFriend},
    {"sendfriendgift", sendFriendGift},
    {"claimfriendgift", claimFriendGift},
    {"friendmatchchallenge", friendMatchChallenge},

    {"inboxFeed", inboxFeed},
    {"inboxcheck", inboxCheck},
    {"removeinboxmessage", removeInboxMessage},
    {"claimmoderatorgift", claimModeratorGift},

    {"createclub", createClub},
    {"updateclubinfo", updateClubInfo},
    {"getclubdetail", getClubDetail},
    {"getclubsbyname", getClubsByName},
    {"getclubsuggestions", getClubSuggestions},
    {"joinclub", joinClub},
    {"joinclubcancel", joinClubCancel},
    {"joinclubaccept", joinClubAccept},
    {"joinclubreject", joinClubReject},
    {"leaveclub", leaveClub},
    {"kickfromclub", kickFromClub},
    {"assignmemberrole", assignMemberRole},
};

} // namespace

std::span<const Function> allFunctions() {
    return kFunctions;
}

const Function* findFunction(std::string_view group, std::string_view name) {
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions))
        return nullptr;
    // The group follows from the access and is not stored: "loginbydevice" is found in the public
    // group alone, and asking for it in the game group gives null, just like an unknown name.
    return group == (function->access == Access::Public ? kPublicGroup : kGameGroup) ? function : nullptr;
}

Reply invoke(const Function& function, Call& call) {
    // Comes before the administrator test, so a ban holds for administrators too.
    requireNotBanned(call, call.uid());
    if (!call.isAdministrator()) {
        require(function.access != Access::Administrator, "for administrators only");
        // During maintenance an ordinary player can still run "loadgamedata" and "loginbydevice",
        // while "buyshopoffer" is refused. Functions for administrators were already refused
        // above.
        require(function.access != Access::Player || !call.settings().maintenance, "under maintenance");
    }
    return function.run(call);
}

// Takes the uid apart from the call, so that an account other than the caller's can be checked.
// The ban is looked up for the call's own time, which does not move while the call runs.
void requireNotBanned(const Call& call, const std::string& uid) {
    if (const auto* ban = call.settings().banOf(uid, call.now()))
        throw Refusal{refuseWith(ServerResponseCodes::Banned).with("record", toDocumentText(*ban))};
}

} // namespace spotkick::server
