/*
 * Plays out the end of a match in stages. `start` shows the verdict and poses and works out the
 * reward locally, then starts a coroutine that waits for the saved match count to rise. Once it
 * has, the fans are counted up, then the gold, and then the ways on open; if it does not rise in
 * time, they open without a reward. From then on each save of the game state runs the chest step
 * again, and `update` retries the chest's tour every frame while it is owed.
 */
#include "match/results/MatchResultPanel.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/GameColors.h"
#include "foundation/ui/NotifBar.h"
#include "match/view/MatchScreen.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "screens/collection/chests/ChestSlotDetailPopup.h"
#include "screens/home/video/WatchVideoPopup.h"
#include "screens/social/report/UserReportPopup.h"
#include "screens/social/season/SeasonScreen.h"
#include "shell/LevelManager.h"
#include "shell/SeasonManager.h"
#include "shell/ShopManager.h"
#include "shell/Tours.h"

namespace spotkick::view {
namespace {

using namespace model;
using shell::Tours;

constexpr float kSecondsBeforeRewards = 3;
/// The back end settles a match within a second or two of its end. Later than this, it could not save it.
constexpr float kMostSecondsForTheSave = 10;
constexpr float kDoublingSeconds = 3;
constexpr int kMostIcons = 15;
constexpr int kMatchesBeforeNotifPrompt = 5;

/// Yellow while it runs, white when it stands.
void countText(Text& text, int from, int to, float seconds) {
    // Stops a count still running on this text, since two tweens would otherwise both write to it.
    tween::killAll(text);
    const auto show = [&text, from, to](float part) {
        // From 100 to 200, a part of 0.25 shows 125. The sum is done in double because a float
        // cannot hold every large whole number.
        text.setText(fmt::format("<color=#FFC100FF>+ {}", from + std::llround(part * static_cast<double>(to - from))));
    };
    tween::value(text, 0, 1, seconds, show).onComplete([&text, to] {
        text.setText(fmt::format("<color=#FFFFFF>+ {}", to));
    });
}

// Both teams are posed from the player's outcome, so `winning` names the outcome in which the
// posed side has won. After a `Lost`, the player's avatar gets `Lose` and the rival's, called with
// `Lost`, gets `Win`.
PlayerAvatar::PlayerAnim poseAfter(MatchOutcome outcome, MatchOutcome winning) {
    using enum PlayerAvatar::PlayerAnim;
    return outcome == MatchOutcome::Draw ? Draw : outcome == winning ? Win : Lose;
}

// Called after `chestControl`, so that a tour started there already counts as running and keeps
// this popup away.
void notifPromptControl() {
    const UserSettings& settings = UserSettings::instance();
    if (ownTeam().stats.matchCount >= kMatchesBeforeNotifPrompt &&
        settings.totalGameTime() >= settings.nextAskForNotif() && !Tours::isRunning())
        openPopup(PopupType::AskForNotif);
}

} // namespace

SPOTKICK_COMPONENT(MatchResultPanel);

void MatchResultPanel::start() {
    showResult({.win = GameColors::Yellow, .loss = GameColors::Red});
    myTeamPanel->avatar->playAnim(poseAfter(outcome(), MatchOutcome::Win), Playback::Loop);
    rivalTeamPanel->avatar->playAnim(poseAfter(outcome(), MatchOutcome::Lost), Playback::Loop);
    noChest->setActive(outcome() != MatchOutcome::Win);
    // Hidden until `showWaysOn`, which runs when the count has ended or the wait for the save has
    // run out.
    leaveBtn->setActive(false);
    // A newcomer who has not yet been shown a bag stays until this match's bag shows, so that its tour can run.
    const bool mayHurryOn = shell::Tours::isFinished("ChestOpenSequence");
    nextBtn->setActive(mayHurryOn);
    playAgainBtn->setActive(mayHurryOn);
    connectButtons();

    // The stadium's bonus goes in before anything is shown, so both the count and the later
    // doubling start from the raised amounts. Without a stadium entry the plain reward stands.
    reward = shell::SeasonManager::getSeasonMatchReward().matchReward(outcome(), match().getMyTeam().score());
    if (const auto* stadium = model::StadItemData::byId(ownTeam().stadId))
        reward = stadium->withBonus(reward);
    shell::ShopManager::instance().onBuyProduct.connect(
        *this, [this](bool success, const BaseOffer& offer, const auto*) { onBuyComplete(success, offer); });
    fanEffect->onItemSpawn.connect([] { audio::effects().flag.play(); });
    goldEffect->onItemSpawn.connect(
        [] { (stage().effectsRandom.chance(0.5f) ? audio::effects().coin : audio::effects().coin2).play(); });
    run(revealRewards());
}

void MatchResultPanel::connectButtons() {
    addFriendBtn->setInteractive(!DataProxy::userState().friendsState.isFriend(match().getMyRival().info.userId));
    addFriendBtn->onClick.connect(*this, &MatchResultPanel::addFriendBtnHandler);
    nextBtn->onClick.connect(*this, &MatchResultPanel::nextBtnHandler);
    playAgainBtn->onClick.connect([this] {
        AnalyticsManager::ButtonLog("rematch");
        // The button is disabled only inside `requestRematch`, so a refusal here leaves it ready
        // for another press.
        if (energyControl())
            requestRematch(*playAgainBtn);
    });
    // The press leaves the gold figure alone; `onBuyComplete` doubles it once the matching offer
    // has succeeded.
    doubleGoldBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("doubleGold");
        watchVideo(VideoRewardType::DoubleGolds);
    });
    reportBtn->onClick.connect([this] {
        AnalyticsManager::ButtonLog("report");
        UserReportPopup::showForRival(match().getMyRival().info.userId, match().matchType);
        reportBtn->setActive(false);
    });
}

