/*
 * Draws one level of the road and carries its reward from the tap on the claim button to the popup
 * that shows it. The owner calls init once, then show and hide as the item moves in and out of
 * view. A successful claim redraws the item, celebrates what was unlocked, if anything, and only
 * then shows the reward.
 */
#include "screens/home/levels/LevelProgressListItem.h"

#include "foundation/model/DataProxy.h"
#include "foundation/model/TableEntry.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/widgets/ButtonDisabler.h"
#include "foundation/widgets/ImageCatalog.h"
#include "online/ServerConnector.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/collection/stadium/StadPopup.h"
#include "screens/collection/unlock/UnlockPopup.h"
#include "shell/MissionEventManager.h"

namespace spotkick::view {

using namespace model;

/// Keeps a second claim out until the save has hidden the button.
constexpr float kSecondsLockedAfterClaim = 2.5f;

// Null when the level gives no stadium, which the callers use as their test.
static const StadItemData* stadiumOf(const LevelData& level) {
    return DataProxy::gameData().item<StadItemData>(level.gameItemId);
}

SPOTKICK_COMPONENT(LevelProgressListItem);

// To be called once for each item, since every call connects another claim handler and one tap
// would then send several claims.
void LevelProgressListItem::init(int levelIndex) {
    level = levelIndex;
    claimBtn->onClick.connect([this] {
        net::backEnd().callClaimLevelReward(level, guard([this](bool success, const net::Reply& reply) {
                                                if (success)
                                                    onClaimed(reply);
                                            }));
    });
}

const LevelData& LevelProgressListItem::levelData() const {
    return entryOrDefault(DataProxy::gameData().levels, level);
}

void LevelProgressListItem::show(Redraw redraw) {
    // The popup asks with IfHidden at every fixed step, so an item already on show must return at
    // once. Always is for a change in the player's state, when a visible item has to be redrawn.
    if (redraw == Redraw::IfHidden && node().activeSelf())
        return;
    setActive(true);
    levelTxt->setText(std::to_string(level + 1));
    fansTxt->setText(ToFormatedDigit(levelData().fans));
    showContent();
    showClaimState();
    showUnlockedFeature(*unlockPanel, *unlockFeatureTxt, levelData());
}

void LevelProgressListItem::hide() {
    if (!node().activeSelf())
        return;
    // Lets go of the pictures while the item is out of view. The next show sets them again through
    // showContent.
    stadImg->setPicture(PictureRef{});
    powerupImg->setPicture(PictureRef{});
    setActive(false);
}

// The first kind of prize that matches is the one drawn, so a level with both a stadium and gold
// shows the stadium. Panels are only switched on here, never off. That works because an item keeps
// its level, and with it the same kind of prize.
void LevelProgressListItem::showContent() {
    const PrizeData& prize = levelData().prize;
    if (const StadItemData* stadium = stadiumOf(levelData())) {
        stadPanel->setActive(true);
        stadImg->setPicture(StadPopup::GetStadTexture(stadium->id, StadPicture::Thumbnail));
        titleTxt->setText(stadium->translatedTitle());
    } else if (prize.powerup && prize.powerup->amount > 0) {
        powerupPanel->setActive(true);
        powerupImg->setPicture(ImageCatalog::GetPowerupCard(prize.powerup->type));
        titleTxt->setText(ToUpper(prize.powerup->translatedTitle()) + " " + std::to_string(prize.powerup->amount) +
                          "x");
    } else if (prize.hasChest()) {
        chestPanel->setActive(true);
        chest->show(prize.imgType);
        titleTxt->setText(ToUpper(TranslateIfKey(prize.title)));
    } else if (prize.diamonds > 0) {
        showResource(ImageCatalog::diamondSprites, prize.diamonds);
    } else if (prize.golds > 0) {
        showResource(ImageCatalog::shopGoldSprites, prize.golds);
    }
}

void LevelProgressListItem::showResource(std::string_view sprites, int amount) {
    resourcePanel->setActive(true);
    resourceImg->setPicture(ImageCatalog::getSprite(levelData().prize.imgType, sprites));
    titleTxt->setText(std::to_string(amount));
}

// For a player at level 5, item 7 shows the lock. Item 5 shows the claim button while its reward
// is available, and item 3, once claimed, shows the check mark. A reached level without an
// available reward also counts as done.
void LevelProgressListItem::showClaimState() {
    const bool reached = ownTeam().level >= level;
    const bool claimable = DataProxy::gameState().isLevelRewardAvailable(level);
    lockImg->setActive(!reached);
    claimBtn->setActive(claimable);
    claimReadyBack->setActive(claimable);
    checkImg->setActive(reached && !claimable);
    claimedBack->setActive(reached && !claimable);
}

void LevelProgressListItem::onClaimed(const net::Reply& reply) {
    show(Redraw::Always);
    const std::string& feature = levelData().unlockedFeature;
    const StadItemData* stadium = stadiumOf(levelData());
    // With nothing to celebrate, the reward is shown straight away.
    if (feature.empty() && !stadium)
        return giveClaimedReward(reply);

    UnlockPopup& celebration = UnlockPopup::create();
    // The reward waits until the celebration is closed, so that the two do not overlap. The reply
    // is copied because the callback runs after this method has returned.
    celebration.onDestroyCallback = guard([this, reply] { giveClaimedReward(reply); });
    // A feature comes before a stadium: when a level brings both, only the feature is celebrated.
    // A feature whose name is that of a powerup gets the powerup's own display.
    if (feature.empty())
        celebration.showStad(*stadium);
    else if (const auto powerup = PowerupData::GetPowerupTypeByString(feature))
        celebration.showPowerup(*powerup);
    else
        celebration.showFeature(feature);
}

void LevelProgressListItem::giveClaimedReward(const net::Reply& reply) {
    showClaimedReward(reply, levelData().prize);
    claimBtn->node().get<ButtonDisabler>()->start(kSecondsLockedAfterClaim);
    // Missions hear of a collected item only when the level really gave a stadium.
    if (stadiumOf(levelData()))
        shell::MissionEventManager::checkEvent(MissionEventType::GameItemCollect, {.itemType = GameItemType::Stad});
}

void showUnlockedFeature(Node& panel, Text& label, const LevelData& level) {
    panel.setActive(!level.unlockedFeature.empty());
    if (!level.unlockedFeature.empty())
        label.setText(Translate(ToKey(level.unlockedFeature)));
}

} // namespace spotkick::view
