/*
 * Plays online matches between this side and a rival, then compares what the two saw, what the
 * server recorded and which way out each was given. Plain calls act on this side, asRival runs its
 * work on the rival's side and hands back the result, and onBoth does the work on the two of them.
 * A scenario first calls meet with the role this side takes, then waits for a match state, and
 * after that scores, ends or disturbs the match. The parameterised suites repeat one scenario over
 * line qualities and over the moments at which a rival can vanish.
 */
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/text/Translate.h"
#include "online/commands/Command.h"
#include "online/rooms/NetClientManager.h"
#include "screens/home/levels/LevelupPanel.h"
#include "tests/support/Duel.h"
#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <set>

namespace spotkick::test {
namespace {

using namespace view;
using enum model::MatchStateEnum;
using model::MatchStateEnum;
using net::Command;
using net::NetClientManager;
using platform::RelayState::Disconnected;
using server::Account;

// One packet in twenty goes missing; a loss of 1 drops everything.
constexpr SimulatedNetwork::Line kPoorLine{.roundTripMs = 150, .loss = 0.05};
// Limit in seconds for waits that depend on scripted play, where nobody can say when a goal will
// come.
constexpr float kLongestMatch = 600;

class DuelScenario : public Duel {
public:
    using Duel::Role;

protected:
    // Joins the score and the logged events in one string, so that a single comparison between the
    // sides covers both. A 2:1 match gives "2:1 " followed by its events.
    static std::string outcome() {
        return fmt::format("{}:{} {}", match().teamAScore, match().teamBScore,
                           match().matchLog().entries().at("events"));
    }

    /// A player's record as the server has it.
    std::string ledger(const std::string& userId) {
        // The callback fills this by reference, so the text is right only because withAccount has
        // run it by the time it returns.
        std::string text;
        withAccount(userId, [&text](Account account) {
            text = fmt::format("{} matches, {} lost", account.team().stats.matchCount, account.team().stats.loses);
        });
        return text;
    }

    // Runs the work on whichever side hosts, so callers need not know the roles. The score and the
    // clock are changed there, and the other side has to learn of it over the connection.
    void onHost(auto work) {
        if (match().isHost())
            work();
        else
            asRival(work);
    }

    // Makes the host the leader whatever role this side has. When the rival hosts, the closing
    // wait also proves that the goal has reached this side.
    void scoreForTheHost() {
        waitFor(PLAYING);
        onHost([] { match().score(true); });
        waitFor(GOAL);
    }

    void blowTheWhistle() {
        // After a goal the state is GOAL, so this lets play resume before the clock is emptied.
        // The wait for OVER on both sides then means that neither is still playing when the helper
        // returns.
        waitFor(PLAYING);
        onHost([] { match().remainingTime = 0; });
        onBoth([this] { waitFor(OVER); });
    }

    void playToTheResult() {
        scoreForTheHost();
        blowTheWhistle();
        onBoth([this] { awaitResult(); });
    }

    // A friendly ends on a different panel from a ranked match, hence the two button paths. A
    // level-up panel may turn up first; it ends the wait as well and is skipped, so that callers
    // can go on to the result's own buttons.
    void awaitResult() {
        const char* wayOut = game::Match::isFriendlyMatch() ? "duelCompletePanel/leaveBtn" : "resultPanel/leaveBtn";
        expectSoon("the result", [wayOut] { return isShown(wayOut) || LevelupPanel::showing(); });
        if (LevelupPanel::showing())
            tap("levelupPanel/skipBtn");
    }

