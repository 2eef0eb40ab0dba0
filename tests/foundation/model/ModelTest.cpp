/*
 * Checks how a server reply becomes the player's state and how the rules for energy, offers,
 * chests, missions and seasons read it. The Model fixture joins the catalogue with a user state
 * given as JSON text, sends both through DBParseManager::parseGameData() and leaves the result in
 * DataProxy, where the static model functions find it. Later parse calls in a test work on that
 * same state, so their order matters. The plain TESTs run without a loaded state.
 */
#include "core/JsonRecord.h"
#include "core/Markup.h"
#include "foundation/model/Catalogue.h"
#include "foundation/model/ChestContents.h"
#include "foundation/model/DBParseManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/MissionStepToken.h"
#include "foundation/model/UserBanRecord.h"
#include "foundation/text/TimeFormat.h"
#include "tests/support/GameLanguages.h"
#include "tests/support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace spotkick::model {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Friday 3 January 2025, 10:00 UTC.
constexpr int kNow = 1735898400;

class Model : public testing::Test {
protected:
    Model() { load("{}"); }

    // A failed ASSERT_TRUE leaves only this function; the test that called it runs on.
    void load(const char* userState) {
        static const Json catalogue = Catalogue::load().clientDocument(kNow);
        Json reply = catalogue;
        reply["userState"] = parseJson(userState);
        // emplace() adds a part only where its key is absent, so what the caller gave stays.
        for (const char* part :
             {"gameState", "missionState", "shopState", "friendsState", "inventoryState", "infoState", "seasonState"})
            reply["userState"].emplace(part, Json::object());
        ASSERT_TRUE(DBParseManager::parseGameData(reply));
    }

    UserState& state() { return DataProxy::userState(); }

    DataProxy data;
    GameLanguages languages;
    LoggedErrors errors;
};

TEST(ServerClock, CountsFromTheArrivalOfTheServersTime) {
    // tick() takes a clock reading, not a step: the server's time arrives at 30.5, and 43.4 - 30.5
    // = 12.9 counts as 12 seconds.
    ServerClock clock;
    EXPECT_EQ(clock.timeInSeconds(), -1);
    clock.tick(30.5);
    EXPECT_EQ(clock.timeInSeconds(), 30);
    clock.synchronise(kNow);
    clock.tick(43.4);
    EXPECT_EQ(clock.timeInSeconds(), kNow + 12);
}

TEST_F(Model, EnergyRefillsWithTimeUpToTheLimit) {
    DataProxy::config() = {.energyLimit = 5, .energyRequireTime = 600};
    // One unit per full 600 s, up to the limit; a start in the future gives a negative amount.
    // 1500 s must come last, because the check after the loop reads the state it leaves: 2 units
    // and 300 s, so 300 s to go.
    const struct { int secondsAgo, energy; } cases[] = {{-600, -1}, {599, 0}, {99999, 5}, {1500, 2}};
    for (const auto& [secondsAgo, energy] : cases) {
        state().gameState.energyFillStartTime = kNow - secondsAgo;
        EXPECT_EQ(UserGameState::getEnergyAmount(), energy) << secondsAgo;
    }
    EXPECT_EQ(UserGameState::getSecondsToNextEnergy(), 300);
    DataProxy::config().energyRequireTime = 0;
    EXPECT_EQ(UserGameState::getEnergyAmount(), 5);
}

TEST_F(Model, ASecondLoadKeepsSomeCollectionsAndReplacesOthers) {
    load(R"({"gameState": {"golds": 5, "powerups": {"p1": {"type": 1}}, "completedLevelIds": {"level1": true}},
             "seasonState": {"chestState": {"slots": {"s0": {"id": "s0"}}}}})");
    state().inboxState.newMsgCount = 2;
    // powerups are merged, while golds falls back to 0 and completedLevelIds is replaced. load()
    // sends seasonState as an empty object, which empties the slots; it sends no inboxState, so
    // that count stays.
    load(R"({"gameState": {"powerups": {"p4": {"type": 4}}, "completedLevelIds": {"level2": true}}})");

    EXPECT_EQ(state().gameState.golds, 0);
    EXPECT_EQ(state().gameState.powerups.size(), 2u);
    EXPECT_THAT(state().gameState.completedLevelIds.keys(), ElementsAre("level2"));
    EXPECT_TRUE(state().seasonState.chestState.slots.empty());
    EXPECT_EQ(state().inboxState.newMsgCount, 2);
    EXPECT_THAT(errors.lines, IsEmpty());
    // A refused document must leave the config from the earlier load in place.
    EXPECT_FALSE(DBParseManager::parseGameData(parseJson(R"({"config": {}})")));
    EXPECT_GT(DataProxy::config().matchTime, 0);
}

