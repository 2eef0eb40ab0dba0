/*
 * Declares a card that shows a team's name, level, skills, club logo and match history, with the
 * avatar's skin loaded apart from the rest.
 */
#pragma once

#include "engine/text/Text.h"
#include "foundation/widgets/Photo.h"
#include "foundation/widgets/PlayerAvatar.h"
#include "match/view/MatchHistoryIndicator.h"
#include "screens/collection/avatars/TeamSkillPanel.h"

namespace spotkick::view {

/// One side's card in the versus lobby.
class TeamPanel : public Component {
public:
    void init(const model::TeamInfoData& teamInfo);
    // Uses the id that init stored, so init has to come first; until then the id is 0.
    void showAvatar() { avatar->loadSkin(avatarId); }

    Child<Text> teamNameTxt{this, "teamNameTxt"};
    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<> infoPanel{this, "infoPanel"};

private:
    Child<Text> levelTxt{this, "levelTxt"};
    Child<Text> avatarNameTxt{this, "avatarNameTxt"};
    Child<TeamSkillPanel> skillPanel{this, "skillPanel"};
    Child<ClubLogo> clubLogoImg{this, "clubLogoImg"};
    Child<MatchHistoryIndicator> matchHistory{this, "matchHistory"};
    int avatarId = 0;
};

} // namespace spotkick::view
