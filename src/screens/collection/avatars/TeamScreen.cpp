/*
 * Feeds the row of avatar cards from a sorted list of ids. Opening the screen registers it as the
 * list's data source and draws once, and each saved game state then sorts the ids again and shows
 * the list at the selected avatar. The list calls back into SetCell and UpdateCell, which turn a
 * position into an avatar id. Leaving by the back button plays the avatar's landing on the home
 * screen.
 */
#include "screens/collection/avatars/TeamScreen.h"

#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/HelperFunctions.h"
#include "screens/collection/avatars/AvatarActions.h"
#include "shell/Tours.h"

namespace spotkick::view {

using namespace model;

namespace {

constexpr float kEntranceStagger = 0.08f;

/// The avatar drops onto the home screen, which trembles.
void goHome() {
    openScreen(ScreenType::Main);
    audio::effects().AvatarLanding.play();
    // Must follow openScreen, so that the current screen is the home screen and not this one.
    Node& home = BaseScreen::currentScreen()->node();
    if (const Node* avatar = home.find("avatar"))
        avatar->get<PlayerAvatar>()->playAnim(PlayerAvatar::PlayerAnim::CharReveal, Playback::Once, {}, [&home] {
            tween::shake(home, {.strength = 25, .seconds = 1.3f, .vibrato = 150});
        });
}

const Scene scene{"Team", [] { openScreen(ScreenType::Team); }};
const Scene lockedScene{
    "TeamLocked", [] {
        openScreen(ScreenType::Team);
        static_cast<TeamScreen*>(BaseScreen::currentScreen())->avatarList->setNormalizedPosition(0.4f);
    }};

} // namespace

SPOTKICK_COMPONENT(TeamScreen);

void TeamScreen::show() {
    BaseScreen::show();
    // The cards' staggered entrance is left out while a tour is running.
    showListAnim = !shell::Tours::isRunning();
    backBtn->onClick.connect(goHome);
    avatarList->init(*this);
    updateVisual();
    DataProxy::instance().onGameStateSaved.connect(*this, &TeamScreen::updateVisual);
    audio::AudioManager::instance().playMenuMusic();
}

void TeamScreen::updateVisual() {
    // The ids are renewed before Show, because the count and the cells are taken from them.
    avatarIds = avatarsInOrder();
    avatarList->Show(getItemIndex(ownTeam().avatarId));
}

int TeamScreen::getItemIndex(int avatarId) const {
    const auto found = std::ranges::find(avatarIds, avatarId);
    return found == avatarIds.end() ? -1 : static_cast<int>(found - avatarIds.begin());
}

void TeamScreen::SetCell(ICell& cell, int index) {
    static_cast<TeamScreenItem&>(cell).init(index, avatarIds[index]);
    // Opacity is set in both cases, so a cell that was made transparent earlier becomes visible
    // again. Each entering card starts 0.08 seconds after the one before: the third waits 2 * 0.08
    // = 0.16 seconds.
    const bool enters = showListAnim && !avatarList->isShownBefore;
    cell.node().opacity = enters ? 0 : 1;
    if (enters)
        showItemCreationEffect(cell.node(), static_cast<float>(animIndex++) * kEntranceStagger);
}

void TeamScreen::UpdateCell(ICell& cell) {
    // The order may have changed, and with it the avatar at the card's place.
    auto& card = static_cast<TeamScreenItem&>(cell);
    card.init(card.index, avatarIds[card.index]);
}

} // namespace spotkick::view
