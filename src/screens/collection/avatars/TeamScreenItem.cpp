/*
 * Draws one avatar's card and carries out its buttons. Each redraw reads the player's state anew,
 * sets the parts common to all cards and then those of either a locked or an unlocked avatar. The
 * buttons pass their work to the avatar actions, and a successful selection or upgrade rests the
 * button that was tapped. That rest is reapplied at the end of each redraw, because the drawing
 * itself enables buttons.
 */
#include "screens/collection/avatars/TeamScreenItem.h"

#include "engine/scene/Stage.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/GameColors.h"
#include "foundation/widgets/ImageCatalog.h"
#include "screens/collection/avatars/AvatarActions.h"
#include "screens/collection/shop/ShortfallText.h"
#include "screens/collection/unlock/UnlockPopup.h"

namespace spotkick::view {

using namespace model;
using PlayerAnim = PlayerAvatar::PlayerAnim;

namespace {

constexpr Color kLockedTint = Color::rgb(0x555555);
constexpr float kRestSeconds = 3;
// One of these is picked at random on each redraw for an avatar that isn't selected.
constexpr PlayerAnim kBenchAnims[] = {PlayerAnim::WaitingIdle, PlayerAnim::Draw, PlayerAnim::Lose};

} // namespace

SPOTKICK_COMPONENT(TeamScreenItem);

// The handlers are connected here and not in init, which runs again for the same card and would
// connect them repeatedly. They read avatarId when tapped, so they follow the card to another
// avatar.
void TeamScreenItem::awake() {
    levelUpgradeBtn->onClick.connect(*this, &TeamScreenItem::levelUpgradeBtnHandler);
    unlockBtn->onClick.connect([this] { unlockAvatar(avatarId); });
    selectBtn->onClick.connect([this] { selectAvatar(avatarId, guard([this] { rest(*selectBtn); })); });
    infoBtn->onClick.connect(*this, &TeamScreenItem::infoBtnHandler);
    infoPanelBtn->onClick.connect(*this, &TeamScreenItem::infoBtnHandler);
}

void TeamScreenItem::init(int listIndex, int id) {
    index = listIndex;
    // A card given another avatar drops the rest of the former one, along with the timer that
    // would end it. The same id keeps both, so a list update doesn't cut a rest short.
    if (std::exchange(avatarId, id) != id) {
        cancelTimers();
        resting = nullptr;
    }
    node().name = "item" + std::to_string(id);
    show();
}

void TeamScreenItem::show() {
    const AvatarItemData state = avatarStateOf(avatarId);
    const bool isSelected = avatarId == ownTeam().avatarId;
    showCommonVisual(state, isSelected);
    if (state.level == 0)
        showLockedItem(state);
    else
        showReadyItem(state, isSelected);
    // Has to come last, since showReadyItem may just have enabled the resting button.
    if (resting)
        resting->setInteractive(false);
}

void TeamScreenItem::showCommonVisual(const AvatarItemData& state, bool isSelected) {
    const bool isLocked = state.level == 0;
    const AvatarLevelData* next = state.nextLevelData();
    backImg->setPicture(isLocked ? ImageCatalog::cardBackLocked : ImageCatalog::cardBackOf(state.category));
    // Hidden first on each redraw and shown again by showFrame if the avatar is ready, so an old
    // frame doesn't linger after an upgrade.
    frameSkeleton->setActive(false);
    selectedBack->setActive(isSelected && !isLocked);
    // A redraw closes the info panel, even if the player has it open.
    infoPanelBtn->setActive(false);
    infoTxt->setText(Translate("PLAYER_" + std::to_string(avatarId)));

    avatar->loadSkin(avatarId);
    avatar->playAnim(isSelected ? PlayerAnim::Win : stage().effectsRandom.pick(kBenchAnims));
    avatar->skeletonView->color = isLocked ? kLockedTint : GameColors::White;
    nameTxt->setText(state.translatedTitle());
    levelTxt->setText(isLocked ? "" : TranslateUpper("LEVEL") + " " + std::to_string(state.level));
    overall->show(state.category, state.overallSkill());
    // The next overall skill is shown only for an unlocked avatar, whereas the skill bars preview
    // the next level on locked cards too.
    nextOverallPanel->setActive(next && !isLocked);
    nextOverallTxt->setText(std::to_string(state.nextOveralSkill()));
    maxTxt->setText(std::to_string(state.overallMaxSkill()));
    skills->show(state.currLevelData(), next);
    levelBar->setActive(next != nullptr);
    maxLevelTxt->setActive(next == nullptr);
    if (next)
        levelBar->show(state.cardAmount, next->cardRequires);

    statePanel->setActive(isLocked);
    unlockBtn->setActive(isLocked);
    selectBtn->setActive(!isLocked);
    levelUpgradeBtn->setActive(next && !isLocked);
}

void TeamScreenItem::showLockedItem(const AvatarItemData& state) {
    const bool lacksLevel = ownTeam().level < state.unlockLevel;
    const bool lacksCards = !state.hasCardsForNextLevel();
    const bool isReady = !lacksLevel && !lacksCards;
    lockImg->setActive(lacksLevel);
    cardImg->setActive(lacksCards);
    unlockImg->setActive(isReady);
    // It looks unready until it is, but a tap says what is missing.
    unlockBtn->setInteractive(true);
    unlockBtn->node().grey = !isReady;
    unlockBtn->showCost(state.nextLevelData() ? state.nextLevelData()->requires_ : RequirementData{});

    // Both shortages can appear, one per line. With unlockLevel 4, a team at level 2, and 7 of 10
    // cards, the first line names level 5 and the second tells of 3 missing cards.
    std::string info = isReady ? Translate("READY_TO_UNLOCK") : "";
    if (lacksLevel)
        info += Translate("UNLOCK_LEVEL", state.unlockLevel + 1) + (lacksCards ? "\n" : "");
    if (const AvatarLevelData* next = state.nextLevelData(); next && lacksCards)
        info += missingCardsText(next->cardRequires - state.cardAmount);
    stateInfoTxt->setText(std::move(info));
    stateInfoTxt->color = isReady ? GameColors::Yellow : GameColors::Red;
    if (isReady)
        showFrame("UnlockFrame");
}

void TeamScreenItem::showReadyItem(const AvatarItemData& state, bool isSelected) {
    selectBtn->translate(isSelected ? "SELECTED" : "SELECT");
    selectBtn->setInteractive(!isSelected);
    // Without the cards it looks unready but still takes a tap, and says what it lacks.
    levelUpgradeBtn->setInteractive(true);
    levelUpgradeBtn->node().grey = !state.hasCardsForNextLevel();
    if (const AvatarLevelData* next = state.nextLevelData())
        levelUpgradeBtn->showCost(next->requires_);
    if (state.hasCardsForNextLevel())
        showFrame("UpdateFrame");
}

void TeamScreenItem::showFrame(std::string_view animation) {
    frameSkeleton->setActive(true);
    frameSkeleton->state.setAnimation(0, animation, Playback::Loop);
}

void TeamScreenItem::rest(CustomButton& button) {
    // Drops the timer of an earlier rest, which would otherwise end this one too soon.
    cancelTimers();
    resting = &button;
    button.setInteractive(false);
    after(kRestSeconds, [this] {
        // Cleared before the redraw, or show would disable the button once more with no timer left
        // to free it.
        resting = nullptr;
        show();
    });
}

void TeamScreenItem::levelUpgradeBtnHandler() {
    upgradeAvatar(avatarId, guard([this](const AvatarItemData& before) {
                      // The popup gets the record and level from before the upgrade, and then the
                      // button rests for 3 seconds.
                      UnlockPopup::create().showAvatar(before, before.level);
                      rest(*levelUpgradeBtn);
                  }));
}

void TeamScreenItem::infoBtnHandler() {
    // Both the info button and the open panel lead here, so a tap on the panel closes it.
    infoPanelBtn->setActive(!infoPanelBtn->node().activeSelf());
}

} // namespace spotkick::view
