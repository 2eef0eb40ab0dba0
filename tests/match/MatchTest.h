/*
 * Supplies the fixture on which the match tests stand: it opens the match scene, brings a match to
 * a known point and reaches its parts. The accessors look up the current match on every call, so
 * they stay right after a test starts another one. kickOff() or join() comes first; the helpers
 * that place players and the ball need a match in play.
 */
#pragma once

#include "foundation/model/DataProxy.h"
#include "match/ai/BotTeamFactory.h"
#include "match/view/MatchScreen.h"
#include "online/commands/RelayMatch.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {

/// A match on the canned player, with no relay.
class MatchTest : public SceneTest {
protected:
    using State = model::MatchStateEnum;

    MatchTest() { open("MatchTest"); }

    static game::Match& match() { return *game::Match::getCurrMatch(); }
    static game::Pitch& pitch() { return *match().pitch; }
    static game::Ball& ball() { return *match().ball; }
    // Team A after kickOff(), but team B after join().
    static game::Player& user() { return match().getMyTeam().player(); }
    static game::Player& rival() { return match().getMyRival().player(); }
    static net::RelayMatch& relay() { return *match().node().get<net::RelayMatch>(); }

    // The lobby panel is removed before the match is readied. Play has not begun on return, and
    // the default card is drawn anew for each call.
    static void ready(model::MatchType type, model::TeamInfoData card = game::BotTeamFactory::createTeamInfo()) {
        view::openScreen(view::ScreenType::Match);
        view::MatchScreen::current()->lobbyPanel()->node().destroy();
        match().readyMatch(card, type);
    }

    /// In play against a bot that stands still in a corner.
    void kickOff() {
        ready(model::MatchType::FakeOnline);
        ASSERT_TRUE(stepUntil([] { return match().isPlaying(); }));
        // Switched off only once play has begun; afterwards the rival stays where a test puts it.
        match().teamB->isAITeam = false;
        rival().defenceState.stop();
        place(rival(), {1600, 950});
    }

    /// In play as the device that joined, which is what one without a room counts as.
    void join() {
        ready(model::MatchType::Online);
        for (const State state : {State::STARTING, State::READY_TO_PLAY, State::PLAYING})
            relay().onChangeMatchState(state, 57);
        wait(1.1f);
    }

    // Snaps to a spot of the grid, so the player can stand slightly off the given position.
    static void place(game::Player& player, Vec2 position) {
        player.transportToSpot(pitch().getPitchSpotByScreen(position));
    }

    void giveBall(game::Player& player, Vec2 position, Vec2 heading = {1, 0}) {
        place(player, position);
        player.lookAt(player.position() + heading);
        ball().placeOn(*player.currSpot);
        ball().changeOwner(&player);
        // Game time passes here, so a rival that is not held still can move.
        wait(0.5f);
    }

    void scoreAGoal() {
        giveBall(user(), {1250, 554});
        tap("kickBtn");
        ASSERT_TRUE(stepUntil([] { return match().state == State::GOAL; }, 2));
    }
};

} // namespace spotkick::test
