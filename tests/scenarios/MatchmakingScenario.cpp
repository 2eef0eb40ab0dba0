#include "online/rooms/NetClientManager.h"
#include "screens/home/levels/LevelupPanel.h"
#include "tests/support/Duel.h"

#include <map>

namespace spotkick::test {
namespace {

using namespace view;
using net::NetClientManager;

constexpr const char* kBot = "a bot";

class Matchmaking : public Duel {
protected:
    void goToSeason() {
        // The wins that make a player eligible may have brought a new level.
        if (LevelupPanel::showing())
            tap("levelupPanel/skipBtn");
        if (BaseScreen::isCurrent(ScreenType::Main))
            tap("buttons/playBtn");
        waitFor("Season/startBtn");
        // A press in the moment after a popup has gone would be ignored, as a person's would.
        settleTouches();
    }

    /// Presses Kick off and lets no frame pass, so that another device can press it in the same frame.
    static void pressKickOff() {
        const Vec2 at = find("Season/startBtn")->globalRect().centre();
        stage().input().press(0, at);
        stage().input().release(0);
    }

    /// Whom the lobby has shown as the rival: a user id, or a bot.
    std::string rivalFound() {
        expectSoon("a rival", [] {
            const game::Match* current = game::Match::getCurrMatch();
            return current && current->matchType != model::MatchType::NotSet;
        });
        return match().isOnline() ? match().getMyRival().info.userId : kBot;
    }

    /// Back on the main screen, free to meet the same rival again.
    void leaveTheLobby() {
        onAll([this] {
            openScreen(ScreenType::Main);
            wait(1);
        });
        onAll([] {
            BasePopup::removeAll();
            NetClientManager::instance().lastRivalId.clear();
        });
    }
};

/// Two taps on Kick off over a line of that round trip, the second so long after the first.
struct Taps {
    int roundTripMs;
    float apartSeconds;
};

constexpr Taps kTaps[] = {{0, 0},   {0, Driver::kFrame}, {80, 0},      {80, 0.08f}, {80, 0.25f},
                          {250, 0}, {250, 0.25f},        {250, 0.75f}, {250, 2},    {250, 5}};

TEST_F(Matchmaking, TwoWhoTapKickOffTogetherMeetEachOther) {
    for (const auto [roundTripMs, apartSeconds] : kTaps) {
        SCOPED_TRACE(fmt::format("{} s apart over a round trip of {} ms", apartSeconds, roundTripMs));
        setLine({.roundTripMs = roundTripMs});
        onBoth([this] { goToSeason(); });
        pressKickOff();
        wait(apartSeconds);
        asRival([this] { tap("Season/startBtn"); });

        EXPECT_EQ(rivalFound(), rivalUid);
        EXPECT_EQ(asRival([this] { return rivalFound(); }), uid());
        leaveTheLobby();
    }
}

class Crowd : public Matchmaking {
protected:
    Crowd() { hasThirdPlayer = true; }
};

/// When the rival and the third player tap, after the user.
struct ThreeTaps {
    float rivalSeconds;
    float thirdSeconds;
};

TEST_F(Crowd, OfThreeWhoTapTogetherTwoMeetAndTheThirdFindsNoFullRoom) {
    setLine({.roundTripMs = 80});
    for (const auto [rivalSeconds, thirdSeconds] : {ThreeTaps{0, 0}, ThreeTaps{0, 0.08f}, ThreeTaps{0.04f, 0.08f}}) {
        SCOPED_TRACE(fmt::format("the rival {} s and the third {} s later", rivalSeconds, thirdSeconds));
        onAll([this] { goToSeason(); });
        pressKickOff();
        wait(rivalSeconds);
        asRival([this] { pressKickOff(); });
        wait(thirdSeconds - rivalSeconds);
        asThird([this] { tap("Season/startBtn"); });

        std::map<std::string, std::string> found{{uid(), rivalFound()}};
        found[rivalUid] = asRival([this] { return rivalFound(); });
        found[thirdUid] = asThird([this] { return rivalFound(); });
        int bots = 0;
        for (const auto& [player, rival] : found) {
            bots += rival == kBot;
            EXPECT_TRUE(rival == kBot || (found.contains(rival) && found[rival] == player))
                << player << " met " << rival;
        }
        EXPECT_EQ(bots, 1);
        leaveTheLobby();
    }
}

} // namespace
} // namespace spotkick::test
