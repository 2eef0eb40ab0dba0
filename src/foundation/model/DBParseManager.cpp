/*
 * Turns the back end's JSON into the state, catalogue and configuration behind DataProxy. A full
 * load checks its sections, installs the configuration and the catalogue, and then rebuilds the
 * player's state; the smaller parsers apply later changes to the same objects. Two ways of writing
 * run through the code: reading into an existing object merges the new data with what it holds,
 * while building a fresh record and assigning it drops the old one. Inventory parsing draws on the
 * catalogue, so that has to be installed first.
 */
#include "foundation/model/DBParseManager.h"

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "foundation/model/DataProxy.h"

namespace spotkick::model {

namespace {

UserState& state() {
    return DataProxy::userState();
}

/// The entries of a collection; none for anything else.
auto entriesOf(const Json& json) {
    // The iteration proxy refers to the JSON it came from, so the fallback must outlive this call;
    // a local one would dangle.
    static const Json none;
    return (json.is_structured() ? json : none).items();
}

/// Each entry becomes a new record in its key's place.
template <class Record>
void replaceEntries(const Json& json, OrderedMap<std::string, Record>& map) {
    // Fields that the entry leaves out fall back to their defaults here, whereas reading into the
    // old record would keep their former values.
    for (auto& [key, record] : fromJson<OrderedMap<std::string, Record>>(json))
        map[key] = std::move(record);
}

/// A new part read by name, which takes over one map of the old part.
template <class Part, class Map>
void replacePart(Part& part, const Json& json, Map Part::*kept) {
    Part fresh;
    // The map moves over before the read, so that its entries are updated rather than lost. Moved
    // afterwards, it would overwrite what was just read. All other fields start from their
    // defaults.
    fresh.*kept = std::move(part.*kept);
    readJson(json, fresh);
    part = std::move(fresh);
}

template <class Record>
void parseBoard(const Json& text, Season& season) {
    // The board is a JSON string inside the reply, hence the second parse.
    const Json board = parseJson(fromJson<std::string>(text));
    const Json& seasonState = jsonMember(board, "seasonState");
    // Without a season state the previous season stays as it was, records included.
    if (seasonState.is_null())
        return;

    season.state_ClientOnly = fromJson<SeasonState>(seasonState);
    // A missing own record clears the old one on the users' board, but on the clubs' board the old
    // one is kept.
    if (const Json& own = jsonMember(board, "record"); !own.is_null())
        season.userRecord_ClientOnly = fromJson<Record>(own);
    else if (std::is_same_v<Record, SeasonUserRecord>)
        season.userRecord_ClientOnly = {};
    const auto rows = fromJson<std::vector<Record>>(jsonMember(board, "board"));
    season.memberRecords_ClientOnly.assign(rows.begin(), rows.end());
}

// A section that is absent and one that is not an object fail alike, and the first failure ends
// the check.
bool hasSections(const Json& document, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!jsonMember(document, key).is_object()) {
            log::error("DBParseManager the game data has no \"{}\"", key);
            return false;
        }
    }
    return true;
}

} // namespace

bool DBParseManager::parseGameData(const Json& reply) {
    // All checks come before the first write, which is what leaves the old data whole on failure.
    // The first call also proves that "userState" is an object before the second one looks inside
    // it.
    if (!hasSections(reply, {"config", "gameData", "userState"}) ||
        !hasSections(reply["userState"], {"gameState", "missionState", "shopState", "friendsState", "inventoryState",
                                          "infoState", "seasonState"}))
        return false;
    DataProxy::config() = fromJson<ClientConfig>(reply["config"]);
    // Must precede the clock, which takes its time from here, and the inventory, which clones its
    // items from here.
    DataProxy::gameData() = fromJson<GameData>(reply["gameData"]);
    DataProxy::clock().synchronise(DataProxy::gameData().serverTime);

    // The explicit return type keeps this a reference into `reply`; a deduced one would copy the
    // whole section.
    const auto part = [&](std::string_view name) -> const Json& { return jsonMember(reply["userState"], name); };
    replacePart(state().gameState, part("gameState"), &UserGameState::powerups);
    replacePart(state().missionState, part("missionState"), &UserMissionState::missions);
    replacePart(state().friendsState, part("friendsState"), &UserFriendsState::giftSentIds);
    state().shopState = fromJson<UserShopState>(part("shopState"));
    state().infoState = fromJson<UserInfoState>(part("infoState"));
    state().seasonState = fromJson<UserSeasonState>(part("seasonState"));
    // Merged rather than replaced: items already owned stay even when the reply does not list
    // them.
    parseInventoryItems(jsonMember(part("inventoryState"), "items"));
    return true;
}