    void dismissAlert(const char* key) {
        EXPECT_EQ(textOf("Alert/descTxt"), Translate(key));
        tap("Alert/okBtn");
    }
};

class WholeDuel : public DuelScenario, public testing::WithParamInterface<SimulatedNetwork::Line> {};

TEST_P(WholeDuel, BothSeeTheSameMatchArePaidOnceAndPlayARematch) {
    setLine(GetParam());
    // Both amounts are read before the search, because meeting a rival already leads into a match
    // that costs energy and pays gold.
    const int golds = model::DataProxy::gameState().golds;
    const int energy = model::UserGameState::getEnergyAmount();
    std::set<Command> heard;
    const Owner listener;
    // Connected before the players meet, so that commands from the first moments count too. The
    // codes gather in a set, where repeats do no harm.
    NetClientManager::instance().relay().onEvent.connect(
        listener, [&heard](const platform::RelayEvent& event) { heard.insert(static_cast<Command>(event.code)); });

    meet(Role::Joiner);
    EXPECT_EQ(match().getMyRival().info.userId, rivalUid);
    waitFor(PLAYING);
    // The joiner plays as team B, yet its own player has to stand in the left half of its own
    // screen.
    EXPECT_LT(match().getMyTeam().player().position().x, Config::gameSize.x / 2);
    // With the clock held, the match cannot run out before the scripted players have scored at
    // both ends. The whistle is blown by hand later on.
    onBoth([this] {
        match().timeStopped = true;
        match().node().add<ScriptedPlayer>(options.seed);
        tap("powerup0Btn");
    });
    waitFor(GOAL, kLongestMatch);
    asRival([this] { tap("talkBubbleMenu/emoji0"); });
    waitFor("rivalTalkBubble/bubble");

    // The includes algorithm needs both ranges in the same sorted order, which two sets of the
    // same type give.
    const std::set everything{Command::Shoot, Command::ChangeBallOwner, Command::BallCaptureRequest,
                              Command::UsePowerup, Command::ActivateBoost};
    const auto hasSeenAll = [&] {
        return match().teamAScore > 0 && match().teamBScore > 0 && std::ranges::includes(heard, everything);
    };
    expectSoon("goals at both ends, and every kind of move", hasSeenAll, kLongestMatch);
    blowTheWhistle();
    EXPECT_EQ(outcome(), asRival([] { return outcome(); }));

    onBoth([this] { awaitResult(); });
    // This side joined, so it is team B and the host is team A. At 3:1 the lead is -2, and the
    // comparison prints as 1 for this side and 0 for the rival. A draw prints 0 for both.
    const int lead = match().teamBScore - match().teamAScore;
    EXPECT_EQ(ledger(uid()), fmt::format("1 matches, {:d} lost", lead < 0));
    EXPECT_EQ(ledger(rivalUid), fmt::format("1 matches, {:d} lost", lead > 0));
    // The gold saved on the server is set against the amount before the match, so the panel must
    // show what was really paid and not a figure of its own.
    const int pay = saved([](Account account) { return account.game().golds; }) - golds;
    EXPECT_EQ(textOf("resultPanel/goldTxt"), "+ " + std::to_string(pay));

    // Copied now, because match() gives the new match once the rematch begins. The new room has
    // the old name with an R at the end.
    const std::string firstRoom = match().roomName;
    tap("playAgainBtn");
    asRival([this] { tap("Alert/yesBtn"); });
    expectSoon("the rematch", [&] { return match().roomName == firstRoom + 'R'; });
    playToTheResult();
    EXPECT_EQ(outcome(), asRival([] { return outcome(); }));
    // The losses are left out, since the first match was decided by scripted play and may have
    // gone either way.
    for (const std::string& player : {uid(), rivalUid})
        EXPECT_THAT(ledger(player), testing::StartsWith("2 matches"));
    // Two matches were played, at one energy each.
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy - 2);
}

// googletest wants a different name for each value. The loss alone decides it here, so a further
// line with loss would be a second "Poor" and needs another rule.
INSTANTIATE_TEST_SUITE_P(Line, WholeDuel, testing::Values(SimulatedNetwork::Line{}, kPoorLine),
                         [](const auto& row) { return row.param.loss > 0 ? "Poor" : "Perfect"; });

TEST_F(DuelScenario, ABallTakenAsTheHostCountsAGoalCanStillBeKickedOff) {
    meet(Role::Host);
    onBoth([this] { waitFor(PLAYING); });
    // Both sides are made to agree that team A touched the ball last. The rival then takes it for
    // team B and sends word, and the host counts its goal right after, without first waiting for
    // that word to arrive.
    onBoth([] { match().ball->prevOwner = &match().teamA->player(); });
    asRival([] { match().ball->changeOwner(&match().teamB->player(), game::SendToRival::Yes); });
    match().score(true);

    waitFor(PLAYING);
    asRival([] { match().node().add<ScriptedPlayer>(1); });
    // Team A scored, so the kick-off belongs to team B. It can happen only if the ball taken
    // during the goal did not leave the rival's player unable to get it again.
    expectSoon("the kick-off", [] { return match().teamB->player().hasBall(); });
}

TEST_F(DuelScenario, AFriendlyAndItsRematchCostAndPayNothing) {
    const int energy = model::UserGameState::getEnergyAmount();
    // A friendly's room is named after the player who made it.
    std::array<char, 32> maker{};
    // At most 31 characters are copied into the zeroed array, so a terminator remains and data()
    // can be read as a string. A uid of 36 characters loses its last five, on both sides alike,
    // since both build the room name from this array.
    std::ranges::copy(uid().substr(0, maker.size() - 1), maker.begin());
    const std::string room = "rn" + std::string(maker.data()) + "1";
    onBoth([this, maker] {
        NetClientManager& client = NetClientManager::instance();
        // The two sides give the same room name, and the one that is not the twin marks itself as
        // its creator. The details have to be in place before setupMatch is called.
        client.privateRoomInfo = {.name = "rn" + std::string(maker.data()) + "1",
                                  .isUserCreated = !TwinProcess::isTwin(),
                                  .isFriendly = true};
        client.setupMatch(NetClientManager::MatchAccess::Private);
        // Longer than a public search waits before it takes a bot.
        wait(TwinProcess::isTwin() ? 0 : 15);
    });
    playToTheResult();
    // This side made the room and therefore hosts, and the host is the one for whom
    // playToTheResult scores.
    EXPECT_EQ(textOf("duelCompletePanel/matchResultTxt"), TranslateUpper("YOU_WIN"));
    EXPECT_EQ(asRival([this] { return textOf("duelCompletePanel/matchResultTxt"); }), TranslateUpper("YOU_LOSE"));

    asRival([this] { tap("rematchBtn"); });
    tap("Alert/yesBtn");
    // A maker "abc" gives the room "rnabc1" and the rematch "rnabc1R".
    expectSoon("the rematch", [&] { return match().roomName == room + "R"; });
    playToTheResult();

    // The second rematch is refused, so exactly two friendlies have been played when the record
    // and the energy are compared with their starting values.
    tap("rematchBtn");
    asRival([this] { tap("Alert/noBtn"); });
    waitFor("duelCompletePanel/rivalLeftBubble");
    EXPECT_EQ(ledger(uid()), "0 matches, 0 lost");
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy);
}

