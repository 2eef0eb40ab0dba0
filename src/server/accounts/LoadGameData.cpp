#include "server/accounts/LoadGameData.h"

#include "core/JsonRecord.h"
#include "server/accounts/CatchUp.h"
#include "server/accounts/NewAccount.h"
#include "server/auth/SignIn.h"
#include "server/functions/Call.h"

namespace spotkick::server {

namespace {

/// The player's power-ups follow the catalogue.
void refreshPowerups(Account& account) {
    for (const model::PowerupData& listed : account.catalogue().powerups) {
        model::PowerupData& owned = account.game().powerups[listed.type];
        owned = {listed.type,
                 listed.category,
                 std::min(owned.level, static_cast<int>(listed.levels.size()) - 1),
                 {},
                 owned.amount};
    }
}

/// The game is given the power-ups' level tables with its state. They are the catalogue's, so the stored state
/// leaves them out.
Json gameStateOf(Account& account) {
    model::UserGameState shown = account.game();
    for (const model::PowerupData& listed : account.catalogue().powerups)
        shown.powerups[listed.type].levels = listed.levels;
    return toJson(shown);
}

Json userStateOf(Account& account) {
    Json state;
    state["gameState"] = gameStateOf(account);
    state["missionState"] = toJson(account.missions());
    state["shopState"] = toJson(account.shop());
    state["friendsState"] = toJson(account.friends());
    state["inventoryState"] = toJson(account.inventory());
    state["infoState"] = toJson(account.info());
    state["seasonState"] = toJson(account.season());
    // These two come by the live database alone.
    state["friendsState"].erase("friends");
    state["friendsState"].erase("invites");
    return state;
}

} // namespace

Reply loadGameData(Call& call) {
    const Settings& settings = call.settings();
    const bool skipsMaintenance = call.isAdministrator() && call.has("skpmai");
    if (settings.maintenance && !skipsMaintenance)
        return succeed().with("maintenanceMode", true).with("forceUpdateAndroid", settings.leastVersion);

    linkDevice(call);
    Account account = Account::exists(call, call.uid()) ? Account(call, call.uid()) : createAccount(call);
    scheduleCatchUp(account, call.now());
    catchUp(account);
    refreshPowerups(account);
    account.info().lastLoginTime = call.now();

    // The catalogue's game data is most of the reply, and the same for everyone but its time.
    Json config = toJson(call.catalogue().config);
    config["forceUpdateAndroid"] = config["forceUpdateIOS"] = settings.leastVersion;
    Reply reply{.members = fmt::format(R"("config":{},"gameData":{})", config.dump(),
                                       call.backend().catalogueGameData(call.now()))};
    return std::move(reply)
        .with("forceUpdateAndroid", settings.leastVersion)
        .with("userdb", account.team().userdb)
        .with("userState", userStateOf(account));
}

} // namespace spotkick::server
