/*
 * Plays whole matches for the tests in fixed steps: enter a room, publish a log that shows the
 * match running, publish it again with the record of the result, and leave. State is read by
 * converting the stored JSON to model types, so a returned value is a snapshot that does not
 * follow later changes.
 */
#pragma once

#include "tests/server/ServerFixture.h"

namespace spotkick::test {

/// A real server and one new player, with the moves that tests of the game's rules share.
class GameRulesTest : public ServerFixture {
protected:
    void arrange(const std::function<void(server::Account)>& change) { edit(player, change); }
    /// Lets time go by and starts the game again.
    void comeBackAfter(int seconds) {
        server.passTime(seconds);
        player.loaded = player.call("loadgamedata");
    }

    model::UserGameState game() { return gameOf(player); }
    static model::UserGameState gameOf(TestPlayer& who) {
        return fromJson<model::UserGameState>(who.state("gameState"));
    }
    model::UserSeasonState season() { return fromJson<model::UserSeasonState>(player.state("seasonState")); }
    model::Mission mission(int id) {
        return fromJson<model::Mission>(player.state(fmt::format("missionState/missions/m{}", id)));
    }
    // Energy follows from the stored start of filling and the server's clock, so it can rise with
    // time alone.
    int energyOf(TestPlayer& who) { return catalogue().config.energyAt(gameOf(who).energyFillStartTime, server.now()); }

    bool isRefused(const std::string& function, const platform::Form& form = {}) {
        return player.errorOf(function, form) == "failed";
    }

    /// The log of a match that has kicked off.
    static platform::PlayerProperties runningLog(const TestPlayer& who) {
        return {{"fid", who.uid()}, {"events", R"({"0":"READY_TO_PLAY"})"}, {"rivalName", "Turbo Otter"}};
    }
    // A 3:1 win over a bot begins "3|1|0|90000" and leaves the second user empty.
    static std::string overRecord(int scoreA, int scoreB, const std::string& userA, const std::string& userB) {
        return fmt::format("{}|{}|0|90000|0|room|20|True|{}|{}|False|False", scoreA, scoreB, userA, userB);
    }
    // Merging keeps the keys that entries already has, so a test can replace a default such as
    // "events".
    static void publish(TestPlayer& who, platform::PlayerProperties entries = {}) {
        entries.merge(runningLog(who));
        who.relay.setPlayerProperties(entries);
        who.awaitRelay();
    }
    void playBot(int scored, int conceded, platform::PlayerProperties entries = {}) {
        player.enterRoom("pumatch1");
        publish(player);
        // Does nothing if the caller passed its own "over", which is how tests send a malformed
        // record.
        entries.emplace("over", overRecord(scored, conceded, player.uid(), ""));
        publish(player, entries);
        player.leaveRoom();
    }

    TestPlayer player{server};
};

} // namespace spotkick::test