TEST_F(DuelScenario, TwoWhoPressRematchTogetherPlayItWithNoQuestion) {
    meet(Role::Host);
    // The rounds are chained: the rematch agreed in the first is the match played out at the start
    // of the second. Its room is thus one letter longer again.
    for (const float apartSeconds : {0.0f, 0.05f}) {
        SCOPED_TRACE(fmt::format("{} s apart", apartSeconds));
        playToTheResult();
        // A rematch's room is named after the last one, with one more letter.
        const size_t nextRoom = match().roomName.size() + 1;
        pressNow("playAgainBtn");
        wait(apartSeconds);
        asRival([this] { pressNow("playAgainBtn"); });
        onBoth([this, nextRoom] {
            expectSoon("the rematch", [nextRoom] { return match().roomName.size() == nextRoom; });
            // Two presses that cross must count as agreement, so neither side may be left with a
            // question to answer.
            EXPECT_FALSE(isShown("Alert/yesBtn"));
        });
    }
}

TEST_F(DuelScenario, ARivalWhoTurnsTheRematchDownAfterWinningIsSaidToHaveLeftAndNoMore) {
    meet(Role::Joiner);
    playToTheResult();
    tap("playAgainBtn");
    asRival([this] { tap("Alert/noBtn"); });
    EXPECT_EQ(textOf("resultPanel/rivalLeftBubble"), Translate("RIVAL_HAS_LEFT"));
    // The rival hosted and won. Its leaving afterwards must not turn this side's defeat into a win
    // by forfeit.
    EXPECT_EQ(textOf("resultPanel/matchResultTxt"), TranslateUpper("YOU_LOSE"));
}

