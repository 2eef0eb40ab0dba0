#include "server/functions/FunctionTable.h"

#include "server/accounts/LoadGameData.h"
#include "server/auth/SignIn.h"
#include "server/functions/Call.h"
#include "server/rewards/MissionFunctions.h"
#include "server/rewards/RewardFunctions.h"
#include "server/seasons/Seasons.h"
#include "server/shop/Purchase.h"
#include "server/team/TeamFunctions.h"

#include <algorithm>

namespace spotkick::server {
namespace {

constexpr std::string_view kGameGroup = "game_api_v1";
constexpr std::string_view kPublicGroup = "public_user_api_v1";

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
};

} // namespace

std::span<const Function> allFunctions() {
    return kFunctions;
}

const Function* findFunction(std::string_view group, std::string_view name) {
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions))
        return nullptr;
    return group == (function->access == Access::Public ? kPublicGroup : kGameGroup) ? function : nullptr;
}

Reply invoke(const Function& function, Call& call) {
    requireNotBanned(call, call.uid());
    if (!call.isAdministrator()) {
        require(function.access != Access::Administrator, "for administrators only");
        require(function.access != Access::Player || !call.settings().maintenance, "under maintenance");
    }
    return function.run(call);
}

void requireNotBanned(const Call& call, const std::string& uid) {
    if (const Ban* ban = call.settings().banOf(uid, call.now()))
        throw Refusal{refuseWith(ServerResponseCodes::Banned).with("record", toText(*ban))};
}

} // namespace spotkick::server
