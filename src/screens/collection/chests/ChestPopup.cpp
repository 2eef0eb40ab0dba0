/*
 * Opens a run of chests, one popup for each. The chest's contents become a list of cards, and the
 * bag's animation drives their reveal: its "card" event throws the next card, and its completions
 * lead into idle loops in which a tap is accepted. After the last card, or on a skip, a summary
 * shows all the cards. Closing it fades the popup out and opens the next chest or, after the last,
 * reports the opening and moves the tour on.
 */
#include "screens/collection/chests/ChestPopup.h"

#include <map>

#include "engine/time/Tween.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/GameItem.h"
#include "foundation/text/Casing.h"
#include "screens/collection/rewards/ShowReward.h"
#include "shell/MissionEventManager.h"
#include "shell/Tours.h"

namespace spotkick::view {

using namespace model;

namespace {

constexpr Vec2 kCardPosition{50, 200};
/// The throw opens with a pause, which only the first card needs.
constexpr float kThrowPause = 1;

// Pairs the names of animation events with the sounds they play. The names must match the
// animation's exactly, and an event not listed here is silent.
constexpr std::pair<std::string_view, audio::Audio audio::AudioEffects::*> kBagSounds[] = {
    {"bag_fall", &audio::AudioEffects::BagDrop},
    {"bag_shake", &audio::AudioEffects::BagShake},
    {"bag_open", &audio::AudioEffects::BagOpen},
    {"card_pre_fx", &audio::AudioEffects::BagShrink},
    {"Bag_card_throw", &audio::AudioEffects::BagThrowCard}};

const char* burstOf(RarityCategory rarity) {
    return rarity == RarityCategory::Legend ? "Reveal" : rarity == RarityCategory::Epic ? "Spark" : "Poff";
}

// Clones a card beside its sample and appends it to the cards to reveal. The list holds pointers
// to the cards, so a returned reference stays good when the list grows.
template <class Card>
Card& addCopy(const Card& sample, std::vector<RewardCard*>& cards) {
    Card& copy = *sample.node().clone(*sample.node().parent()).template get<Card>();
    cards.push_back(&copy);
    return copy;
}

} // namespace

SPOTKICK_COMPONENT(ChestPopup);

void ChestPopup::show(std::vector<Chest> chests, int index, int forceImgType) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    // The chests and the index are stored first, as the steps below work on the current chest.
    allChests = std::move(chests);
    chestIndex = index;
    buildCards();
    AnalyticsManager::ChestOpened(chest().modelId, chest().desc);
    // A negative forceImgType leaves the choice of bag to the chest itself.
    startAnimations(forceImgType >= 0 ? forceImgType : chest().imgType);
    nextBtn->onClick.connect(*this, &ChestPopup::nextBtnHandler);
    skipBtn->onClick.connect(*this, &ChestPopup::skipBtnHandler);
}

// The order of filling is the order of reveal: resources, unlocked items, avatar cards, powerups.
// Resources use the layout's own panels and are left out at an amount of zero, while the other
// kinds get a copy per entry.
void ChestPopup::buildCards() {
    const std::pair<ResourceRewardResourcePanel&, int> resources[] = {
        {*diamondPanel, chest().diamonds}, {*goldPanel, chest().golds}, {*energyPanel, chest().energyDrinks}};
    for (const auto& [card, amount] : resources) {
        card.amount = amount;
        if (amount > 0)
            panels.push_back(&card);
    }
    for (const int itemId : chest().unlockedItemIds)
        addCopy(*unlockPanel, panels).itemId = itemId;

    std::map<int, GameItemCard*> cardsByAvatar;
    for (const GameItemCard& card : chest().gameItemCards) {
        // The map yields null for an avatar's first entry, which gets a card, and later entries
        // add to that card. Entries of 3 and 2 for the same avatar thus show as one card of 5.
        // Powerups are merged by type in the same way.
        if (GameItemCard*& shown = cardsByAvatar[card.itemId])
            shown->amount += card.amount;
        else
            shown = &(addCopy(*avatarPanel, panels).card = card);
    }
    std::map<PowerupType, PowerupData*> powerupsByType;
    for (const PowerupData& powerup : chest().powerups) {
        if (PowerupData*& shown = powerupsByType[powerup.type])
            shown->amount += powerup.amount;
        else
            shown = &(addCopy(*powerupPanel, panels).powerData = powerup);
    }
}

void ChestPopup::startAnimations(int chestImgType) {
    chestAnim->setSkin("bag_" + std::to_string(chestImgType));
    chestAnim->setToSetupPose();
    // Connected before Bag_Reveal starts, because its completion is what brings up the hint and
    // the first idle loop.
    chestAnim->state.onEvent.connect(*this, &ChestPopup::onBagEvent);
    chestAnim->state.onComplete.connect(*this, &ChestPopup::onBagComplete);
    chestAnim->state.setAnimation(0, "Bag_Reveal");
    vfxAnim->state.setAnimation(0, burstOf(chest().category));
    bgAnim->state.setAnimation(0, "Bg_IN");
    bgAnim->state.setAnimation(1, "Bg_IDLE", Playback::Loop);
}