TEST_F(DuelScenario, TheRematchQuestionGoesWithTheRivalWhoAskedIt) {
    meet(Role::Host);
    playToTheResult();
    asRival([this] { tap("playAgainBtn"); });
    waitFor("Alert/yesBtn");
    asRival([this] { tap("resultPanel/leaveBtn"); });
    waitFor("resultPanel/rivalLeftBubble");
    expectSoon("the question to close", [] { return !isShown("Alert"); });

    // With the rival gone there is nobody to ask, so a press has to leave the player on the result
    // panel.
    tap("playAgainBtn");
    wait(2);
    EXPECT_TRUE(isShown("resultPanel"));
}

TEST_F(DuelScenario, ARematchCannotBeAcceptedWithoutEnergy) {
    meet(Role::Host);
    playToTheResult();
    // Done after the match, which needs energy itself. The empty loop ends when spendEnergy
    // reports that nothing was left to spend.
    editPlayer([](Account account) {
        while (account.spendEnergy()) {
        }
    });
    asRival([this] { tap("playAgainBtn"); });
    tap("Alert/yesBtn");
    waitFor(PopupType::NoEnergy);
    asRival([this] { waitFor("resultPanel/rivalLeftBubble"); });
}

TEST_F(DuelScenario, ASlowLineIsShownToBothAndATerribleOneEndsTheMatch) {
    meet(Role::Host);
    waitFor(PLAYING);
    // Slow enough for the warning but not for the end of the match, which takes the 500 ms set
    // further down.
    setLine({.roundTripMs = 220});
    onBoth([this] { waitFor("connRivalWarning"); });

    // With its own cut-off disabled, the rival stays until this side gives up. Otherwise both
    // might leave at once, and the rival would not be told that the other had left.
    asRival([] { Config::instance().noSlowConnDisconnectMode = true; });
    setLine({.roundTripMs = 500});
    waitFor("Alert", 40);
    dismissAlert("DISCONNECT_SLOW_CONNECTION");
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Season));
    EXPECT_EQ(asRival([this] { return textOf("Alert/descTxt"); }), Translate("RIVAL_LEFT"));
}

TEST_F(DuelScenario, ADatagramThatTheSystemRefusesToSendIsLostButTheConnectionHolds) {
    meet(Role::Host);
    waitFor(PLAYING);
    // Only the rival's line refuses, a quarter of what it sends. The line is mended again before
    // its state is read.
    setRivalLine({.refused = 0.25});
    wait(5);
    setRivalLine({});
    EXPECT_EQ(asRival([] { return std::string(enumName(NetClientManager::instance().getClientState())); }), "Joined");
    playToTheResult();
    EXPECT_EQ(outcome(), asRival([] { return outcome(); }));

    // A socket that refuses everything is as good as a lost line, and is timed out as one.
    setRivalLine({.refused = 1});
    asRival([this] {
        expectSoon("the time-out", [] { return NetClientManager::instance().getClientState() == Disconnected; });
    });
}

