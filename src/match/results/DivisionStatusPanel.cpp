/*
 * Shows the player's standing in a division after a match, and lets prizes be claimed and favours
 * bought. show enters the match into the panel's own division, connects the buttons and calls
 * updateVisual, which announces a prize to claim or the division's end, or else may make an offer.
 * A successful claim or purchase changes division and runs updateVisual again, so several prizes
 * due at once are claimed one after another.
 */
#include "match/results/DivisionStatusPanel.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/ui/GameColors.h"
#include "match/view/MatchScreen.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/collection/shop/ShopConfirmPopup.h"
#include "screens/social/season/SeasonScreen.h"
#include "screens/social/season/Standings.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

/// How one standing is announced.
struct DivisionStatusPanel::Look {
    const char* word;
    const char* property;
    Color color;
    float arrowDegrees;
    bool rises;

    /// For the values of Division::getDivisionStatus, from relegated to champion.
    static const Look& of(int status) {
        static constexpr Look kLooks[] = {{"RELEGATION", "division_relegation", GameColors::Red, 180, false},
                                          {"STAYS", "division_stays", GameColors::Yellow, 90, false},
                                          {"PROMOTE", "division_promote", GameColors::LightGreen, 0, true},
                                          {"CHAMPION", "division_champion", GameColors::LightGreen, 0, true}};
        // The lowest status is -1, so the index is shifted by one: 0 gives STAYS and 2 gives
        // CHAMPION. The values of Prize go through the same table.
        return kLooks[status + 1];
    }
};

namespace {

using namespace model;
using shell::ShopManager;

constexpr int kPointsForWin = 3;
constexpr int kMostMatchesForOffer = 2;
constexpr int kMostClaimFailures = 2;

void offerFavour(DivisionOfferType kind) {
    // Opens the purchase of the first offer of this kind and stops there; if there is none,
    // nothing happens.
    for (const BaseOffer* offer : ShopManager::getOffersByType(OfferType::Division, ShopManager::Source::SpecialOffers))
        if (const auto* favour = dynamic_cast<const DivisionOffer*>(offer); favour && favour->divisionOfferType == kind)
            return confirmPurchase(*favour, {});
}

void leave() {
    // The panel can also stand outside a match, and then there is no match screen to leave.
    auto* screen = MatchScreen::current();
    screen ? screen->leaveMatch() : openScreen(ScreenType::Main);
}

} // namespace

SPOTKICK_COMPONENT(DivisionStatusPanel);

// The caller fills in division first, with its values from before the match. A win adds 3 points,
// a draw 1 and a loss none. Call it once per match, as a second call would count the match again
// and connect the buttons twice.
void DivisionStatusPanel::show(MatchOutcome outcome) {
    division.userPoints += outcome == MatchOutcome::Win ? kPointsForWin : outcome == MatchOutcome::Draw ? 1 : 0;
    --division.remainMatchCount;
    connectButtons();
    ShopManager::instance().onBuyProduct.connect(
        *this, [this](bool success, const BaseOffer& offer, const auto*) { onBuyComplete(success, offer); });
    updateVisual();
}

void DivisionStatusPanel::connectButtons() {
    leaveBtn->onClick.connect(leave);
    playBtn->onClick.connect([this] {
        if (!energyControl())
            return;
        // Keeps a quick second click from setting up another match.
        playBtn->disableForSecs(3);
        net::NetClientManager::instance().setupMatch(net::NetClientManager::MatchAccess::Public);
    });
    extraMatchBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("extraMatch");
        offerFavour(DivisionOfferType::ExtraMatch);
    });
    quickWinBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("quickWin");
        offerFavour(DivisionOfferType::QuickWin);
    });
}

void DivisionStatusPanel::updateVisual() {
    const std::optional<Prize> prize = claimablePrize();
    // Taking the champion prize ends the division even with matches left.
    const bool ended = division.remainMatchCount <= 0 || division.isChampionRewarded;
    divisionNameTxt->setText(division.title());
    divisionLevelTxt->setText(std::to_string(seasonNumber(division.level)));
    remainMatchTxt->setText(std::to_string(division.remainMatchCount));
    remainMatchPanel->setActive(division.remainMatchCount > 0);
    divisionProgress->show(division);

    for (Node* announcement : {&titleTxt->node(), &subTitleTxt->node(), &arrow->node()})
        announcement->setActive(prize || ended);
    centerPanel->setAnchoredPosition({0, prize || ended ? 0.0f : 100.0f});
    staysOnGlow->setActive(prize == Prize::StaysOn);
    promoteGlow->setActive(prize == Prize::Promotion);
    champGlow->setActive(prize == Prize::Champion);
    particleEffect->setActive(false);
    lightEffect->setActive(prize.has_value());
    claimRewardBtn->setActive(prize.has_value());
    playBtn->setActive(!prize);
    // Hidden on each refresh, and shown again only if bribeControl finds an offer to make.
    bottomPanel->setActive(false);

    if (prize)
        return showClaimable(*prize);
    if (ended)
        showEnd();
    bribeControl();
}

