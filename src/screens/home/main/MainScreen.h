#pragma once

#include "engine/controls/Button.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/widgets/FanBar.h"
#include "foundation/widgets/Photo.h"
#include "foundation/widgets/PlayerAvatar.h"

namespace spotkick::view {

/// The home of the game: the player's team in its stadium, the balances, the chests, and the way to everything else.
class MainScreen : public BaseScreen {
public:
    void show() override;

    Child<PlayerAvatar> avatar{this, "avatar"};

private:
    void start() override;
    void connectButtons();
    /// Reports a tap on the button at `path` under `label`, and then acts.
    void onTap(std::string_view path, std::string label, std::function<void()> action);
    void updateVisual();
    void onClubStateUpdate();
    void updateBadges();
    void updateChestSlots();
    void playBtnHandler();
    static void adWatchBtnHandler();

    Child<Image> stadImg{this, "stadImg"};
    Child<Text> serverNameTxt{this, "serverNameTxt"};
    Child<Text> teamNameTxt{this, "teamNameTxt"};
    Child<Text> goldsTxt{this, "goldsTxt"};
    Child<Text> diamondTxt{this, "diamondTxt"};
    Child<UserLogo> userLogo{this, "userLogo"};
    Child<FanBar> fanBar{this, "fanBar"};
    Child<Button> adWatchBtn{this, "adWatchBtn"};
    Child<> trophyNotif{this, "trophyNotif"};
    Child<> levelNotif{this, "levelNotif"};
    Child<> teamNotif{this, "teamNotif"};
    Child<> shopNotif{this, "shopNotif"};
    Child<> adWatchNotif{this, "adWatchNotif"};
    Child<> inboxNotif{this, "inboxNotif"};
    Child<> friendsNotif{this, "friendsNotif"};
    Child<> clubNotif{this, "clubNotif"};
    bool isChestSlotAvailable = false;
};

} // namespace spotkick::view