bool MatchResultPanel::isSaved() const {
    // With 41 matches at the whistle, 41 now means not yet saved and 42 means saved. Practice
    // counts as saved at once, so it never waits.
    return match().isPractice() || ownTeam().stats.matchCount > match().gameStateAtWhistle.teamInfo.stats.matchCount;
}

Routine MatchResultPanel::revealRewards() {
    co_await seconds(kSecondsBeforeRewards);
    // The clock starts after the opening pause, so a save has up to 13 seconds from the start of
    // the panel: 3 and then 10.
    const double since = stage().time();
    while (!isSaved() && stage().time() - since < kMostSecondsForTheSave)
        co_await nextFrame();
    // The loop ends either on the save or on the time limit, so the test is repeated to tell which
    // it was.
    if (!isSaved()) {
        reportUnsaved();
        co_return;
    }
    const float fanSeconds = countUp(*fanEffect, *fanPrizeTxt, reward.fans);
    co_await seconds(fanSeconds);
    const float goldSeconds = countUp(*goldEffect, *goldTxt, reward.golds);
    co_await seconds(goldSeconds);
    offerNextSteps();
}

float MatchResultPanel::countUp(ResourceEffect& effect, Text& text, int amount) {
    // A reward of 7 sends 7 icons and one of 400 sends 15, while the text still counts to the full
    // amount.
    effect.count = std::min(amount, kMostIcons);
    effect.prePosObj = effect.node();
    effect.targetPosObj = text.node().parent()->find("iconImg");
    effect.play();
    // The text keeps pace with the spawning of the icons, but the caller is given the total
    // duration, so the next step waits for the whole effect.
    countText(text, 0, amount, effect.animSpawnDuration());
    return effect.animTotalDuration();
}

void MatchResultPanel::offerNextSteps() {
    // Set before `chestControl`, which may hide this button again.
    doubleGoldBtn->setActive(reward.golds > 0);
    // The snapshot from the whistle holds the level before the match, so a higher one now means
    // that it was gained since.
    if (ownTeam().level > match().gameStateAtWhistle.teamInfo.level && !match().isTestMatch)
        shell::LevelManager::instance().showLevelUpPanel(ownTeam().level);
    showWaysOn();
    // The chest may be there already or come with a later save, so the step runs once directly and
    // again on each save.
    chestControl();
    DataProxy::instance().onGameStateSaved.connect(*this, &MatchResultPanel::chestControl);
    notifPromptControl();
}