// Looks from the highest prize down. With thresholds of 10, 20 and 30, 24 points and nothing taken
// yet, it returns Promotion first, and StaysOn once that is claimed.
std::optional<DivisionStatusPanel::Prize> DivisionStatusPanel::claimablePrize() const {
    if (division.userPoints >= division.championPoints && !division.isChampionRewarded)
        return Prize::Champion;
    if (division.userPoints >= division.promotePoints && !division.isPromoteRewarded)
        return Prize::Promotion;
    if (division.userPoints >= division.staysOnPoints && !division.isStaysOnRewarded)
        return Prize::StaysOn;
    return std::nullopt;
}

void DivisionStatusPanel::showClaimable(Prize prize) {
    showLook("DIVISION_", Look::of(static_cast<int>(prize)));
    // updateVisual may come here more than once, and without the clearing a single click would
    // send a claim for each earlier visit.
    claimRewardBtn->onClick.clear();
    claimRewardBtn->onClick.connect([this, prize] { claimDivisionReward(prize); });
    playParticleEffect();
    // Stops the growth left over from an earlier prize, so that the light starts again from
    // nothing and opens after 2 seconds.
    tween::killAll(*lightEffect);
    lightEffect->setScale(0);
    tween::scale(*lightEffect, 1, 0.5f).delay(2);
}

void DivisionStatusPanel::showEnd() {
    const Look& look = Look::of(division.getDivisionStatus());
    showLook("DIVISION_END_", look);
    AnalyticsManager::incrementProperty(look.property, 1);
}

void DivisionStatusPanel::showLook(const std::string& keyStart, const Look& look) {
    titleTxt->setText(Translate(keyStart + look.word + "_TITLE"));
    subTitleTxt->setText(Translate(keyStart + look.word + "_SUBTITLE"));
    titleTxt->color = divisionNameTxt->color = arrow->color = look.color;
    arrow->node().setRotation(look.arrowDegrees);
    (look.rises ? audio::effects().divisionPromote : audio::effects().divisionStays).play();
}

void DivisionStatusPanel::playParticleEffect() {
    particleEffect->setActive(true);
    audio::effects().confetti.play();
}

// Makes an offer only in the last one or two matches, and only for a goal that wins could still
// reach. It relies on updateVisual having hidden the bottom panel and placed the centre one.
void DivisionStatusPanel::bribeControl() {
    const int matches = division.remainMatchCount;
    const int status = division.getDivisionStatus();
    const std::pair<int, std::string> goals[] = {{division.staysOnPoints, "RELEGATION"},
                                                 {division.promotePoints, "PROMOTE"},
                                                 {division.championPoints, "CHAMPION"}};
    if (matches < 1 || matches > kMostMatchesForOffer || status + 1 >= std::ssize(goals))
        return;
    // Shifting the status by one picks the goal above the present standing: -1 aims at staying on,
    // 0 at promotion, 1 at the title. A champion has no higher goal and was turned away above.
    const auto& [target, word] = goals[status + 1];
    // With 17 points and one match left, a target of 20 is 3 away, which one win covers. With 16
    // it is 4 away, and no offer appears.
    if (target - division.userPoints > kPointsForWin * matches)
        return;
    bottomTitleTxt->setText(Translate("DIVISON_" + word + "_OFFER_TITLE"));
    bottomDescTxt->setText(Translate("DIVISON_" + word + "_OFFER_DESC"));
    bottomPanel->setActive(true);
    // Moves from the position that updateVisual has just set, so repeated refreshes don't add up.
    centerPanel->setAnchoredPosition(centerPanel->anchoredPosition() + Vec2{0, 50});
}

// Returns a reference into division, so that a claim can set the flag through it.
bool& DivisionStatusPanel::isRewarded(Prize prize) {
    if (prize == Prize::Champion)
        return division.isChampionRewarded;
    return prize == Prize::Promotion ? division.isPromoteRewarded : division.isStaysOnRewarded;
}

void DivisionStatusPanel::claimDivisionReward(Prize prize) {
    AnalyticsManager::ButtonLog("claimDivisionReward");
    const auto onReply = [this, prize](bool success, const net::Reply& reply) {
        if (success) {
            showClaimedReward(reply, {});
            // Must be set before updateVisual, which would otherwise find the same prize still
            // open and offer it again.
            isRewarded(prize) = true;
            updateVisual();
        } else if (++claimRewardErrorCount >= kMostClaimFailures) {
            openScreen(ScreenType::Main);
        }
    };
    net::backEnd().callClaimDivisionReward(static_cast<int>(prize), guard(onReply));
}

// Failed purchases and offers of other types change nothing. A quick win counts as a match played
// and won, so 14 points with 2 matches left become 17 with 1. An extra match adds a match and
// leaves the points alone.
void DivisionStatusPanel::onBuyComplete(bool success, const BaseOffer& offer) {
    const auto* favour = dynamic_cast<const DivisionOffer*>(&offer);
    if (!success || !favour)
        return;
    if (favour->divisionOfferType == DivisionOfferType::QuickWin) {
        division.userPoints += kPointsForWin;
        --division.remainMatchCount;
    } else if (favour->divisionOfferType == DivisionOfferType::ExtraMatch) {
        ++division.remainMatchCount;
    }
    updateVisual();
}

} // namespace spotkick::view
