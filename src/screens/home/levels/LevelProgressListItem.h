#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "foundation/model/LevelData.h"
#include "online/Reply.h"
#include "screens/collection/chests/ChestVisual.h"

namespace spotkick::view {

/// One level on the road: what it gives, what it unlocks, and its claim.
class LevelProgressListItem : public Component {
public:
    enum class Redraw { IfHidden, Always };

    void init(int levelIndex);
    void show(Redraw redraw);
    void hide();

    Child<Button> claimBtn{this, "claimBtn"};

private:
    const model::LevelData& levelData() const;
    void showContent();
    void showResource(std::string_view sprites, int amount);
    void showClaimState();
    void onClaimed(const net::Reply& reply);
    void giveClaimedReward(const net::Reply& reply);

    Child<Text> levelTxt{this, "levelTxt"};
    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> unlockFeatureTxt{this, "unlockFeatureTxt"};
    Child<> unlockPanel{this, "unlockPanel"};
    Child<> checkImg{this, "checkImg"};
    Child<> lockImg{this, "lockImg"};
    Child<Text> fansTxt{this, "fansTxt"};
    Child<> claimReadyBack{this, "claimReadyBack"};
    Child<> claimedBack{this, "claimedBack"};
    Child<> stadPanel{this, "stadPanel"};
    Child<> powerupPanel{this, "powerupPanel"};
    Child<> chestPanel{this, "chestPanel"};
    Child<> resourcePanel{this, "resourcePanel"};
    Child<Image> stadImg{this, "stadImg"};
    Child<Image> powerupImg{this, "powerupImg"};
    Child<ChestVisual> chest{this, "chestPanel/chest"};
    Child<Image> resourceImg{this, "resourcePanel/img"};
    int level = 0;
};

/// Shows the name of what a level unlocks, or hides the panel when that is nothing.
void showUnlockedFeature(Node& panel, Text& label, const model::LevelData& level);

} // namespace spotkick::view
