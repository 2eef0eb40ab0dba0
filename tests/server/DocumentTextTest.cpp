#include "server/store/DocumentText.h"

#include "foundation/model/Chest.h"
#include "foundation/model/Club.h"
#include "foundation/model/UserGameState.h"
#include "foundation/model/UserInboxState.h"
#include "server/accounts/AccountRecords.h"

#include <gmock/gmock.h>

namespace spotkick::server {

namespace {

// Names as players type them, and bytes that no player should be able to send.
const std::string kName = "Ağaç \"FC\" \\ ⚽🏆\n\t\x01 \xff\xc3 ok";

// Builds a record from JSON; fields that the text leaves out keep their default values. The strict
// reader must report no problem, so that a slip in a test's text does not quietly leave a field
// empty and the comparison weaker.
template <class Record>
Record filled(const std::string& text) {
    JsonReader reader(JsonReader::Strictness::Strict);
    Record record{};
    reader.read(parseJson(text), record);
    EXPECT_THAT(reader.problems(), testing::IsEmpty());
    return record;
}

model::UserGameState richState() {
    // The amounts lie near the ends of a 32-bit int: -2147483648 is the lowest one, whose positive
    // counterpart does not fit. One powerup has a level without its price, and the other has no
    // levels.
    auto state = filled<model::UserGameState>(R"({
        "dailyRewardLastRewardDay": 3, "dailyRewardCurrDay": 4, "golds": 2000000000, "diamonds": -2147483648,
        "energyDrinks": 5, "energyFillStartTime": 1767000000,
        "powerups": {
            "p0": {"type": 0, "category": 1, "level": 2, "amount": 3,
                   "levels": [{"requires": {"golds": 10, "diamonds": 1}, "time": 5, "fans": 7}, {"time": 9}]},
            "p7": {"type": 7, "category": 3, "level": 0, "amount": 0, "levels": []}},
        "teamInfo": {"userId": "u1", "userdb": "db2", "fans": 12, "level": 3, "avatarId": 4, "avatarLevel": 1,
                     "stadId": 2, "stats": {"wins": 1, "goals": 9, "matchHistory": "2,1,0"}, "clubTag": "TAG",
                     "clubLogo": 5, "userLogo": 6},
        "completedLevelIds": {"level1": true, "level2": false},
        "unlockedFeatures": {"DailyReward": true, "FireShoot": true, "ClubJoin": true},
        "clubSeason": {"level": 2}, "clubId": "c9", "clubRole": 1})");
    // Set on the record and not in the JSON above, because its \xff and lone \xc3 are not UTF-8,
    // which a JSON text has to be.
    state.teamInfo.name = kName;
    return state;
}

TEST(DocumentText, GivesTheGameStateAsTheTreeGaveItWithoutTheLevelTables) {
    model::UserGameState state = richState();
    Json tree = toJson(state);
    // Takes from the tree what the writer is meant to leave out, so that the rest can be compared
    // whole.
    for (Json& powerup : tree["powerups"])
        powerup.erase("levels");

    const std::string text = toDocumentText(state);
    // Compared as text, so the order of the fields and the escaping must agree as well as the
    // values.
    EXPECT_EQ(text, dumpJson(tree));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("levels")));
    // Spelt out because a comparison with the tree would miss a change that affected both. It also
    // shows that fields holding zero, false or nothing are still written.
    EXPECT_EQ(toDocumentText(model::UserGameState{}), R"({"dailyRewardLastRewardDay":0,"dailyRewardCurrDay":0,)"
                                                      R"("golds":0,"diamonds":0,"energyDrinks":0,)"
                                                      R"("energyFillStartTime":0,"powerups":{},"teamInfo":{"name":"",)"
                                                      R"("userId":"","userdb":"","fans":0,"level":0,"avatarId":0,)"
                                                      R"("avatarLevel":0,"stadId":0,"stats":{"wins":0,"goals":0,)"
                                                      R"("matchCount":0,"loses":0,"rivalGoals":0,"draws":0,)"
                                                      R"("seasonWins":0,"matchHistory":""},"clubTag":"",)"
                                                      R"("clubLogo":0,"userLogo":0},"completedLevelIds":{},)"
                                                      R"("unlockedFeatures":{"DailyReward":false,)"
                                                      R"("SecondPowerup":false,"ThirdPowerup":false,)"
                                                      R"("ExtraTime":false,"SmallGoalPost":false,)"
                                                      R"("LargeGoalPost":false,"FakePlayers":false,)"
                                                      R"("InvisiblePlayers":false,"FreezePlayer":false,)"
                                                      R"("FireShoot":false,"InvisibleBall":false,)"
                                                      R"("ClubCreate":false,"ClubJoin":false},)"
                                                      R"("clubSeason":{"level":0},"clubId":"","clubRole":0})");
}

// The type's name is added to a failure because the calls below share this one expectation.
template <class Record>
void expectTheTreesText(const Record& record) {
    EXPECT_EQ(toDocumentText(record), dumpJson(toJson(record))) << typeid(Record).name();
}

