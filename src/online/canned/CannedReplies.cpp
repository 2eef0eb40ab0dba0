/*
 * Answers back-end calls from the catalogue and a made-up set of people, without a network.
 * replyTo looks the function's name up in a table and runs the builder listed beside it, and the
 * builders for rewards pick a chest model and fill it through opened. Several builders read the
 * player from DataProxy, so loadGameData has to come before them, and installLiveData after it.
 * Outside the game data document, records travel as JSON text inside the JSON reply.
 */
#include "online/canned/CannedReplies.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "foundation/model/DBParseManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/TableEntry.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "online/canned/CannedPeople.h"
#include "online/canned/CannedPlayer.h"

namespace spotkick::net::canned {

using namespace model;

namespace {

// The chest for replies where neither the request nor the player's state settles which one it is.
constexpr int kRareChestId = 11;

// Text that does not start with a number gives 0, so it is looked up as id 0 and not refused.
int number(const Request& request, std::string_view field) {
    return std::atoi(request.field(field).c_str());
}

// The record is dumped to text first, so the value under the key is a string that the receiver has
// to parse once more.
template <class Record>
Json holding(const char* key, const Record& record) {
    return {{key, dumpJson(toJson(record))}};
}

/// As if every draw had come out in the player's favour.
Chest opened(int chestId) {
    const ChestModel& kind = chestModel(chestId);
    Chest chest{.modelId = kind.id, .imgType = kind.imgType, .desc = kind.desc, .category = kind.category};
    for (const ChestModelEntity& entity : kind.entities) {
        // An entry with several ids yields its first. One with none gets 0, which the currency
        // cases never look at.
        const int id = entity.ids.empty() ? 0 : entity.ids.front();
        switch (entity.type) {
        // Amounts add up over the entries: two gold entries of at most 50 and 70 give 120.
        case ChestEntityModelType::Gold: chest.golds += entity.maxAmount; break;
        case ChestEntityModelType::Diamond: chest.diamonds += entity.maxAmount; break;
        case ChestEntityModelType::EnergyDrink: chest.energyDrinks += entity.maxAmount; break;
        case ChestEntityModelType::ItemCard: chest.gameItemCards.push_back({id, entity.maxAmount}); break;
        case ChestEntityModelType::UnlockItem: chest.unlockedItemIds.push_back(id); break;
        case ChestEntityModelType::Powerup:
            // The id is a bare number from the chest model and may match no listed power-up, in
            // which case the entry adds nothing.
            if (const PowerupData* listed = catalogue().powerup(static_cast<PowerupType>(id)))
                chest.powerups.push_back(
                    {.type = listed->type, .category = listed->category, .amount = entity.maxAmount});
            break;
        }
    }
    return chest;
}

Json anyChest(const Request&) {
    return holding("chest", opened(kRareChestId));
}

// The same chest as a list of one, which is the shape that purchase replies with too.
Json anyChests(const Request&) {
    return holding("chests", std::vector{opened(kRareChestId)});
}

// A prize without a chest gives an empty object; its other contents are not spelled out in the
// reply.
Json granted(const PrizeData& prize) {
    return prize.hasChest() ? holding("chest", opened(prize.chestId)) : Json::object();
}

Json gameData(const Request&) {
    // Built afresh and not read from DataProxy, because this reply is what fills DataProxy in the
    // first place.
    const UserState player = midGamePlayer();
    Json reply = catalogue().clientDocument(kNow);
    reply["forceUpdateAndroid"] = "0.0.0";
    reply["userdb"] = player.gameState.teamInfo.userdb;
    reply["userState"] = {{"gameState", toJson(player.gameState)},
                          {"missionState", toJson(player.missionState)},
                          {"shopState", toJson(player.shopState)},
                          {"friendsState", toJson(player.friendsState)},
                          {"inventoryState", {{"items", toJson(player.inventoryState.items)}}},
                          {"infoState", toJson(player.infoState)},
                          {"seasonState", toJson(player.seasonState)}};
    return reply;
}

Json slotChest(const Request& request) {
    // The slot is looked up in the live state, so the chest that opens is of the model shown
    // there. An unknown slot still gets a chest, the rare one.
    const ChestSlot* slot = DataProxy::userState().seasonState.chestState.slots.find(request.field("slot"));
    return holding("chest", opened(slot ? slot->model.id : kRareChestId));
}

Json levelReward(const Request& request) {
    // A level that the catalogue does not list falls back on a default entry.
    return granted(entryOrDefault(catalogue().levels, number(request, "level")).prize);
}

Json dailyReward(const Request&) {
    // The day comes from the player's state and not from the request.
    return granted(entryOrDefault(catalogue().dailyRewards, DataProxy::gameState().dailyRewardCurrDay));
}

Json missionStepReward(const Request& request) {
    // Either lookup can come back null, and both cases end in a default prize.
    const Mission* mission = UserGameState::getMissionStateById(number(request, "mission"));
    const MissionEvent* step = mission ? mission->events.find(number(request, "event")) : nullptr;
    return granted(step ? step->prize : PrizeData{});
}

const BaseOffer* offerById(int id) {
    // Special offers are searched before the default ones, so a special offer wins if both hold
    // the id. The pointer is borrowed from the shared state and lasts only as long as the offer
    // stays there.
    for (const Offers* offers :
         {&DataProxy::userState().shopState.specialShopOffers, &DataProxy::gameData().defaultOffers})
        for (const auto& [slot, offer] : *offers)
            if (offer->id == id)
                return offer.get();
    return nullptr;
}

Json purchase(const Request& request) {
    const BaseOffer* offer = offerById(number(request, "offerId"));
    // A cast of a null offer is null again, so an unknown id passes both tests and ends in the
    // empty object below.
    if (dynamic_cast<const BaseChestOpenOffer*>(offer) || dynamic_cast<const AdBundleOffer*>(offer))
        return anyChests(request);
    const auto* bundle = dynamic_cast<const BaseBundleOffer*>(offer);
    if (!bundle)
        return Json::object();
    // One chest for each id in the bundle, repeats included: ids 4, 4 and 7 give three chests.
    std::vector<Chest> chests;
    for (const int chestId : bundle->chestModelIds)
        chests.push_back(opened(chestId));
    return holding("chests", chests);
}

template <class Row>
std::string boardText(const std::vector<Row>& rows, const std::string& ownId) {
    // The rows must not be empty, since the first one's type decides the season of the whole
    // board.
    const SeasonType type = rows.front().type;
    const int startTime = catalogue().seasonSettings(type).periodAt(kNow).value_or(SeasonPeriod{}).startTime;
    // The start date counts back in whole days. If today is the 20th and the season began three
    // and a half days ago, the division gives 3 and the date is 17.
    Json board{
        {"seasonState", toJson(SeasonState{.seasonType = type,
                                           .startTime = startTime,
                                           .startMonthlyDate = kDayOfMonth - (kNow - startTime) / kSecondsPerDay})},
        {"board", toJson(rows)}};
    // The player's or club's own row is repeated under its own key, which is left out when the
    // board has no such row.
    if (const auto own = std::ranges::find(rows, ownId, &Row::id); own != rows.end())
        board["record"] = toJson(*own);
    return dumpJson(board);
}

Json seasonBoards(const Request&) {
    const std::string& clubId = DataProxy::gameState().clubId;
    // Without a club the second board is the text of an empty object, so both values stay strings.
    return {{"usersBoard", boardText(userBoard(), ownTeam().userId)},
            {"clubsBoard", clubId.empty() ? "{}" : boardText(clubBoard(), clubId)}};
}

Json profile(const Request& request) {
    const int person = personOf(request.field("fid"));
    Json reply = holding("teamInfo", person == kSelf ? ownTeam() : team(person));
    // Club details are added only for members of the player's own club; for others the key is
    // absent.
    if (isInOwnClub(person))
        reply.update(holding("clubInfo", club(kOwnClub).info));
    return reply;
}

Json invitedFriend(const Request& request) {
    return holding("friend", friendOf(personOf(request.field("fid"))));
}

Json clubDetail(const Request& request) {
    return holding("club", club(clubOf(request.field("clubId"))));
}

Json otherClubs(const Request&) {
    std::vector<Club> clubs;
    // Starting one past the own club keeps it out of the list. The request is not looked at, so
    // searches and suggestions give the same clubs.
    for (int index = kOwnClub + 1; index < clubCount(); ++index)
        clubs.push_back(club(index));
    return holding("clubs", clubs);
}

Json news(const Request&) {
    auto feeds = fromJson<OrderedMap<std::string, InboxFeed>>(parseJson(readFile(assetPath("news.json")).value_or("")));
    int sentTime = kNow;
    for (auto& [key, item] : feeds) {
        item.title = TranslateIfKey(item.title);
        item.detail = TranslateIfKey(item.detail);
        // The subtraction happens before the assignment, so the first item is one day old, the
        // second two, and so on in the order of the map.
        item.sentTime = sentTime -= kSecondsPerDay;
    }
    return holding("feed", feeds);
}

// Names are compared exactly, letter case included. Every builder needs this one signature, even
// if it ignores the request.
constexpr std::pair<std::string_view, Json (*)(const Request&)> kReplies[] = {
    {"loadgamedata", gameData},
    {"claimtokenchest", anyChest},
    {"claimmatchrewardchest", slotChest},
    {"claimlevelreward", levelReward},
    {"claimdailyreward", dailyReward},
    {"claimmissioneventcomplete", missionStepReward},
    {"claimmissioncomplete", anyChest},
    {"claimuserseason", anyChest},
    {"claimclubseason", anyChest},
    {"claimfriendgift", anyChest},
    {"claimmoderatorgift", anyChests},
    {"buyshopoffer", purchase},
    {"getseasonboard", seasonBoards},
    {"userprofile", profile},
    {"userprofilebyshid", profile},
    {"invitefriend", invitedFriend},
    {"invitefriendbyshortid", invitedFriend},
    {"createclub", clubDetail},
    {"getclubdetail", clubDetail},
    {"getclubsbyname", otherClubs},
    {"getclubsuggestions", otherClubs},
    {"inboxFeed", news},
};

} // namespace

Reply replyTo(const Request& request) {
    for (const auto& [function, answer] : kReplies)
        if (function == request.function)
            return Reply(answer(request));
    return {};
}

std::optional<platform::AssetBundle> bundle(std::string_view name) {
    // Any name but the language bundle's opens the folder of bots.
    return platform::AssetBundle::fromFolder(assetPath(name == "langbundle" ? "lang" : "catalogue/bots"));
}

PictureRef pictureAt(std::string_view url) {
    // An address ending in "/img/cup.png" gives "cup.png" here and "news/cup" below. With no
    // slash, rfind returns npos and adding 1 wraps it to 0, so the whole text is kept.
    const std::string_view file = url.substr(url.rfind('/') + 1);
    return findPicture("news/" + std::string(file.substr(0, file.rfind('.'))));
}

void loadGameData() {
    // Built on the first call and kept; later calls parse the same document again.
    static const Json document = gameData({});
    DBParseManager::parseGameData(document);
}

void installLiveData() {
    UserState& state = DataProxy::userState();
    state.inboxState = inbox();
    state.friendsState.updateFriendList();
    for (const int person : kOnlineFriends)
        state.friendsState.setOnline(team(person).userId, true);
    DataProxy::setClub(std::make_shared<Club>(club(kOwnClub)));
    // The same builder serves the season board call, so the boards installed here agree with a
    // later reply. It reads the club id, which the game data must have set by now.
    DBParseManager::parseSeasonBoardsData(seasonBoards({}));
}

} // namespace spotkick::net::canned
