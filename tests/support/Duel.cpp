/*
 * Keeps two or three whole games in lockstep against one server, the user's in this process and
 * the others in twin processes. `SetUp` starts the twins first, then the games, and then edits
 * each account on the server so that the players can meet. From there `step` is the common clock:
 * one call moves each device by one frame. Work sent with `asRival` or `asThird` runs on the
 * twin's own copy of this object, so a change made there does not show here.
 */
#include "tests/support/Duel.h"

#include "foundation/config/UserSettings.h"
#include "online/rooms/NetClientManager.h"

#include <fmt/format.h>

#include <filesystem>

namespace spotkick::test {
namespace {

constexpr auto kPowerup = model::PowerupType::FakePlayers;
/// Its bonus shows whether the result panel and the server agree on a match's pay.
constexpr int kBonusStadium = 25;

void makeVeteran(server::Account account) {
    account.team().stats.wins = 3;
    account.team().stadId = kBonusStadium;
    // The catalogue's entry is copied first, as it would overwrite an amount set before it.
    account.game().powerups[kPowerup] = *account.catalogue().powerup(kPowerup);
    account.game().powerups[kPowerup].amount = 5;
    account.game().unlockedFeatures.unlock(std::string(enumName(kPowerup)));
}

} // namespace

// The profiles are copied while no game has written to them yet.
void Duel::SetUp() {
    std::filesystem::copy(profile.path(), rivalProfile.path());
    twin.emplace([this] { step(); });
    if (hasThirdPlayer) {
        std::filesystem::copy(profile.path(), thirdProfile.path());
        // Before this process has a game, which the copy would share.
        third.emplace([this] { step(); });
    }
    startEquipped();
    rivalUid = asRival([this] {
        options.profile = rivalProfile.path();
        // Changes the twin's own options. The third game adds 2, so from a seed of 7 the three
        // games run with 7, 8 and 9.
        ++options.seed;
        startEquipped();
        return uid();
    });
    withAccount(rivalUid, makeVeteran);
    if (third) {
        thirdUid = asThird([this] {
            options.profile = thirdProfile.path();
            options.seed += 2;
            startEquipped();
            return uid();
        });
        withAccount(thirdUid, makeVeteran);
    }
    editPlayer(makeVeteran);
    // The accounts were changed on the server, so each device has to wait until its game has heard
    // of the wins.
    onAll([this] { waitUntil([] { return model::ownTeam().stats.wins > 0; }); });
}

void Duel::startEquipped() {
    startGame();
    UserSettings::instance().savePowerups({std::string(enumName(kPowerup)), "", ""});
}

// Errors logged in a twin are not seen by this process, so they are fetched as text and compared
// here. A rival already switched off in the test is passed over.
void Duel::TearDown() {
    if (third) {
        EXPECT_EQ(asThird([this] { return fmt::format("{}", fmt::join(errorsInTwin.lines, "\n")); }), "");
        third.reset();
    }
    if (twin)
        switchRivalOff();
}

void Duel::switchRivalOff() {
    // The log ends with the process, so it is read before the reset.
    EXPECT_EQ(asRival([this] { return fmt::format("{}", fmt::join(errorsInTwin.lines, "\n")); }), "");
    twin.reset();
}

void Duel::step() {
    // A twin waits for its turn and then moves only itself. It has to return here because the
    // third process also holds a copy of `twin`, which is not its to step.
    if (TwinProcess::isTwin()) {
        TwinProcess::awaitTurn();
        network.advance(kFrame);
        // The host steps the server, so the twin passes over Scenario::step.
        if (game)
            Driver::step(); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    network.advance(kFrame);
    Scenario::step();
    if (twin)
        twin->step();
    if (third)
        third->step();
}

void Duel::setLine(SimulatedNetwork::Line line) {
    // Each process has a `network` of its own, so the line is set in each.
    onAll([this, line] { network.line = line; });
}

void Duel::setRivalLine(SimulatedNetwork::Line line) {
    asRival([this, line] { network.line = line; });
}

void Duel::search() {
    if (view::BaseScreen::isCurrent(view::ScreenType::Main))
        tap("buttons/playBtn");
    tap("Season/startBtn");
    expectSoon("a room", [] { return net::NetClientManager::instance().isInRoomOfCurrentMatch(); });
}

// The host is the first to search, whichever device that is: for a user who joins, the rival
// searches first.
void Duel::meet(Role user) {
    if (user == Role::Host)
        search();
    asRival([this] { search(); });
    if (user == Role::Joiner)
        search();
    onBoth([this] { expectSoon("a human rival", [] { return match().isOnline(); }); });
}

void Duel::waitFor(model::MatchStateEnum state, float mostSeconds) {
    expectSoon(
        enumName(state), [state] { return match().state == state; }, mostSeconds);
}

void Duel::expectSoon(std::string_view what, const std::function<bool()>& condition, float mostSeconds) {
    if (!stepUntil(condition, mostSeconds))
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

game::Match& Duel::match() {
    if (game::Match* current = game::Match::getCurrMatch())
        return *current;
    throw std::runtime_error("the match screen is not shown");
}

} // namespace spotkick::test
