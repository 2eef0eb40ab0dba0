/*
 * Plays seasons through their end against a server whose clock and accounts the tests control. Won
 * matches are written straight into the account, time is moved on the server, and the outcome is
 * read off the screen's texts. Going up lowers the number, so SEASON 10 turning into SEASON 9 is a
 * promotion. A prize shows when the season screen is opened after the season's end, so a test must
 * come back to that screen before it claims.
 */
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/widgets/ItemList.h"
#include "server/seasons/Seasons.h"
#include "tests/support/Scenario.h"

namespace spotkick::test {
namespace {

using namespace model;
using namespace view;
using server::Account;

class SeasonScenario : public Scenario {
protected:
    /// More than any bot of the lowest level can match.
    static constexpr int kWinsOfAChampion = 60;

    void SetUp() override { startGame(); }

    // The wins are written before the season screen opens, so the board it shows already has the
    // player at the top.
    void climbToTheTop() {
        editPlayer([](Account account) {
            for (int i = 0; i < kWinsOfAChampion; ++i)
                addSeasonMatch(account, MatchOutcome::Win);
        });
        openSeason();
    }
    void openSeason() {
        tap("buttons/playBtn");
        waitFor(ScreenType::Season);
        settle();
    }
    // Starts the game afresh after the time has passed, and drops the popups of the start so that
    // none lies over the play button.
    void comeBackAfter(int days) {
        server.passTime(days * kSecondsPerDay);
        startGame();
        BasePopup::removeAll();
        openSeason();
    }
    /// Takes the prize of a season that was won, and goes back to the main screen.
    void claimFirstPrize(std::string_view titleKey) {
        EXPECT_EQ(textOf("SeasonReward/titleTxt"), TranslateUpper(titleKey));
        // Comparing three characters, slash included, accepts "#1/20" but not "#10/20", and leaves
        // the size of the board open.
        EXPECT_EQ(textOf("SeasonReward/rankTxt").substr(0, 3), "#1/");
        const int golds = DataProxy::gameState().golds;
        // The second tap must neither claim again nor raise an alert, which the check for a
        // missing Alert popup below proves.
        doubleTap("SeasonReward/claimBtn");
        waitFor(PopupType::Chest);
        settle();
        EXPECT_GT(DataProxy::gameState().golds, golds);
        EXPECT_FALSE(BasePopup::getPopupByType(PopupType::Alert));
        BasePopup::removeAll();
        tap("Season/backBtn");
    }
};

TEST_F(SeasonScenario, TheChampionClaimsThePrizeOnceAndGoesUp) {
    climbToTheTop();
    EXPECT_EQ(textOf("userRankPanel/rankTxt"), "#1");
    EXPECT_EQ(textOf("seasonNameTxt"), "SEASON 10");

    comeBackAfter(1);
    claimFirstPrize("DAILY_SEASON_COMPLETE");

    openSeason();
    EXPECT_TRUE(BasePopup::popups().empty());
    EXPECT_EQ(textOf("seasonNameTxt"), "SEASON 9");
}

TEST_F(SeasonScenario, AtTheSeasonsEndMatchDayShowsTheNextSeasonAtOnce) {
    climbToTheTop();
    const SeasonState& state = DataProxy::userState().seasonState.userSeason.state_ClientOnly;
    // Worked out once, up front, because the state it is read from belongs to the season that is
    // about to end.
    const int end = DataProxy::gameData().userSeasonSettings.getEndTime(state.startMonthlyDate);
    // Stops two seconds short of the end, so the 3 seconds passed below cross it by one: with an
    // end at 1000 the clock reads 998, then 1001.
    passTime(end - DataProxy::timeInSeconds() - 2);
    EXPECT_EQ(textOf("seasonNameTxt"), "SEASON 10");

    passTime(3);
    EXPECT_TRUE(stepUntil([this] { return textOf("seasonNameTxt") == "SEASON 9"; }, 3));
    EXPECT_NE(textOf("userRankPanel/remainTimeTxt"), Translate("FINISHES_SOON"));
}

TEST_F(SeasonScenario, FiguresFromBeforeTheLastMatchWaitForTheBoardToComeAgain) {
    openSeason();
    EXPECT_EQ(textOf("userRankPanel/pointsTxt"), "0");
    tap("Season/backBtn");
    editPlayer([](Account account) {
        for (int i = 0; i < 3; ++i) {
            addSeasonMatch(account, MatchOutcome::Win);
            ++account.team().stats.matchCount;
        }
    });

    // With the server down the screen has just the board from before the three wins. It must show
    // dashes rather than the old 0, and 9 points, three a win, once the board arrives.
    server.stop();
    tap("buttons/playBtn");
    waitFor(ScreenType::Season);
    wait(1);
    EXPECT_EQ(textOf("userRankPanel/rankTxt"), "-");
    EXPECT_EQ(textOf("userRankPanel/pointsTxt"), "-");
    server.start();
    EXPECT_TRUE(stepUntil([this] { return textOf("userRankPanel/pointsTxt") == "9"; }, 10));
    EXPECT_EQ(textOf("userRankPanel/rankTxt"), "#1");
}

TEST_F(SeasonScenario, TheRankingButtonStaysAwayOnceItsBoardWasEmpty) {
    climbToTheTop();
    EXPECT_TRUE(isShown("userRankPanel/rankingBtn"));

    auto& board = DataProxy::userState().seasonState.userSeason.memberRecords_ClientOnly;
    // Empties the client's own board and signals a change, then puts the same rows back and
    // signals again. The button must stay hidden although the board is filled once more.
    const auto rows = std::exchange(board, {});
    DataProxy::instance().onGameStateSaved.emit();
    board = rows;
    DataProxy::instance().onGameStateSaved.emit();
    EXPECT_FALSE(isShown("userRankPanel/rankingBtn"));
}

TEST_F(SeasonScenario, AClubThatWinsItsBoardPaysItsMemberAndGoesUp) {
    withAccount(other().uid(), [](Account account) {
        account.game().unlockedFeatures.ClubCreate = true;
        account.grant({.golds = 5000});
    });
    editPlayer([](Account account) {
        account.game().unlockedFeatures.ClubJoin = true;
        account.grant({.golds = 5000});
    });
    other().call("createclub",
                 {{"name", "Otter Town"}, {"slogan", "We float"}, {"tag", "OT"}, {"logo", "1"}, {"isPrivate", "0"}});
    // Opens the clubs, picks a row, joins it and closes the details. The settling after each tap
    // lets the next control come into place.
    for (const char* control : {"buttons/clubBtn", "list/btn", "joinBtn", "ClubDetail/closeBtn"}) {
        tap(control);
        settle();
    }

    climbToTheTop();
    tap(*waitFor("clubList").get<ItemList>()->getItemByIndex(0)->find("btn"));
    settle();
    EXPECT_EQ(textOf("clubNameTxt"), "[OT] Otter Town");
    EXPECT_EQ(textOf("clubScoreTxt"), textOf("clubList/pointsTxt"));
    EXPECT_EQ(textOf("seasonLevelTxt"), "SEASON LEVEL 10");

    // One day ended the player's own season above; seven days end the club's as well. The prizes
    // come one to a visit, and claimFirstPrize leaves the screen, hence the openSeason between the
    // two claims.
    comeBackAfter(7);
    claimFirstPrize("DAILY_SEASON_COMPLETE");
    openSeason();
    claimFirstPrize("CLUB_SEASON_COMPLETE");

    tap("buttons/clubBtn");
    settle();
    EXPECT_EQ(textOf("seasonLevelTxt"), "SEASON LEVEL 9");
}

} // namespace
} // namespace spotkick::test