TEST_F(Model, OwnedItemsAreCopiesOfTheCataloguesAndKeepTheirKindWhenCloned) {
    DBParseManager::parseInventoryItems(parseJson(
        R"({"a": {"id": 1, "level": 1, "cardAmount": 8}, "b": {"id": 16, "cardAmount": 99}, "c": {"id": 777}})"));
    EXPECT_THAT(errors.lines, ElementsAre("no game item id: 777"));
    EXPECT_EQ(GameItem::GetGameItemById(1)->level, 0);

    using enum UserInventoryState::Locked;
    EXPECT_EQ(UserInventoryState::getLevelUpReadyAvatarsFromInventory(Include).size(), 1u);
    // Include alone does not list item 16: the team must also have reached its unlockLevel.
    ownTeam().level = GameItem::GetGameItemById(16)->unlockLevel;
    EXPECT_EQ(UserInventoryState::getLevelUpReadyAvatarsFromInventory(Include).size(), 2u);
    EXPECT_EQ(UserInventoryState::getLevelUpReadyAvatarsFromInventory(Exclude).size(), 1u);

    // as() finds the derived kind only if the clone kept it, and clearing the copy's levels must
    // not reach the original.
    UserInventoryState copy = DeepClone(state().inventoryState);
    copy.items[1].as<AvatarItemData>()->levels.clear();
    EXPECT_NE(UserInventoryState::getFromInventory<AvatarItemData>(1)->nextLevelData(), nullptr);
}

TEST_F(Model, OffersTakeTheirKindFromTheirTypeAndAreUpdatedInPlace) {
    Offers& own = state().shopState.specialShopOffers;
    own =
        DBParseManager::parseOffers(parseJson(R"({"a": {"type": 14}, "b": {"type": 16}, "c": {"type": 8, "id": 3}})"));
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("no offer id: 16")));
    EXPECT_TRUE(own["a"].as<ChestSlotOffer>());
    const auto* video = own["c"].as<AdBundleOffer>();

    // The key c picks the stored offer and changes it in place, so video stays valid and the id
    // that this JSON lacks is kept.
    EXPECT_TRUE(DBParseManager::parseOffers(parseJson(R"({"x": {"type": 8, "watchCount": 2}})"), "c").empty());
    EXPECT_EQ(video->watchCount, 2);
    EXPECT_EQ(video->id, 3);
}

TEST_F(Model, ABundleListsWhatAnyDrawOfAllItsChestsCanGive) {
    // A probability of 10000 is certain and adds to both ends of a range, a lower one only to the
    // upper end: gold is 100 + 550 to 100 + 14900, cards 8 to 8 + 1, energy 0 to 1.
    const auto bundle = fromJson<Polymorphic<BaseOffer>>(parseJson(R"({"type": 2, "imgType": -1, "chestModels": [
        {"imgType": 4, "entities": [
            {"type": 2, "probability": 10000, "minAmount": 100, "maxAmount": 100},
            {"type": 0, "probability": 10000, "minAmount": 8, "maxAmount": 8, "ids": [1, 2], "maxVariant": 2},
            {"type": 4, "probability": 5000, "minAmount": 1, "maxAmount": 1}]},
        {"entities": {
            "a": {"type": 2, "probability": 10000, "minAmount": 550, "maxAmount": 14900},
            "b": {"type": 3, "probability": 10000, "minAmount": 10, "maxAmount": 19},
            "c": {"type": 0, "probability": 1500, "minAmount": 1, "maxAmount": 1, "ids": [3]}}}]})"));
    EXPECT_EQ(plainText(bundle->stylizedDesc()),
              "CONTAINS \nBag 2 X\nGold 650–15K\nDiamonds 10–19\nEnergy drink up to 1\nPlayer cards 8–9\n");
    EXPECT_EQ(bundle->getImgType(), 4);
    EXPECT_EQ(ChestContents::of(bundle.as<BaseBundleOffer>()->chestModels).cardAvatars, (AmountRange{2, 3}));
}

TEST_F(Model, OpeningAChestCostsADiamondForEveryStartedStretch) {
    ChestOpenOffer offer;
    offer.secsPerDiamond = 60;
    // Rounded up: 3601 s / 60 gives 61, 3600 s gives 60. An openTime of 0 takes the whole
    // interval, 120 / 60 = 2, and one that has passed costs nothing.
    const struct { int openTime, diamonds; } cases[] = {{kNow + 3601, 61}, {kNow + 3600, 60}, {0, 2}, {kNow - 500, 0}};
    for (const auto& [openTime, diamonds] : cases)
        EXPECT_EQ(offer.getOfferTimeRequire({.openTime = openTime, .interval = 120}).diamonds, diamonds);
}