TEST_F(DuelScenario, AfterTheWhistleASlowLineRaisesNoBadge) {
    meet(Role::Host);
    blowTheWhistle();
    setLine({.roundTripMs = 220});
    // stepUntil returns false when fifteen seconds pass without either badge. The slowness must
    // still be measured meanwhile, as the flag checked next shows.
    EXPECT_FALSE(stepUntil([] { return isShown("connWarning") || isShown("connRivalWarning"); }, 15));
    EXPECT_TRUE(NetClientManager::instance().badNetConnection) << "the next search still meets a bot";
}

TEST_F(DuelScenario, ALineLostOnTheResultPanelIsTakenUpAgainThere) {
    meet(Role::Host);
    playToTheResult();
    setLine({.loss = 1});
    // The drop has to be noticed before the line is mended, or there would be no reconnection to
    // test.
    expectSoon("the drop", [] { return NetClientManager::instance().getClientState() == Disconnected; });
    setLine({});
    expectSoon(
        "the relay again",
        [] { return NetClientManager::instance().getClientState() == platform::RelayState::ConnectedToMasterServer; },
        30);
    // The player is back on the relay but not in a room, and the panel stays as it was, with no
    // alert over it.
    EXPECT_TRUE(isShown("resultPanel/leaveBtn"));
    EXPECT_FALSE(isShown("Alert"));
}

TEST_F(DuelScenario, TimeInTheBackgroundAddsUpUntilItForfeitsTheMatch) {
    meet(Role::Host);
    waitFor(PLAYING);
    // Each stay lasts 7 seconds. The check at the top of the second round shows that one stay is
    // forgiven, so it is the sum of 14 that forfeits the match.
    for (int stay = 0; stay < 2; ++stay) {
        EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Match));
        stage().onPause.emit(true);
        wait(7);
        stage().onPause.emit(false);
    }
    dismissAlert("LOST_FOCUS_ALERT");
    EXPECT_EQ(asRival([this] { return textOf("Alert/descTxt"); }), Translate("RIVAL_LEFT"));
    EXPECT_EQ(ledger(uid()), "1 matches, 1 lost");
}

TEST_F(DuelScenario, NothingThatAHostSendsInAnyOrderBreaksTheJoiner) {
    meet(Role::Joiner);
    asRival([this] {
        // A fixed seed gives the same sequence on each run, so a failure can be repeated.
        Random random(1);
        for (int frame = 0; frame < 4000; ++frame, step()) {
            platform::Bytes payload(random.range(0, 8));
            for (std::uint8_t& byte : payload)
                byte = random.range(0, random.chance(0.8f) ? 6 : 256);
            // Up to frame 3000 the first byte of a state change is taken modulo OVER, which keeps
            // it below OVER. From frame 3001 the modulus is one higher, so the end of the match
            // can be sent as well.
            const auto code = static_cast<Command>(random.range(0, 22));
            // After the whistle little is listened to, so it comes late.
            if (code == Command::ChangeMatchState && !payload.empty())
                payload[0] %= static_cast<int>(OVER) + (frame > 3000);
            // Set again on each frame, so that the host's own clock does not end the match while
            // the commands go out.
            match().timeStopped = true;
            NetClientManager::instance().raiseEvent({static_cast<std::uint8_t>(code), payload},
                                                    platform::Delivery::Reliable);
        }
    });
    // Whatever state the commands left behind, the joiner must still get to a result once the host
    // falls silent.
    switchRivalOff();
    awaitResult();
}

struct Departure {
    const char* name;
    // The match state this side has reached when the rival vanishes.
    MatchStateEnum when;
    /// Null when there is none.
    const char* alert;
    /// What the one who stays has on record afterwards.
    int matches;
};

// Leaving before the match is ready counts for nothing, so those rows expect no match on record.
// From READY_TO_PLAY on it counts as one. After the whistle the result already stands, so there is
// no alert.
constexpr Departure kDepartures[] = {
    {"InTheLobby", NONE, "RIVAL_COULD_NOT_JOIN", 0}, {"AsTheLobbyCloses", STARTING, "RIVAL_COULD_NOT_JOIN", 0},
    {"AtKickOff", READY_TO_PLAY, "RIVAL_LEFT", 1},   {"InPlay", PLAYING, "RIVAL_LEFT", 1},
    {"AfterAGoal", GOAL, "RIVAL_LEFT", 1},           {"AfterTheWhistle", OVER, nullptr, 1}};

