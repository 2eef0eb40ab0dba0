#pragma once

#include "match/view/MatchScreen.h"
#include "tests/support/Scenario.h"
#include "tests/support/SimulatedNetwork.h"
#include "tests/support/TwinProcess.h"

namespace spotkick::test {

/// Two whole games against the real server: the user's in this process, the rival's in another. Both players are past
/// their first wins, hold a power-up, and begin on the main screen.
class Duel : public Scenario {
public:
    void step() override;

protected:
    enum class Role { Host, Joiner };

    void SetUp() override;
    void TearDown() override;

    /// Does on the rival's device what a test would do on this one: `asRival([this] { tap("leaveBtn"); })`.
    /// Only a returned text comes back, so expectations belong outside.
    std::string asRival(auto work) {
        return twin->run(work, [this] { step(); });
    }
    void onBoth(auto work) {
        work();
        asRival(work);
    }
    /// The third player's device, when the test has one.
    std::string asThird(auto work) {
        return third->run(work, [this] { step(); });
    }
    void onAll(auto work) {
        onBoth(work);
        if (third)
            asThird(work);
    }
    /// The rival's device goes without a word, as when its battery dies.
    void switchRivalOff();

    void setLine(SimulatedNetwork::Line line);
    /// The line of the rival's device alone.
    void setRivalLine(SimulatedNetwork::Line line);
    /// From the main or the season screen into a room.
    void search();
    /// Both search, the host first, and see each other in the lobby.
    void meet(Role user);
    void waitFor(model::MatchStateEnum state, float mostSeconds = kPatience);
    using Scenario::waitFor;
    /// Waits in game time, and throws when the condition has not come true.
    void expectSoon(std::string_view what, const std::function<bool()>& condition, float mostSeconds = kPatience);

    static game::Match& match();

    std::string rivalUid;
    /// Set before `SetUp` for a third game, as eligible for human rivals as the other two.
    bool hasThirdPlayer = false;
    std::string thirdUid;

private:
    void startEquipped();

    SimulatedNetwork network;
    TempFolder rivalProfile;
    TempFolder thirdProfile;
    LoggedErrors errorsInTwin;
    std::optional<TwinProcess> twin;
    std::optional<TwinProcess> third;
};

} // namespace spotkick::test