GameItems DBParseManager::parseGameItems(const Json& items) {
    return fromJson<GameItems>(items);
}

Offers DBParseManager::parseOffers(const Json& offers, std::string_view keyForUpdate) {
    Offers parsed;
    auto* updated = state().shopState.specialShopOffers.find(keyForUpdate);
    for (const auto& entry : entriesOf(offers)) {
        const Json& type = jsonMember(entry.value(), "type");
        // With an offer to update, entries are written into it whatever their key or type, and the
        // result stays empty.
        if (updated)
            readJson(entry.value(), *updated);
        else if (enumFromNumber<OfferType>(jsonInteger(type).value_or(-1)))
            readJson(entry.value(), parsed[entry.key()]);
        else
            log::error("ServerConnector parseShopOffers no offer id: {}", dumpJson(type));
    }
    return parsed;
}

ChestSlot DBParseManager::parseChestSlot(const Json& slot) {
    return fromJson<ChestSlot>(slot);
}

void DBParseManager::parsePowerupItems(const Json& powerups) {
    readJson(powerups, state().gameState.powerups);
}

void DBParseManager::parseCompletedLevelIds(const Json& levelIds) {
    state().gameState.completedLevelIds.clear();
    readJson(levelIds, state().gameState.completedLevelIds);
}

void DBParseManager::parseChestAllSlots(const Json& slots) {
    state().seasonState.chestState.slots.clear();
    readJson(slots, state().seasonState.chestState.slots);
}

void DBParseManager::parseInventoryItems(const Json& items) {
    GameItems& owned = state().inventoryState.items;
    for (const auto& entry : entriesOf(items)) {
        const int id = fromJson<int>(jsonMember(entry.value(), "id"));
        // A newly owned item starts as a deep clone of its catalogue entry, so the player's values
        // written below do not reach the catalogue. An id that is neither owned nor in the
        // catalogue is skipped.
        if (!owned.contains(id) && GameItem::GetGameItemById(id))
            owned[id] = DeepClone(*DataProxy::gameData().gameItems.find(id));
        if (auto* item = owned.find(id))
            readJson(entry.value(), *item);
    }
}

void DBParseManager::parseMissionItems(const Json& missions) {
    readJson(missions, state().missionState.missions);
}

void DBParseManager::parseFriendGiftSent(const Json& userIds) {
    readJson(userIds, state().friendsState.giftSentIds);
}

void DBParseManager::parseFriends(const Json& friends) {
    readJson(friends, state().friendsState.friends);
}

void DBParseManager::parseFriendInvites(const Json& invites) {
    replaceEntries(invites, state().friendsState.invites);
}

void DBParseManager::parseInboxMessages(const Json& messages) {
    // Erasing first means that a listed key for which the parse yields no message ends up removed.
    for (const auto& entry : entriesOf(messages))
        state().inboxState.messages.erase(entry.key());
    for (auto& [key, message] : fromJson<InboxMessages>(messages)) {
        message->key = key;
        state().inboxState.messages[key] = std::move(message);
    }
}

void DBParseManager::parseInboxFeeds(const Json& feeds) {
    replaceEntries(feeds, state().inboxState.feeds);
}

void DBParseManager::parseClubMember(const Json& members, Club& club) {
    readJson(members, club.members);
}

void DBParseManager::parseClubJoinRequest(const Json& requests, Club& club) {
    replaceEntries(requests, club.joinRequests);
}

void DBParseManager::parseClubFeeds(const Json& feeds, Club& club) {
    // Feed items have no key to match by, so they are appended after those already held.
    for (ClubFeedItem& item : fromJson<std::vector<ClubFeedItem>>(feeds))
        club.feeds.push_back(std::move(item));
}

void DBParseManager::parseSeasonBoardsData(const Json& reply) {
    // Each board is taken on its own, so one without a season state does not hold back the other.
    parseBoard<SeasonUserRecord>(jsonMember(reply, "usersBoard"), state().seasonState.userSeason);
    parseBoard<SeasonClubRecord>(jsonMember(reply, "clubsBoard"), state().gameState.clubSeason);
}

} // namespace spotkick::model