TEST_F(Model, MissionsAreUpdatedStepByStepAndExpireAfterTheirLastSecond) {
    DBParseManager::parseMissionItems(parseJson(R"({"m7": {"id": 7, "events": {
        "e0": {"index": 0, "id": 12, "totalCount": 2, "count": 2, "isFinished": true}, "e1": {"index": 1, "totalCount": 3}}}})"));
    Mission& mission = *UserGameState::getMissionStateById(7);
    EXPECT_FALSE(mission.isCompleted());
    // Found by the id inside, not by the key, and merged: e1 keeps its totalCount of 3, so a count
    // of 3 completes it.
    DBParseManager::parseMissionItems(parseJson(R"({"any": {"id": 7, "events": {"e1": {"index": 1, "count": 3}}}})"));

    EXPECT_TRUE(mission.isCompleted());
    EXPECT_EQ(mission.claimableEventCount(), 1);
    EXPECT_EQ(mission.getEventTitle(0), "DAILY_EVENT_12_TITLE");
    // endTime is itself the last second in which the mission is available.
    mission.endTime = kNow;
    EXPECT_EQ(UserGameState::getAvailableMissionStatesByType(MissionType::DailyMission).size(), 1u);
    mission.endTime = kNow - 1;
    EXPECT_THAT(UserGameState::getAvailableMissionStatesByType(MissionType::DailyMission), IsEmpty());
}

TEST_F(Model, TypedNamesAreNeverReadAsMarkup) {
    DBParseManager::parseInboxMessages(parseJson(R"({"k": {"type": 1, "senderName": "<b>Eve"}, "odd": {"type": 9}})"));
    EXPECT_THAT(state().inboxState.messages.keys(), ElementsAre("k"));
    const BaseInboxMessage& gift = *state().inboxState.getMessageById("k");
    EXPECT_EQ(gift.key, "k");
    EXPECT_EQ(plainText(gift.titleStr()), "<b>Eve sent you a gift!");
    EXPECT_EQ(plainText(Club::NameWithClubTag("</color>Eve", "<b>")), "[<b>] </color>Eve");
}

TEST_F(Model, ABoardWithoutAnOwnRowClearsThePlayersButNotTheClubs) {
    const auto boards = [](const char* board) { return Json{{"usersBoard", board}, {"clubsBoard", board}}; };
    DBParseManager::parseSeasonBoardsData(boards(R"({"seasonState": {}, "record": {"colm": 1}, "board": []})"));
    // Without a record the player's season is reset, but the clubs' keeps its place from the first
    // reply.
    DBParseManager::parseSeasonBoardsData(
        boards(R"({"seasonState": {}, "board": [{"name": "Ana"}, {"botNameIndex": 4}]})"));

    const Season& own = state().seasonState.userSeason;
    EXPECT_FALSE(own.isPlaced());
    EXPECT_TRUE(state().gameState.clubSeason.isPlaced());
    EXPECT_EQ(own.memberRecords_ClientOnly.at(0)->shownName(), "Ana");
    EXPECT_THAT(own.memberRecords_ClientOnly.at(1)->shownName(), HasSubstr("Player"));
}

TEST(SeasonSettings, EndsAtTheNextListedHourExceptOnItsFirstDay) {
    constexpr int kSundayEvening = kNow + 2 * kSecondsPerDay + 10 * kSecondsPerHour;
    constexpr int kWeek = 7 * kSecondsPerDay;
    // "0:20" is Sunday at 20:00 UTC; the two entries before it name no hour and are passed over.
    const SeasonSettings weekly{.endDates = {"x", "0:", "0:20"}};
    EXPECT_EQ(weekly.getEndTime(29, kNow), kSundayEvening);
    // At 22:30 on Sunday the 5th, a season begun on the 29th, a week earlier, ended at 20:00; one
    // begun on the 5th itself runs another week.
    EXPECT_EQ(weekly.getEndTime(29, kSundayEvening + 9000), kSundayEvening);
    EXPECT_EQ(weekly.getEndTime(5, kSundayEvening + 9000), kSundayEvening + kWeek);
    EXPECT_EQ(SeasonSettings{}.getEndTime(1, kNow), -1);
    // A period includes its start but not its end: at the very second of the end the next one
    // begins.
    EXPECT_EQ(weekly.periodAt(kSundayEvening - 1)->startTime, kSundayEvening - kWeek);
    EXPECT_EQ(weekly.periodAt(kSundayEvening)->endTime, kSundayEvening + kWeek);
}

TEST(MissionStepToken, SurvivesTheTripAndRefusesOtherTexts) {
    // The last number is split around the rest: 1234, then 00107, 02 and the last eight digits of
    // kNow, 35898400, then 5678.
    const std::string text = MissionStepToken{107, 2, kNow, 12'345'678}.encode();
    EXPECT_EQ(text, "12340010702358984005678");
    EXPECT_EQ(MissionStepToken::decode(text)->encode(), text);
    EXPECT_FALSE(MissionStepToken::decode(text + "0"));
    EXPECT_FALSE(MissionStepToken::decode("-" + text.substr(1)));
}

TEST(UserBanRecord, CountsDownInEnglish) {
    EXPECT_EQ(UserBanRecord::formatRemainTime(90061), "1 days 01:01:01 left");
    EXPECT_EQ(UserBanRecord{}.remainTime(), 0);
}

} // namespace

} // namespace spotkick::model
