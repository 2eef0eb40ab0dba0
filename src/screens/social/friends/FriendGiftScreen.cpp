/*
 * Shows how far the player's gift points have climbed a ladder of tiers and lets the player claim
 * the chest. show() adds one marker for each tier, and updateVisual() then redraws markers, chest
 * and bar whenever the game state is saved. A separate periodic update keeps the remaining time
 * current. The tier reached comes from FriendManager as an index, and a negative one means that no
 * tier is reached yet.
 */
#include "screens/social/friends/FriendGiftScreen.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/widgets/ImageCatalog.h"
#include "online/ServerConnector.h"
#include "screens/collection/rewards/ShowReward.h"
#include "shell/FriendManager.h"

namespace spotkick::view {

using namespace model;

namespace {

constexpr float kSecondsBetweenClaims = 2.5f;

std::string inYellow(const std::string& text) {
    return "<color=#FFC100FF>" + text + "</color>";
}

PictureRef chestOf(const FriendGiftData& tier) {
    return ImageCatalog::getSprite(tier.imgType, ImageCatalog::chestSprites);
}

void showTier(const Node& marker, const FriendGiftData& tier, bool reached) {
    marker.find("rewardImg")->get<Image>()->setPicture(chestOf(tier));
    marker.find("txt")->get<Text>()->setText(std::to_string(tier.requiresGiftAmount));
    marker.find("selected")->setActive(reached);
    marker.find("checkImg")->setActive(reached);
}

void openWithPoints(int points) {
    // Set before the screen opens, since show() draws from it at once.
    DataProxy::userState().friendsState.giftReceivedCount = points;
    openScreen(ScreenType::FriendGift);
}

const Scene scene{"FriendGift", [] { openWithPoints(13); }};
const Scene emptyScene{"FriendGiftEmpty", [] { openWithPoints(0); }};

} // namespace

SPOTKICK_COMPONENT(FriendGiftScreen);

void FriendGiftScreen::show() {
    BaseScreen::show();
    backBtn->onClick.connect([] { openScreen(ScreenType::Main); });
    claimBtn->onClick.connect(*this, &FriendGiftScreen::claim);
    // Creates the markers only; updateVisual() fills them in, matching child index to tier index.
    for (size_t tier = 0; tier < DataProxy::gameData().friendGiftRewards.size(); ++tier)
        loadLayout("view/item/GiftTier", *giftPoints);
    DataProxy::instance().onGameStateSaved.connect(*this, &FriendGiftScreen::updateVisual);
    updateVisual();
    // Called once by hand so that the time is there from the start.
    fixedUpdate();
}

float FriendGiftScreen::barFill(std::span<const FriendGiftData> tiers, int points) {
    float tiersFilled = 0;
    int previous = 0;
    for (const FriendGiftData& tier : tiers) {
        // Beyond this test the points are below the tier, so where they also exceed the previous
        // one, the divisor is above zero.
        if (points >= tier.requiresGiftAmount)
            tiersFilled += 1;
        else if (points > previous)
            tiersFilled +=
                static_cast<float>(points - previous) / static_cast<float>(tier.requiresGiftAmount - previous);
        // The next tier's share is measured from here, and the first one's from 0.
        previous = tier.requiresGiftAmount;
    }
    // Without tiers the bar is empty, which also avoids a division by zero.
    return tiers.empty() ? 0 : tiersFilled / static_cast<float>(tiers.size());
}

void FriendGiftScreen::updateVisual() {
    const std::vector<FriendGiftData>& tiers = DataProxy::gameData().friendGiftRewards;
    const int points = DataProxy::userState().friendsState.giftReceivedCount;
    const int giftLevel = shell::FriendManager::giftLevel();
    // At level 1, markers 0 and 1 are ticked; at a negative level none are.
    for (int tier = 0; tier < giftPoints->childCount(); ++tier)
        showTier(giftPoints->child(tier), tiers.at(tier), tier <= giftLevel);

    // Before any tier is reached, the first tier's chest is shown as a preview, in grey and
    // without the glow.
    if (!tiers.empty())
        rewardImg->setPicture(chestOf(tiers[std::max(giftLevel, 0)]));
    rewardImg->node().grey = giftLevel < 0;
    glow->setActive(giftLevel >= 0);
    barImg->fill = barFill(tiers, points);
    descTxt->setText(TranslateUpper("YOU_HAVE_GIFT_POINTS", inYellow(" " + std::to_string(points) + " ")));
}

void FriendGiftScreen::fixedUpdate() {
    const int resetTime =
        DataProxy::userState().friendsState.giftRewardStartTime + DataProxy::config().friendRewardResetTime;
    timeTxt->setText(Translate("REMAINING_TIME") + " " + inYellow(ToTimeRemainUntil(resetTime)));
}

void FriendGiftScreen::claim() {
    // Answered here with an alert, without a call to the back end.
    if (shell::FriendManager::giftLevel() < 0) {
        showAlert(Translate("NOT_ENOUGH_GIFT_ALERT_DESC"));
        return;
    }
    // Holds back repeated taps for 2.5 s, whether or not the answer has come by then.
    claimBtn->disableForSecs(kSecondsBetweenClaims);
    // Captures nothing of the screen, so the handler doesn't depend on the screen still being
    // there.
    net::backEnd().callClaimFriendGift([](bool success, const net::Reply& reply) {
        if (const auto chest = reply.chest(); success && chest)
            showChests({*chest});
    });
}

} // namespace spotkick::view
