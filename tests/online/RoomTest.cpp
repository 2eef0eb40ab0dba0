/*
 * Plays two clients against one relay server: the game's own NetClientManager and a bare
 * RelayClient that acts as the rival. NotingMatch takes the place of the real match screen and
 * lists what gets through to it, while rivalHeard lists the command codes that reach the other
 * side. Whoever enters the room first is its host, so the order of enterRoom and rivalEntersRoom
 * decides the game's role. Other tests cover the room search, rematches, traffic counts and the
 * choice of a bot.
 */
#include "foundation/config/UserSettings.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/UiRoot.h"
#include "online/commands/Command.h"
#include "online/commands/NetworkCMDManager.h"
#include "online/rooms/Matchmaking.h"
#include "online/rooms/NetClientManager.h"
#include "platform/wire/RoomFilter.h"
#include "tests/support/Scenario.h"

namespace spotkick::test {
namespace {

using namespace net;
using model::MatchStateEnum;
using model::MatchType;
using testing::ElementsAre;

/// A match screen that only notes what reaches it.
class NotingMatch : public view::BaseScreen, public RelayMatch {
public:
    MatchType matchType() const override { return rival ? MatchType::Online : MatchType::NotSet; }
    MatchStateEnum matchState() const override { return MatchStateEnum::PLAYING; }
    bool isPractice() const override { return false; }
    void onTeamInfo(const model::TeamInfoData& card) override {
        rival = card;
        heard.push_back("card");
    }
    void onChangeMatchState(MatchStateEnum, int) override { heard.push_back("state"); }
    void onScore(bool) override { heard.push_back("score"); }
    void onTalk(int) override { heard.push_back("talk"); }
    void startPractice(Practice) override {}
    void onJoinRoom() override {}
    void onAddSpot(int, int) override {}
    void onShoot(const std::vector<int>&, int, int) override {}
    void onChangeBallOwner(int) override {}
    void onRematchRequest() override {}
    void onRematchReject() override {}
    void onBallCaptureRequest(int) override {}
    void onSlowConnection() override {}
    void onUsePowerup(model::PowerupType) override {}
    void onActivateBoost(bool) override {}
    void onUpdateBallTarget(int, int, int) override {}

    std::optional<model::TeamInfoData> rival;
    std::vector<std::string> heard;
};

class Room : public Scenario {
protected:
    Room() { startGame(); }

    static NetClientManager& client() { return NetClientManager::instance(); }
    // Replaces whatever the container holds, so a reference from an earlier call dangles after the
    // next one.
    static NotingMatch& showMatch() {
        Node& screens = *view::UiRoot::instance().screenContainer;
        screens.destroyChildren();
        auto& match = screens.addChild("match").add<NotingMatch>();
        match.screenType = view::ScreenType::Match;
        match.show();
        return match;
    }
    /// Sets a match up as the game does, with the noting screen in place of the real one.
    static void setUp(NetClientManager::MatchAccess access) {
        client().setupMatch(access);
        showMatch();
    }
    // Joins through the relay directly, without setupMatch, so it has to connect ResolveCommand
    // itself for commands to reach the screen.
    void enterRoom() {
        client().relay().onEvent.connect(NetworkCMDManager::ResolveCommand);
        client().relay().joinOrCreateRoom("duel1", {});
        waitUntil([] { return client().isInRoomOfCurrentMatch(); });
    }
    /// A client of the game's own application, which alone can share its rooms.
    void rivalEntersRoom(const platform::RoomOptions& room = {}) {
        rival.emplace(platform::RelaySettings{server.url(), Config::relayAppId(), Config::GameServerApi,
                                              [&auth = other().auth](auto onToken) { auth.relayToken(onToken); }});
        using enum platform::RelayState;
        // The rival has no loop of its own and advances only when the server is polled.
        server.onPoll.connect(*rival, [this] { rival->poll(); });
        rival->onEvent.connect([this](const platform::RelayEvent& event) {
            // Codes from kFirstRelayEvent upwards belong to the relay itself and are no game
            // commands.
            if (event.code < platform::kFirstRelayEvent)
                rivalHeard.push_back(Command{event.code});
        });
        rival->connectToNameServer();
        // Each request is repeated until it returns true, as the rival cannot take the next step
        // before the relay has finished the previous one.
        waitUntil([this] { return rival->connectToMasterServer(client().bestRegion); });
        waitUntil([&] { return rival->joinOrCreateRoom("duel1", room); });
        waitUntil([this] { return rival->state() == Joined; });
    }
    void rivalSends(std::initializer_list<AnyCommand> commands) {
        for (const AnyCommand& command : commands)
            rival->raiseEvent({static_cast<std::uint8_t>(codeOf(command)), encodeCommand(command)},
                              platform::Delivery::Reliable);
        wait(1);
    }

