#pragma once

#include "engine/text/Text.h"
#include "foundation/widgets/PlayerAvatar.h"

namespace spotkick::game {
class Team;
}

namespace spotkick::view {

/// One side on a result panel: its avatar, name and score.
class TeamPanelResult : public Component {
public:
    void init(const game::Team& team);

    Child<PlayerAvatar> avatar{this, "avatar"};

private:
    Child<Text> teamNameTxt{this, "teamNameTxt"};
    Child<Text> scoreTxt{this, "scoreTxt"};
};

} // namespace spotkick::view
