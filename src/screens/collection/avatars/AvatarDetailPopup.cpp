/*
 * Shows one avatar in a popup, either as the player's own copy with its actions or as the plain
 * catalogue record. Opening it stores the id and mode, draws everything once and connects the
 * buttons. From then on each saved game state redraws it through updateVisual, which hands over to
 * showOwnership and, if there is a further level, to showNextLevel. A successful upgrade also
 * plays an animation that ends in the prize and another redraw.
 */
#include "screens/collection/avatars/AvatarDetailPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/GameColors.h"
#include "screens/collection/avatars/AvatarActions.h"
#include "screens/collection/rewards/ShowReward.h"

namespace spotkick::view {

using namespace model;

// Outlasts the upgrade animation, whose waits add up to 0.8 + 1 = 1.8 seconds.
constexpr float kRestSeconds = 4;

SPOTKICK_COMPONENT(AvatarDetailPopup);

static const Scene scene{"AvatarDetail", [] {
                             BasePopup::createPopup<AvatarDetailPopup>(PopupType::AvatarDetail)
                                 .show(ownTeam().avatarId, {.isUserAvatar = true});
                         }};

void AvatarDetailPopup::show(int id, Options options) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    // The id and the mode must be set before updateVisual, which reads both.
    avatarId = id;
    isUserAvatar = options.isUserAvatar;
    updateVisual();
    if (options.isNewAvatar)
        run(playAvatarAnim());

    selectBtn->onClick.connect([this] { selectAvatar(avatarId, guard([this] { remove(); })); });
    levelUpgradeBtn->onClick.connect([this] {
        upgradeAvatar(avatarId, guard([this](const AvatarItemData&) {
                          levelUpgradeBtn->disableForSecs(kRestSeconds);
                          run(playAvatarAnim());
                      }));
    });
    DataProxy::instance().onGameStateSaved.connect(*this, &AvatarDetailPopup::updateVisual);
}

void AvatarDetailPopup::updateVisual() {
    // The catalogue decides whether the popup can stay: an id it lacks closes the popup before
    // anything is drawn.
    const AvatarItemData* listed = AvatarItemData::byId(avatarId);
    if (!listed)
        return remove();
    const AvatarItemData avatarData = isUserAvatar ? avatarStateOf(avatarId) : *listed;
    avatar->loadSkin(avatarId);
    titleTxt->setText(avatarData.translatedTitle());
    levelTxt->setText(TranslateUpper("LEVEL") + " " + std::to_string(avatarData.level));
    overallTxt->setText(std::to_string(avatarData.overallSkill()));
    maxTxt->setText(Translate("MAX") + " : <color=#FFCD00>" + std::to_string(avatarData.overallMaxSkill()));
    maxTxt->setActive(isUserAvatar);
    descTxt->setText(Translate("PLAYER_" + std::to_string(avatarId)));
    skills->show(avatarData.currLevelData());
    showOwnership(avatarData);

    // The next level is null at the last level and when a catalogue record is viewed, and all
    // parts about upgrading are then hidden together.
    const AvatarLevelData* next = isUserAvatar ? avatarData.nextLevelData() : nullptr;
    for (Node* part : {cardsPanel.get(), arrow.get(), &avatarSkillPanel->node(), &levelUpgradeBtn->node()})
        part->setActive(next != nullptr);
    if (next)
        showNextLevel(avatarData, *next);
}

void AvatarDetailPopup::showOwnership(const AvatarItemData& avatarData) {
    const bool isSelected = avatarId == ownTeam().avatarId;
    selectBtn->setActive(isUserAvatar);
    selectBtn->translate(isSelected ? "SELECTED" : "SELECT");
    // An avatar at level 0 is still locked, so it can be seen here but not selected.
    selectBtn->setInteractive(!isSelected && avatarData.level > 0);
    lockPanel->setActive(isUserAvatar && avatarData.level == 0);
}

void AvatarDetailPopup::showNextLevel(const AvatarItemData& avatarData, const AvatarLevelData& next) {
    const bool isReady = avatarData.hasCardsForNextLevel();
    const std::string_view gainColor = isReady ? "#5FB500" : "#6675A7";
    levelBar->show(avatarData.cardAmount, next.cardRequires);
    levelBar->bar->color = isReady ? GameColors::Green : GameColors::Red;
    levelupReadyPanel->setActive(isReady);

    // Appends to the text that updateVisual has just set afresh, so gains don't pile up over
    // redraws. Going from 52 to 55 when ready adds a second line with " <color=#5FB500> +3".
    overallTxt->setText(overallTxt->text() + "\n" +
                        AvatarSkills::gainText(next.overallSkill() - avatarData.overallSkill(), gainColor));
    avatarSkillPanel->show(avatarData.category, next.overallSkill());
    skills->show(avatarData.currLevelData(), &next, gainColor);
    // A price that includes diamonds is shown as diamonds alone, and otherwise the whole
    // requirement is shown.
    const int diamonds = next.requires_.diamonds;
    levelUpgradeBtn->showCost(diamonds > 0 ? RequirementData{.diamonds = diamonds} : next.requires_);
}

Routine AvatarDetailPopup::playAvatarAnim() {
    levelupAnim->setActive(true);
    levelupAnim->play("level_up_side");
    audio::effects().levelShimmer.play();
    co_await seconds(0.8f);

    avatarClips->play("level_up_side");
    audio::effects().levelJump.play();
    co_await seconds(1);

    levelupAnim->setActive(false);
    // The record is read again after the waits, so the prize belongs to the level the player's
    // copy has by now.
    showPrize(avatarStateOf(avatarId).currLevelData().prize);
    updateVisual();
}

} // namespace spotkick::view
