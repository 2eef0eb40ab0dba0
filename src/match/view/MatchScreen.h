#pragma once

#include "foundation/ui/BaseScreen.h"
#include "match/lobby/LobbyPanel.h"
#include "match/rules/Match.h"
#include "match/view/ConnectionMonitor.h"
#include "match/view/GoalPost.h"
#include "match/view/MatchCamera.h"
#include "match/view/MatchHUD.h"
#include "match/view/TalkBubble.h"
#include "shell/MissionMatch.h"

namespace spotkick::view {

/// The screen of every match. It turns each change of state into camera, crowd and sound, and is the way out.
class MatchScreen : public BaseScreen, public shell::MissionMatch {
public:
    /// The screen that one of its parts lies on.
    static MatchScreen& of(const Component& part) { return *part.node().getInParents<MatchScreen>(); }
    /// Null unless the current screen is the match screen.
    static MatchScreen* current() { return dynamic_cast<MatchScreen*>(currentScreen()); }

    Child<MatchHUD> hud{this, "hud"};
    /// The stadium and all in it; the camera moves it.
    Child<> gameContainer{this, "gameContainer"};
    Child<ConnectionMonitor> connMonitor{this, "connMonitor"};
    Child<TalkBubble> myTalkBubble{this, "myTalkBubble"};
    Child<TalkBubble> rivalTalkBubble{this, "rivalTalkBubble"};
    /// The user attacks the top goal, which is on the right, and defends the bottom one.
    Child<GoalPost> goalPostTop{this, "goalPostTop"};
    Child<GoalPost> goalPostBottom{this, "goalPostBottom"};
    /// Null until the match is ready.
    const model::GameItem* stadItem = nullptr;

    /// Null once the lobby has left the screen.
    LobbyPanel* lobbyPanel() const { return lobby.get(); }
    game::Match& match() const { return *node().get<game::Match>(); }
    GoalPost& goalPostOf(const game::Team& defender) const {
        return defender.isUserTeam ? *goalPostBottom : *goalPostTop;
    }

    void show() override;
    /// The result panels have their buttons along the bottom.
    bool takesBannersAtTop() const override;
    void leaveMatch();
    void showGameContainer(bool show);
    void showStadStandEffect();
    /// Builds a layout of view/matcheffects/ at a place on the pitch.
    void showInMatchEffect(const std::string& effect, Vec2 position) const;

    Facts missionFacts() const override;
    std::vector<model::Mission>& matchMissions() override { return match().missions; }
    void addMissionMatchLog(int missionId, int eventIndex) override;

private:
    void fixedUpdate() override;
    void onDestroy() override;
    /// A match cannot be built again in another language.
    void onLangChanged() override {}
    void ready();
    int chooseStadium() const;
    void onMatchStateChanged(model::MatchStateEnum newState);
    void reportStart() const;
    void showFinalWhistle();
    void showResultPanel();

    Child<MatchCamera> camera{this, "gameContainer"};
    Child<Image> stadImg{this, "stadImg"};
    Child<> penaltyAreas{this, "penaltyAreas"};
    Child<> stands{this, "stands"};
    Child<> ballOwnerIndicator{this, "ballOwnerIndicator"};
    Handle<LobbyPanel> lobby;
    Child<> resultPanel{this, "resultPanel"};
    Child<> duelCompletePanel{this, "duelCompletePanel"};
    Child<> tutorialCompletePanel{this, "tutorialCompletePanel"};
};

} // namespace spotkick::view