TEST(DocumentText, GivesEachStoredRecordAsTheTreeGaveIt) {
    // Covers -1, the largest 32-bit int, keys with a dot in them, and both a filled and an empty
    // list inside settledMatches.
    auto ledger = filled<Ledger>(R"({"nextDueTime": 5, "lastDailyClaimTime": -1, "chestsWon": 2147483647,
        "doubleableGolds": 40, "userBoard": {"startTime": 1, "endTime": 2, "level": 3, "colm": 4},
        "clubBoard": {"colm": -1}, "clubBoardMember": "u7", "usedStepTokens": {"3.1": 100, "4.0": 200},
        "settledMatches": [{"time": 9, "isFriendly": true, "countedSteps": ["3.1", "4.0"]}, {"countedSteps": []}],
        "pushToken": "tok"})");
    ledger.pushToken = kName;

    auto club = filled<model::Club>(R"({
        "info": {"id": "c1", "slogan": "up", "tag": "T", "fans": 3, "memberLimit": 30, "memberCount": 2,
                 "isPrivate": true},
        "stats": {"wins": 4, "matchHistory": "2"},
        "members": {"u1": {"role": 0, "userId": "u1", "name": "one", "seasonRecord": {"userId": "u1", "points": 5}},
                    "u2": {"role": 2, "userId": "u2"}},
        "joinRequests": {},
        "feeds": [{"type": 1, "param": "{\"name\":\"x\",\"logo\":2}", "time": 8}],
        "clubSeason": {"level": 1},
        "seasonRecord": {"id": "c1", "colm": 2, "points": 30, "seasonResult": 1, "isClaimed": true}})");
    club.info.name = kName;

    auto chest = filled<model::Chest>(R"({"modelId": 2, "imgType": 1, "golds": 50, "diamonds": 0, "energyDrinks": 1,
        "desc": "a chest", "category": 2, "powerups": [{"type": 3, "level": 1, "amount": 2, "levels": [{"fans": 1}]}],
        "gameItemCards": [{"itemId": 7, "amount": 3}], "unlockedItemIds": [1, 2, 3]})");

    // The inbox holds its messages by kind, and one that no kind could read as nothing.
    auto inbox = filled<model::UserInboxState>(R"({"newMsgCount": 2,
        "messages": {"m1": {"type": 1, "isNotif": true, "param": "{}", "senderName": "s", "senderId": "i"},
                     "m2": {"type": 3, "action": 1, "title": "t", "desc": "d"}},
        "feeds": {"f1": {"title": "news", "type": 1, "sentTime": 3, "param": "{\"url\":\"x\"}"}}})");
    // Indexing a key that is not there adds a message with default values.
    inbox.messages["m3"];

    expectTheTreesText(ledger);
    expectTheTreesText(Ledger{});
    expectTheTreesText(club);
    expectTheTreesText(model::Club{});
    // The tree is compared whole here, so the level tables of a chest's powerups must be written,
    // unlike those of a game state.
    expectTheTreesText(chest);
    expectTheTreesText(std::vector<model::Chest>{chest, {}});
    expectTheTreesText(inbox);
    // A plain Json value must pass through the same writer, null included.
    expectTheTreesText(Json::parse(R"({"b":[1,2.5,null],"a":"é"})"));
    expectTheTreesText(Json());
}

TEST(DocumentText, IsParsedAsTheLibraryParsesIt) {
    // A repeated key takes its last value, so "twice" ends as 4. 18446744073709551615 is the
    // largest unsigned 64-bit number and -9223372036854775808 the lowest signed one; their
    // neighbours beyond fit no integer and have to be read as floating point. 2e-320 is smaller
    // than the smallest normal double.
    const std::string texts[] = {
        R"({"b":{"d":[1,{"e":[],"f":{}},-2.5e3,null],"c":"x"},"a":true,"z":false})",
        R"({"twice":1,"other":[{"twice":2,"twice":3}],"twice":4})",
        R"([18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809,-0,0.1,1E300,2e-320])",
        R"([[],[[{}]],"\u00e9\n\ud83c\udfc6\"\\\/\b\f\r\t\u0000"])",
        "\"A\xc3\xa7\xe2\x9a\xbd\xf0\x9f\x8f\x86\x7f ok\"",
        "7",
        " \t\r\n{ } ",
        toDocumentText(richState()),
    };
    for (const std::string& text : texts)
        EXPECT_EQ(parseDocumentText(text).dump(), Json::parse(text).dump()) << text;
    const std::string broken[] = {
        "",
        "{",
        R"({"a":1,})",
        "[1] 2",
        "[1E400]",
        "{\"a\" 1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[+1]",
        "tru",
        "[nul]",
        R"(["\ud83c"])",
        R"(["\udfc6"])",
        R"(["\x"])",
        R"(["\u12"])",
        "\"\x01\"",
        "\"\xff\"",
        "\"\xc3\"",
        "\"\xe0\x80\x80\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"open",
    };
    for (const std::string& text : broken) {
        EXPECT_THROW(parseDocumentText(text), std::runtime_error) << text;
        // Confirms that the library refuses the text too, so the list cannot demand more
        // strictness than the library has.
        EXPECT_FALSE(Json::accept(text)) << text;
    }
}

} // namespace

} // namespace spotkick::server