    std::optional<platform::RelayClient> rival;
    std::vector<Command> rivalHeard;
};

TEST_F(Room, TheHostAnswersCardsAndTakesNoScoreOrStateFromTheJoiner) {
    using namespace command;
    NotingMatch& match = showMatch();
    enterRoom();
    rivalEntersRoom();
    NetworkCMDManager::CmdTalkBubble(1);
    const SendTeamInfo strangeCard{{.name = "Newer game", .avatarId = 99, .stadId = 1}};
    // The first Talk comes before any card and is dropped, the second card is not handed to the
    // screen again, and Score and ChangeMatchState are ignored because the game is the host here.
    // That leaves "card" and the last "talk".
    rivalSends({Talk{}, strangeCard, strangeCard, Score{}, ChangeMatchState{}, Talk{}});
    NetworkCMDManager::CmdScore(true);
    wait(1);

    EXPECT_TRUE(client().isServer());
    EXPECT_THAT(match.heard, ElementsAre("card", "talk"));
    // The card was sent with avatarId 99 and stadId 1, and the match gets 1 and 20 in their place.
    EXPECT_EQ(std::pair(match.rival->avatarId, match.rival->stadId), std::pair(1, 20));
    EXPECT_THAT(rivalHeard, ElementsAre(Command::SendTeamInfo, Command::SendTeamInfo, Command::Score));
}

TEST_F(Room, TheJoinerObeysTheHostUntilAnotherMatchScreenOpens) {
    using namespace command;
    rivalEntersRoom();
    NotingMatch& match = showMatch();
    enterRoom();
    rivalSends({SendTeamInfo{}, ChangeMatchState{}, Score{}});
    EXPECT_THAT(match.heard, ElementsAre("card", "state", "score"));
    EXPECT_THAT(rivalHeard, testing::IsEmpty());

    NotingMatch& next = showMatch();
    // The room belongs to the earlier screen, so commands still arriving from it must not touch
    // the new one.
    rivalSends({SendTeamInfo{}, Score{}});
    EXPECT_THAT(next.heard, testing::IsEmpty());
}

TEST_F(Room, ASearchFindsARivalTwoLevelsAwayButNotTheLastOneAndABeginnerHides) {
    platform::RoomOptions rivalsRoom = ownRoomOptions();
    rivalsRoom.properties["C0"] = kWidestJoinWindow;
    rivalsRoom.properties["C2"] = other().uid();
    rivalEntersRoom(rivalsRoom);
    const auto search = [this] {
        setUp(NetClientManager::MatchAccess::Public);
        waitUntil([] { return client().isInRoomOfCurrentMatch(); });
        return *client().relay().room();
    };

    EXPECT_FALSE(search().isVisible);
    model::ownTeam().stats.wins = 2;
    // The rival of the last match is passed over, so this search ends in a visible room of the
    // player's own although duel1 is open. With the id cleared, the same search ends in duel1.
    client().lastRivalId = other().uid();
    const platform::RoomInfo own = search();
    EXPECT_TRUE(own.isVisible && own.name.starts_with("pumatch" + uid()));
    client().lastRivalId.clear();
    EXPECT_EQ(search().name, "duel1");
}

TEST_F(Room, ARematchMovesOnToTheNextRoomAndAFailureLeadsBackToTheMenus) {
    using namespace view;
    client().privateRoomInfo = {.name = "duel1", .isFriendly = true};
    // Nobody has opened duel1 yet, so the private match cannot start and the player lands on the
    // main screen with a message.
    setUp(NetClientManager::MatchAccess::Private);
    EXPECT_EQ(textOf("descTxt"), Translate("RIVAL_LEFT_MATCH"));
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Main));
    tap("okBtn");