void ChestPopup::onBagEvent(const TrackEntry&, const std::string& event) {
    if (event == "card")
        return throwNextCard();
    for (const auto& [name, sound] : kBagSounds)
        if (name == event)
            (audio::effects().*sound).play();
}

void ChestPopup::onBagComplete(const TrackEntry& entry) {
    const std::string& name = entry.animation.name;
    if (name == "Bag_Reveal") {
        openHint->setActive(true);
        // The two idle loops tell nextBtnHandler how far the chest is: Bag_Idle_C waits for the
        // bag to be opened, Bag_Idle_O for the next card.
        chestAnim->state.setAnimation(0, "Bag_Idle_C", Playback::Loop);
    } else if (name == "Bag_Open" || name == "Bag_Throw_Card") {
        chestAnim->state.setAnimation(0, "Bag_Idle_O", Playback::Loop);
    }
}

void ChestPopup::throwNextCard() {
    // Also covers a chest without contents, whose first "card" event goes straight to the summary.
    if (shownItemCount == std::ssize(panels))
        return showSummary();
    RewardCard& card = *panels[shownItemCount++];
    card.setActive(true);
    card.node().setPosition(kCardPosition);
    // The card starts at a tenth of its width and full height, and so widens into view.
    card.node().setScale({0.1f, 1});
    tween::scale(card.node(), 1, 0.2f);
    card.fadeGlow(1, 0.3f);
    card.revealSound().play();
    cardBurst->play();

    // Only unlocked items put a name in the title, which is why the cards are told apart by their
    // type here.
    if (const auto* unlocked = dynamic_cast<ChestUnlockItemPanel*>(&card))
        if (const GameItem* avatar = GameItem::GetGameItemById(unlocked->itemId))
            titleTxt->setText(ToUpper(avatar->translatedTitle()));
    remainIndicator->setActive(true);
    // The count already includes this card: after the second of five, the text says 3.
    remainTxt->setText(std::to_string(std::ssize(panels) - shownItemCount));
}

void ChestPopup::nextBtnHandler() {
    if (sumPanel->node().activeSelf())
        return endChest();
    // A tap counts only during an idle loop, so tapping while the bag opens or throws can't skip a
    // card.
    if (chestAnim->state.isPlaying("Bag_Idle_C")) {
        openHint->setActive(false);
        chestAnim->state.setAnimation(0, "Bag_Open");
    } else if (chestAnim->state.isPlaying("Bag_Idle_O")) {
        if (shownItemCount == std::ssize(panels))
            return showSummary();
        // Hides the card thrown last. This relies on Bag_Open having thrown one, so that the count
        // is at least 1.
        panels[shownItemCount - 1]->setActive(false);
        titleTxt->setText({});
        chestAnim->state.setAnimation(0, "Bag_Throw_Card").time = kThrowPause;
    }
}

void ChestPopup::skipBtnHandler() {
    skipBtn->setActive(false);
    // Stops the bag, so that no later event throws a card over the summary.
    chestAnim->state.clearTracks();
    if (sumPanel->node().activeSelf())
        endChest();
    else
        showSummary();
}

void ChestPopup::showSummary() {
    // A skip can arrive at any stage, so the title, the counter and the hint are all cleared here,
    // whether or not they are showing.
    titleTxt->setText({});
    remainIndicator->setActive(false);
    openHint->setActive(false);
    tween::fade(*bag, 0, 0.2f);
    sumPanel->show(panels);
}

void ChestPopup::endChest() {
    // Both buttons are disconnected first, so a tap during the 0.8 second fade can't end the chest
    // twice.
    nextBtn->onClick.clear();
    skipBtn->onClick.clear();
    audio::effects().BagCollectCard.play();
    bgAnim->state.setAnimation(0, "Bg_OUT");
    tween::fade(node(), 0, 0.8f).onComplete([this] { leave(); });
}

void ChestPopup::leave() {
    remove();
    // With three chests, indexes 0 and 1 open the next popup, and index 2 goes on to the mission
    // event and the tour, which happen once per run. A forced image isn't passed on to the
    // following chests.
    if (chestIndex + 1 < std::ssize(allChests))
        return createPopup<ChestPopup>(PopupType::Chest).show(allChests, chestIndex + 1, kOwnImgType);
    shell::MissionEventManager::checkEvent(MissionEventType::ChestOpen);
    shell::Tours::next();
}

} // namespace spotkick::view