/// Nothing was paid, so nothing is counted up and nothing can be doubled.
void MatchResultPanel::reportUnsaved() {
    log::warning("MatchResultPanel the back end has not saved the match of room {}", match().roomName);
    reward = {};
    showWaysOn();
    doubleGoldBtn->setActive(false);
    chestSlot->setActive(false);
    showAlert(Translate("MATCH_NOT_SAVED"));
}

void MatchResultPanel::showWaysOn() {
    for (Button* button : std::initializer_list<Button*>{leaveBtn.get(), nextBtn.get(), playAgainBtn.get()})
        button->setActive(true);
}

void MatchResultPanel::chestControl() {
    const ChestSlot* slot = DataProxy::userState().seasonState.chestState.lastMatchSlot();
    if (!slot) {
        chestSlot->setActive(false);
        return doubleGoldBtn->setActive(false);
    }
    log::info("MatchResultPanel chestControl: {}  {}", slot->roomName, slot->id);
    // The last slot may still name an earlier match's room; the panel is then left as it is until
    // a later save.
    if (slot->roomName != match().roomName)
        return;

    chestSlot->setActive(true);
    chestVisual->show(slot->model.imgType, slot->model.category);
    fullSlotPanel->setActive(slot->id.empty());
    // This method runs repeatedly, and without the clearing one press would open the slot once for
    // each run. The id is captured by value, so the handler does not depend on `slot` staying
    // valid.
    chestSlot->onClick.clear();
    chestSlot->onClick.connect([id = slot->id] { openChestSlot(id); });
    tourOwed = true;
    offerTour();
}

void MatchResultPanel::update(float) {
    offerTour();
}

void MatchResultPanel::offerTour() {
    if (!tourOwed || !BasePopup::popups().empty() || Tours::isRunning())
        return;
    // The flag drops once a tour is running or the chest's tour is no longer available, which ends
    // the retries from `update`.
    Tours::checkAndStartTutorial();
    // Held back by the level-up panel, it is tried again once the panel has gone.
    tourOwed = !Tours::isRunning() && Tours::isAvailable("ChestOpenSequence");
}

void MatchResultPanel::onBuyComplete(bool success, const BaseOffer& offer) {
    const auto* favour = dynamic_cast<const DivisionOffer*>(&offer);
    // The signal reports other purchases too; the cast gives null for an offer of another type.
    if (!success || !favour || favour->divisionOfferType != DivisionOfferType::DoubleGolds)
        return;
    // Hidden so that the gold cannot be doubled twice. With 120 gold the text then runs from 120
    // to 240, while `reward` itself stays at 120.
    doubleGoldBtn->setActive(false);
    countText(*goldTxt, reward.golds, 2 * reward.golds, kDoublingSeconds);
}

void MatchResultPanel::addFriendBtnHandler() {
    const game::Team& rival = match().getMyRival();
    addFriendBtn->setInteractive(false);
    // The name is escaped so that markup in it is shown as plain text. An AI rival gets the same
    // notice, but no invitation is sent.
    showNotice(Translate("FRIEND_INVITE_SENT", escapeMarkup(rival.info.name)));
    if (rival.isAITeam)
        return;
    AnalyticsManager::FriendInviteSent("match_result");
    net::backEnd().callInviteFriend(rival.info.userdb, rival.info.userId);
}

void MatchResultPanel::nextBtnHandler() {
    if (!energyControl())
        return;
    // When the upgrade tour is due, the main screen takes the place of the next match.
    if (!Tours::isRunning() && Tours::isAvailable("AvatarUpgradeSequence"))
        return openScreen(ScreenType::Main);
    // Cleared first, so that a second press cannot set up another match.
    nextBtn->onClick.clear();
    net::NetClientManager::instance().setupMatch(net::NetClientManager::MatchAccess::Public);
}

} // namespace spotkick::view