    showMatch();
    enterRoom();
    // No setupMatch follows: rematch() itself leads to the next room, whose name gains an R, so
    // duel1 becomes duel1R.
    client().rematch();
    ASSERT_TRUE(stepUntil([] { return client().privateRoomInfo->isRematch; }));
    showMatch();
    waitUntil([] { return client().isInRoomOfCurrentMatch(); });
    EXPECT_EQ(client().currRoomName(), "duel1R");
    wait(6);
    EXPECT_TRUE(BasePopup::popups().empty());

    server.stop();
    waitUntil([] { return BaseScreen::isCurrent(ScreenType::Main); });
    EXPECT_EQ(textOf("descTxt"), Translate("DISCONNECT"));
    server.start();
    tap("okBtn");
    EXPECT_NE(client().getClientState(), platform::RelayState::Disconnected);
}

TEST_F(Room, TrafficIsCountedFromTheSetupOfEachMatch) {
    Config::instance().showTrafficStats = true;
    showMatch();
    enterRoom();
    rivalEntersRoom();
    // 2000 indices at two bytes each add about 4000 bytes to the first match, far more than
    // entering the next room should cost. Without a reset at setup the counter could only grow and
    // the last check would fail.
    rivalSends({command::Shoot{.spotIndices = std::vector<int>(2000)}});
    client().leaveRoom(/*becomeInactive=*/false);
    waitUntil([] { return client().getClientState() == platform::RelayState::ConnectedToMasterServer; });
    const unsigned afterFirstMatch = client().relay().traffic().receivedBytes;

    setUp(NetClientManager::MatchAccess::Public);
    waitUntil([] { return client().isInRoomOfCurrentMatch(); });

    EXPECT_LT(client().relay().traffic().receivedBytes, afterFirstMatch);
}

TEST_F(Room, BeginnersAndPlayersOnABadRunMeetBotsWhichGetEasier) {
    // The rows share the saved bot level, so their order matters: it starts at 3, drops to 2 and
    // 1, and then stays at 1. One win meets a bot at an unchanged level. With more wins the last
    // two results decide: "2,0,1" ends in two entries other than 2 and meets a bot, while "0,2,0"
    // does not.
    const struct {
        int wins;
        const char* history;
        bool meetsBot;
        int botLevelAfter;
    } cases[] = {{1, "2,2", true, 3},   {2, "0", false, 3},  {9, "0,2,0", false, 3},
                 {9, "2,0,1", true, 2}, {9, "0,0", true, 1}, {9, "0,0", true, 1}};
    UserSettings::instance().saveAI(3);
    for (const auto& [wins, history, meetsBot, botLevelAfter] : cases) {
        model::ownTeam().stats = {.wins = wins, .matchHistory = history};
        EXPECT_EQ(shouldMeetBot(), meetsBot) << history;
        EXPECT_EQ(UserSettings::instance().aiLevel(), botLevelAfter) << history;
    }
}

TEST_F(Room, TheFilterWidensByLevelAndNoRivalIdCanBendIt) {
    // A reference into the live state, changed between the two steps: the room is described at
    // level 3 and searched for at level 5. The gap of 2 is outside a window of 1 and inside a
    // window of 2.
    int& level = model::DataProxy::userState().seasonState.userSeason.level;
    level = 3;
    const platform::RoomProperties room = ownRoomOptions().properties;
    level = 5;
    const auto finds = [&](int window, const std::string& lastRival) {
        return platform::RoomFilter::parse(rivalFilter(window, lastRival)).value().matches(room);
    };
    EXPECT_FALSE(finds(1, ""));
    EXPECT_TRUE(finds(2, ""));
    // The room is the player's own, so naming that id as the last rival excludes it.
    EXPECT_FALSE(finds(2, uid()));
    // The quotes must be taken as part of the id; read as filter text they would add conditions of
    // their own.
    EXPECT_TRUE(finds(2, "x' AND C0 = 9 AND C2 != '"));
}

} // namespace
} // namespace spotkick::test
