#pragma once

#include "foundation/model/MatchState.h"
#include "foundation/ui/AlertPopup.h"
#include "match/lobby/TeamPanel.h"

namespace spotkick::view {

/// Covers the match screen while a rival is sought, takes a bot when none comes, and shows the two teams face to face.
class LobbyPanel : public Component {
public:
    /// Starts the wait for a rival; a private room never falls back to a bot.
    void onJoinRoom();
    /// Readies the match at once, and leaves a few seconds later.
    void showRival(const model::TeamInfoData& rival, model::MatchType matchType);

private:
    void awake() override;
    void start() override;
    void onDestroy() override { closeKeepWaitAlert(); }

    void onEmblemEvent(const std::string& name);
    void reveal(TeamPanel& card, std::function<void()> onLanded);
    void shakeScreen() const;
    void changeRivalImages();
    static void stopSearching();
    void createBotMatch();
    void showKeepWaitPopup();
    void closeKeepWaitAlert();
    void showVsOutAnim();
    void leaveBtnHandler() const;

    Child<TeamPanel> myTeamPanel{this, "myTeamPanel"};
    Child<TeamPanel> rivalTeamPanel{this, "rivalTeamPanel"};
    Child<Text> searchTxt{this, "searchTxt"};
    Child<> backImg{this, "backImg"};
    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<SkeletonView> skeletonView{this, "emblem"};
    Handle<AlertPopup> _keepWaitAlert;
    size_t rivalImageIndex = 0;
    bool rivalShown = false;
};

} // namespace spotkick::view
