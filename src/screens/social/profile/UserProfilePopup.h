#pragma once

#include "foundation/model/Club.h"
#include "foundation/model/Friend.h"
#include "foundation/model/SeasonMemberRecord.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/Photo.h"
#include "online/Reply.h"
#include "screens/social/profile/TeamStatsPanel.h"

namespace spotkick::view {

/// The card of one player: the own one, another player's, or that of a bot on a season board.
class UserProfilePopup : public BasePopup {
public:
    static UserProfilePopup& create() { return createPopup<UserProfilePopup>(PopupType::UserProfile); }

    /// For the player's own id, the own card.
    void showUser(const std::string& userId, const std::string& userdb, PopupOptions options);
    /// Always asks the back end, and leaves other popups in view.
    void showByShortId(const std::string& shId);
    void showBotProfile(const model::SeasonUserRecord& row);

private:
    void open(PopupOptions options);
    void showOwn();
    void connectOtherUser();
    void onUserDataReceive(bool success, const net::Reply& reply);
    void inviteSent();
    const model::Friend* asFriend() const;

    void updateVisual();
    void showAccount();
    void showFriendship();

    Child<> canvasGroup{this, "canvasGroup"};
    Child<> myUserPanel{this, "myUserPanel"};
    Child<> otherUserPanel{this, "otherUserPanel"};
    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<Button> changeNameBtn{this, "changeNameBtn"};
    Child<Button> changeAvatarBtn{this, "changeAvatarBtn"};
    Child<Button> copyIdBtn{this, "copyIdBtn"};
    Child<Button> loginBtn{this, "loginBtn"};
    Child<Button> joinClubBtn{this, "joinClubBtn"};
    Child<CustomButton> addFriendBtn{this, "addFriendBtn"};
    Child<Button> challengeBtn{this, "challengeBtn"};
    Child<Button> giftBtn{this, "giftBtn"};
    Child<Text> nameTxt{this, "nameTxt"};
    Child<Text> fansTxt{this, "fansTxt"};
    Child<Text> clubTxt{this, "clubTxt"};
    Child<Text> playerIdTxt{this, "playerIdTxt"};
    Child<Text> infoTxt{this, "infoTxt"};
    Child<> warnIcon{this, "warnIcon"};
    Child<> infoIcon{this, "infoIcon"};
    Child<> checkIcon{this, "checkIcon"};
    Child<UserLogo> userLogo{this, "userLogo"};
    Child<TeamStatsPanel> statPanel{this, "statPanel"};

    model::TeamInfoData teamInfo;
    std::optional<model::ClubInfo> clubInfo;
    bool isUserProfile = false;
};

/// A record that fits what a bot's row says of it.
model::TeamStats botStats(const model::SeasonMemberRecord& row);

} // namespace spotkick::view