class Vanishing : public DuelScenario, public testing::WithParamInterface<std::tuple<DuelScenario::Role, Departure>> {};

TEST_P(Vanishing, WhoeverStaysIsToldIsNotChargedALossAndPlaysOn) {
    const auto [role, departure] = GetParam();
    const int energy = model::UserGameState::getEnergyAmount();
    meet(role);
    // A goal and the whistle have to be brought about. The other states come by themselves on the
    // way into a match and need just the wait below.
    if (departure.when == GOAL)
        scoreForTheHost();
    else if (departure.when == OVER)
        blowTheWhistle();
    waitFor(departure.when);
    // Destroys the rival's game on the spot, without going through any button.
    asRival([this] { game.reset(); });

    if (departure.alert)
        dismissAlert(departure.alert);
    if (departure.matches > 0) {
        awaitResult();
        // Whoever stays wins, even when the vanished host had just scored. After the whistle the
        // score decides, and nobody scored in that case, so it is a draw.
        EXPECT_EQ(textOf("matchResultTxt"), TranslateUpper(departure.alert ? "YOU_WIN" : "DRAW"));
        tap("resultPanel/leaveBtn");
    }
    waitFor(departure.matches > 0 ? ScreenType::Main : ScreenType::Season);
    settle();
    EXPECT_EQ(ledger(uid()), fmt::format("{} matches, 0 lost", departure.matches));
    // Energy follows the record: a rival lost in the lobby costs nothing, a started match costs
    // one.
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy - departure.matches);

    BasePopup::removeAll();
    search();
    waitFor(PLAYING);
}

INSTANTIATE_TEST_SUITE_P(Rival, Vanishing,
                         testing::Combine(testing::Values(DuelScenario::Role::Host, DuelScenario::Role::Joiner),
                                          testing::ValuesIn(kDepartures)),
                         [](const auto& row) {
                             // The parameter is this side's role, while the name tells who
                             // vanishes, so the two are opposite. Role Host with "InPlay" becomes
                             // "JoinerInPlay".
                             const bool userHosts = std::get<0>(row.param) == DuelScenario::Role::Host;
                             return std::string(userHosts ? "Joiner" : "Host") + std::get<1>(row.param).name;
                         });

TEST_F(DuelScenario, AHostWhoFallsSilentIsTimedOutAndLoses) {
    meet(Role::Joiner);
    scoreForTheHost();
    // The host leads 1:0 at this point, so a win for this side can come only from the time-out.
    switchRivalOff();
    dismissAlert("RIVAL_LEFT");
    awaitResult();
    EXPECT_EQ(ledger(uid()), "1 matches, 0 lost");
    EXPECT_EQ(ledger(rivalUid), "0 matches, 0 lost") << "the host was ahead when it went";
}

TEST_F(DuelScenario, WhenTheServerGoesBothAreToldNobodyLosesAndTheyPlayOnceItIsBack) {
    meet(Role::Host);
    waitFor(PLAYING);
    server.stop();
    // Both must have dropped out before the server returns, or one of them might not notice that
    // it was away.
    onBoth([this] { waitFor(ScreenType::Season); });
    server.start();
    dismissAlert("DISCONNECT");
    asRival([this] { tap("Alert/okBtn"); });
    for (const std::string& player : {uid(), rivalUid})
        EXPECT_EQ(ledger(player), "0 matches, 0 lost");

    // The last rival is never drawn again at once.
    onBoth([] { NetClientManager::instance().lastRivalId.clear(); });
    // The roles are swapped this time, so the new match cannot pass for a continuation of the old
    // one.
    meet(Role::Joiner);
    waitFor(PLAYING);
}

} // namespace
} // namespace spotkick::test
