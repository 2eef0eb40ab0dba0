/*
 * Mirrors the player's and the club's parts of the live database into the shared state. Events are
 * written into a record by field name or handed to a parser, and then run their branch's action.
 * For most branches that action restarts a timer, so a burst of changes ends in a single saved
 * signal. Listeners for the player belong to the manager itself, and those for the club to a
 * separate owner that is replaced whenever the club id arrives. The game data must be loaded
 * before init, which reads the state to learn which paths to follow.
 */
#include "online/database/DBListenerManager.h"

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "foundation/model/DBParseManager.h"
#include "foundation/model/DataProxy.h"
#include "platform/database/LiveDatabase.h"

#include <boost/core/demangle.hpp>

namespace spotkick::net {

using namespace model;
using platform::DatabaseEvent;
using platform::ListenTo;

namespace {

/// One action of the back end changes dozens of fields; this much quiet ends the burst.
constexpr float kSettleSeconds = 0.4f;

UserState& state() {
    return DataProxy::userState();
}

/// The parsers take collections, so a single entry goes to them as a collection of one.
Json asCollection(const DatabaseEvent& entry) {
    return Json::object({{entry.key, entry.value}});
}

template <class Record>
void writeField(Record& record, const DatabaseEvent& event) {
    // The key of the event picks the field, and the field's type decides how the value is read. A
    // key that matches no field writes nothing.
    forEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        if (name != event.key)
            return;
        // A season's result can cease to exist. No other record can, and none is wiped by a stray null.
        if constexpr (std::derived_from<Field, SeasonMemberRecord>)
            if (event.value.is_null())
                field = {};
        JsonReader reader;
        reader.read(event.value, field);
        // Problems are only logged, so the branch's action still runs afterwards.
        for (const std::string& problem : reader.problems())
            log::error("Error objListenByList targetObj: {}, fieldType: {}, key: {}, val: {}, er: {}",
                       boost::core::demangle(typeid(Record).name()), boost::core::demangle(typeid(Field).name()), name,
                       dumpJson(event.value), problem);
    });
}

} // namespace

/// One path of the database, whose listeners all run `changed` after they have written.
class DBListenerManager::Branch {
public:
    using Action = std::function<void(const DatabaseEvent&)>;
    using Parser = std::function<void(const Json&)>;

    platform::LiveDatabase& database;
    // Copies of a branch share this reference, so the owner has to outlive any copy that a
    // listener keeps.
    const Owner& owner;
    std::string path;
    // May be empty, for a listener that should signal nothing.
    std::function<void()> changed;

    // The child may itself contain slashes. The owner and the action carry over to the new path.
    Branch operator/(const std::string& child) const { return {database, owner, path + '/' + child, changed}; }
    // The same path with another action; the branch it is called on stays as it was.
    Branch then(std::function<void()> next) const { return {database, owner, path, std::move(next)}; }

    template <class Record>
    void objListenByList(std::initializer_list<const char*> names, Record& record) const {
        // One listener for each field and not one for the record, so an event carries a single
        // field under its own name. The record is held by reference and must outlive the listener.
        for (const char* name : names)
            (*this / name).listen(ListenTo::Value, [&record](const DatabaseEvent& event) {
                writeField(record, event);
            });
    }

    /// A value that has been deleted is not passed on.
    void onValue(Parser parse) const {
        onExisting([parse](const DatabaseEvent& event) { parse(event.value); });
    }
    /// For a path that is one entry of a collection.
    void onEntry(Parser parse) const {
        onExisting([parse](const DatabaseEvent& event) { parse(asCollection(event)); });
    }
    void onAdded(Parser parse) const { onChild(ListenTo::ChildAdded, parse); }
    void onAddedOrChanged(Parser parse) const {
        // Both listeners use one parser, which therefore has to cope with an entry it has stored
        // before.
        onAdded(parse);
        onChild(ListenTo::ChildChanged, parse);
    }
    void eraseRemoved(auto& map) const {
        listen(ListenTo::ChildRemoved, [&map](const DatabaseEvent& event) { map.erase(event.key); });
    }

