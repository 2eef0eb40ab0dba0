#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/NotifBar.h"
#include "match/ai/BotTeamFactory.h"
#include "match/lobby/LobbyPanel.h"
#include "match/rules/Rematch.h"
#include "match/view/MatchScreen.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::view {
namespace {

using net::NetClientManager;

constexpr float kUnderWay = 6.2f;
constexpr float kRewardsCounted = 11;

/// A test match that is blown off at the given score, after `prepare` has made it the kind of match wanted.
Scene resultScene(std::string name, int ownGoals, int rivalGoals, std::function<void(game::Match&)> prepare) {
    const auto open = [=] {
        model::DataProxy::gameState().teamInfo.stats.matchCount = 0; // Too few to be asked about notifications.
        NetClientManager::instance().playTestMatch();
        game::Match& match = MatchScreen::current()->match();
        match.after(kUnderWay, [=, &match] {
            prepare(match);
            match.teamAScore = ownGoals;
            match.teamBScore = rivalGoals;
            match.remainingTime = 0;
        });
    };
    return {std::move(name), open, kUnderWay + kRewardsCounted};
}

/// As the back end does after every public match, naming the room only when it gave a chest.
auto saveLastChest(std::string roomName) {
    return [=](game::Match& match) {
        auto& slots = model::DataProxy::userState().seasonState.chestState.slots;
        model::ChestSlot won = *slots.find("s2");
        won.roomName = roomName;
        slots[model::ChestState::kLastMatchKey] = won;
        match.roomName = "this";
    };
}

/// The rival turns the rematch down a second before the picture, once the rewards have been counted.
void turnRematchDown(const game::Match& match) {
    const auto turnDown = [] { MatchScreen::current()->node().get<game::Rematch>()->rematchRequestRejected(); };
    // The match drops its own timers at the whistle.
    MatchScreen::of(match).after(kRewardsCounted - 1, turnDown);
}

/// The banner that a press on Rematch raises, a second before the picture.
void askForRematch(const game::Match& match) {
    const auto ask = [&match] { showNotice(Translate("REMATCH_REQUEST_SENT", match.getMyRival().info.name)); };
    MatchScreen::of(match).after(kRewardsCounted - 1, ask);
}

void asFriendly(game::Match&) {
    NetClientManager::instance().privateRoomInfo = {.name = "rn", .isFriendly = true};
}

const Scene scenes[] = {
    {"Lobby", [] { openScreen(ScreenType::Match); }, 3},
    {"LobbyVersus",
     [] {
         openScreen(ScreenType::Match);
         LobbyPanel& lobby = *MatchScreen::current()->lobbyPanel();
         lobby.after(
             2, [&lobby] { lobby.showRival(game::BotTeamFactory::createTeamInfo(), model::MatchType::FakeOnline); });
     },
     4},
    resultScene("ResultWin", 3, 1, saveLastChest("this")),
    resultScene("ResultDraw", 2, 2, saveLastChest("earlier")),
    resultScene("ResultLoss", 0, 2, saveLastChest("earlier")),
    resultScene("ResultRivalLeft", 0, 3,
                [](game::Match& match) {
                    saveLastChest("earlier")(match);
                    turnRematchDown(match);
                }),
    resultScene("ResultRematchAsked", 1, 2,
                [](game::Match& match) {
                    saveLastChest("earlier")(match);
                    askForRematch(match);
                }),
    resultScene("ResultDuel", 4, 3, asFriendly),
    resultScene("ResultDuelRematchAsked", 2, 2,
                [](game::Match& match) {
                    asFriendly(match);
                    askForRematch(match);
                }),
    resultScene("ResultDuelRivalLeft", 1, 2,
                [](game::Match& match) {
                    asFriendly(match);
                    turnRematchDown(match);
                }),
    resultScene("ResultTutorial", 3, 0, [](game::Match& match) { match.isTutorialMatch = true; }),
};

} // namespace
} // namespace spotkick::view