    void listen(ListenTo kind, Action action) const {
        // The action is copied into the listener, because the branch is often a temporary that is
        // gone when the event arrives.
        database.listen(path, kind, owner, [action, changed = changed](const DatabaseEvent& event) {
            // An error ends here: nothing is written and the branch's action does not run.
            if (!event.error.empty())
                return log::warning("DBListenerManager {}", event.error);
            // Writes first, so that whatever the branch's action runs finds the new value in
            // place.
            action(event);
            if (changed)
                changed();
        });
    }

private:
    void onChild(ListenTo kind, Parser parse) const {
        listen(kind, [parse](const DatabaseEvent& event) { parse(asCollection(event)); });
    }
    void onExisting(Action action) const {
        // The plain listener would run the branch's action even for a deleted value, so it gets
        // none, and the action is called below only after a real write. That call makes no test,
        // so the branch used here must have an action.
        then(nullptr).listen(ListenTo::Value, [action, changed = changed](const DatabaseEvent& event) {
            if (event.value.is_null())
                return;
            action(event);
            changed();
        });
    }
};

void DBListenerManager::init(platform::LiveDatabase& liveDatabase, const std::string& uid) {
    // Kept as a pointer, so the database must outlive the manager. This and the root path come
    // before the calls below, which build their branches from both.
    database = &liveDatabase;
    userRoot = "users/" + uid;
    listenGameState();
    getUserDBRef("infoState").objListenByList({"emailVerified", "email", "emailRewarded"}, state().infoState);
    listenSeason();
    listenShopAndMissions();
    listenInventory();
    listenFriends();
    listenInbox();
}

DBListenerManager::Branch DBListenerManager::getUserDBRef(const std::string& part) {
    return {*database, *this, userRoot + '/' + part, [this] { gameStateUpdate(); }};
}

DBListenerManager::Branch DBListenerManager::getClubDBRef() {
    // Needs membership to exist, so it may be called only while the player is in a club. The path
    // is fixed with the club id of this moment.
    return {*database, *membership, "clubs/" + state().gameState.clubId, [this] { clubStateUpdate(); }};
}

void DBListenerManager::listenGameState() {
    const Branch game = getUserDBRef("gameState");
    game.objListenByList({"golds", "diamonds", "dailyRewardLastRewardDay", "energyFillStartTime", "energyDrinks",
                          "teamInfo", "unlockedFeatures", "clubRole"},
                         state().gameState);
    // After the role, which decides what is followed of the club.
    game.then([this] { startListenClub(); }).objListenByList({"clubId"}, state().gameState);
    (game / "completedLevelIds").onValue(DBParseManager::parseCompletedLevelIds);
    // One path for each power-up in the loaded state, such as "powerups/p3" for type 3. Types
    // missing from the state at this point are not followed.
    for (const PowerupType type : state().gameState.powerups.keys())
        (game / fmt::format("powerups/p{}", static_cast<int>(type))).onEntry(DBParseManager::parsePowerupItems);
}

void DBListenerManager::listenSeason() {
    const Branch season = getUserDBRef("seasonState");
    season.objListenByList({"userSeason", "lastUserSeasonRecord", "lastClubSeasonRecord"}, state().seasonState);

    // The slots need both listeners below. When the last slot goes, the value is null and onValue
    // withholds it, so it is the removal listener that empties the map.
    const Branch chests = season / "chestState";
    chests.objListenByList({"extraSlot"}, state().seasonState.chestState);
    (chests / "slots").onValue(DBParseManager::parseChestAllSlots);
    (chests / "slots").eraseRemoved(state().seasonState.chestState.slots);
}

void DBListenerManager::listenShopAndMissions() {
    const Branch shop = getUserDBRef("shopState");
    shop.objListenByList({"customerSegment"}, state().shopState);
    // The key is captured by value because the loop variable is gone when an offer arrives. The
    // parser needs it to tell which offer it has been given.
    for (const std::string& key : state().shopState.specialShopOffers.keys())
        (shop / "specialShopOffers" / key).onEntry([key](const Json& offer) {
            DBParseManager::parseOffers(offer, key);
        });
    // Mission 7 is followed at "missionState/missions/m7". The ids are read once, here.
    for (const int id : state().missionState.missions.keys())
        getUserDBRef(fmt::format("missionState/missions/m{}", id)).onEntry(DBParseManager::parseMissionItems);
}

void DBListenerManager::listenInventory() {
    const Branch items = getUserDBRef("inventoryState/items");
    // The added event serves only to learn the key; the item's own listener then delivers its
    // value and later changes. The captured branch is the one from before then(nullptr), so it
    // still has the action that onEntry calls.
    items.then(nullptr).listen(ListenTo::ChildAdded, [items](const DatabaseEvent& item) {
        (items / item.key).onEntry(DBParseManager::parseInventoryItems);
    });
}

void DBListenerManager::listenFriends() {
    UserFriendsState& part = state().friendsState;
    const Branch branch = getUserDBRef("friendsState");
    branch.objListenByList({"giftReceivedCount", "giftRewardStartTime"}, part);
    (branch / "giftSentIds").onValue(DBParseManager::parseFriendGiftSent);
    (branch / "invites").onAdded(DBParseManager::parseFriendInvites);
    (branch / "invites").eraseRemoved(part.invites);

    // The friend list is derived from the map, so it is rebuilt after each addition, change or
    // removal, and before the saved signal is scheduled.
    const Branch friends = (branch / "friends").then([this, &part] {
        part.updateFriendList();
        gameStateUpdate();
    });
    friends.onAddedOrChanged(DBParseManager::parseFriends);
    friends.eraseRemoved(part.friends);
}

void DBListenerManager::listenInbox() {
    UserInboxState& inbox = state().inboxState;
    const Branch branch = getUserDBRef("inboxState");
    branch.objListenByList({"newMsgCount"}, inbox);
    (branch / "messages").onAddedOrChanged([&inbox](const Json& entry) {
        // Parsed first, so that the signal passes on the stored message. The lookup can find none,
        // and then there is no signal. A changed message is announced just like a new one.
        DBParseManager::parseInboxMessages(entry);
        if (const BaseInboxMessage* message = inbox.getMessageById(entry.begin().key()))
            inbox.onMessageAdded.emit(*message);
    });
    (branch / "messages").eraseRemoved(inbox.messages);
}

void DBListenerManager::startListenClub() {
    const UserGameState& game = state().gameState;
    // Goes first, because the old club's listeners hold references into the club object that is
    // replaced below.
    membership.reset();
    // Lets listenAllClub follow the feeds and members of the new club in its turn.
    isListeningAllClub = false;
    if (game.clubId.empty())
        return DataProxy::setClub(nullptr);

    // The new owner has to be in place before getClubDBRef, which refers to it.
    membership = std::make_unique<Owner>();
    ownClub = std::make_shared<Club>();
    // Shared while still empty; the listeners below fill this same object as their events arrive.
    DataProxy::setClub(ownClub);
    getClubDBRef().objListenByList({"info", "stats", "clubSeason"}, *ownClub);
    // Join requests are followed for these two roles only, judged by the role known when the club
    // id arrives.
    if (game.clubRole == ClubMemberRole::Captain || game.clubRole == ClubMemberRole::ViceCaptain) {
        const Branch requests = getClubDBRef() / "joinRequests";
        requests.onAdded([this](const Json& request) { DBParseManager::parseClubJoinRequest(request, *ownClub); });
        requests.eraseRemoved(ownClub->joinRequests);
    }
}

void DBListenerManager::listenAllClub() {
    // May be called again and again: the exchange sets the flag and returns its old value, so only
    // the first call for a club gets past. Without a club the flag is left alone.
    if (!membership || std::exchange(isListeningAllClub, true))
        return;
    (getClubDBRef() / "feeds").onAdded([this](const Json& item) { DBParseManager::parseClubFeeds(item, *ownClub); });
    const Branch members = getClubDBRef() / "members";
    members.onAddedOrChanged([this](const Json& member) { DBParseManager::parseClubMember(member, *ownClub); });
    members.eraseRemoved(ownClub->members);
}

void DBListenerManager::gameStateUpdate() {
    // Each change starts the wait anew. Changes at 0, 0.3 and 0.5 seconds give one signal, at
    // about 0.9.
    gameStateTimer.cancel();
    gameStateTimer = after(*this, kSettleSeconds, [] { DataProxy::instance().onGameStateSaved.emit(); });
}

void DBListenerManager::clubStateUpdate() {
    // A timer of its own, so that traffic in the club does not hold back the signal for the
    // player's state.
    clubTimer.cancel();
    clubTimer = after(*this, kSettleSeconds, [] { DataProxy::instance().onClubStateSaved.emit(); });
}

} // namespace spotkick::net
