/*
 * Shows the two team cards while a rival is sought, and hands the match its rival. Joining a room
 * starts the timers, which end in a bot unless the room is private; a real rival or the bot then
 * arrives through showRival(), which accepts only the first. The emblem's animation events reveal
 * the cards along the way. Once a rival is shown, the cards stay for a moment, slide out, and the
 * panel destroys itself.
 */
#include "match/lobby/LobbyPanel.h"

#include "core/Log.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "match/ai/BotTeamFactory.h"
#include "match/view/MatchScreen.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::view {
namespace {

using namespace model;
using net::NetClientManager;
using PlayerAnim = PlayerAvatar::PlayerAnim;

constexpr float kCarouselSeconds = 0.2f;
constexpr float kKeepWaitSeconds = 60;
/// A room closes this long before its bot is taken, so that no rival is still on the way in by then.
constexpr float kClosingSeconds = 3;
constexpr float kVersusSeconds = 3;
constexpr float kSlideSeconds = 1;
constexpr float kOffScreenX = 2000;

} // namespace

SPOTKICK_COMPONENT(LobbyPanel);

void LobbyPanel::awake() {
    leaveBtn->onClick.connect(*this, &LobbyPanel::leaveBtnHandler);
    // Opacity 0 also marks a card as not yet revealed, which reveal() relies on.
    myTeamPanel->node().opacity = rivalTeamPanel->node().opacity = 0;
}

void LobbyPanel::start() {
    myTeamPanel->init(ownTeam());
    myTeamPanel->showAvatar();
    skeletonView->state.addAnimation(0, "VSIdle", Playback::Loop);
    skeletonView->state.onEvent.connect(*this,
                                        [this](const TrackEntry&, const std::string& name) { onEmblemEvent(name); });
    audio::effects().VSIntro.play();
    // The rival may already be known by now, and the search text and changing pictures would
    // overwrite its card.
    if (rivalShown)
        return;
    rivalTeamPanel->teamNameTxt->setText(Translate("SEARCHING"));
    rivalTeamPanel->infoPanel->setActive(false);
    changeRivalImages();
    every(kCarouselSeconds, [this] { changeRivalImages(); });
}

void LobbyPanel::onEmblemEvent(const std::string& name) {
    if (name == "crash") {
        audio::effects().VSLighting.play();
        // The rival's card waits for the user's to land, and its own landing shakes the screen
        // once more.
        reveal(*myTeamPanel, [this] { reveal(*rivalTeamPanel, [this] { shakeScreen(); }); });
    } else if (name == "vs_fire_effect") {
        audio::effects().VSFire.play();
    }
}

void LobbyPanel::reveal(TeamPanel& card, std::function<void()> onLanded) {
    shakeScreen();
    // A card that showRival has already made visible plays no reveal and never calls onLanded, so
    // the chain ends there.
    if (std::exchange(card.node().opacity, 1) == 0)
        card.avatar->playAnim(PlayerAnim::CharReveal, Playback::Once, {}, std::move(onLanded));
}

void LobbyPanel::shakeScreen() const {
    Node& screen = MatchScreen::of(*this).node();
    // Ends a shake still under way, so that the new one does not start from a displaced screen.
    tween::finishAll(screen);
    tween::shake(screen, {.strength = 25, .seconds = 1.3f, .vibrato = 150, .randomness = 90});
}

void LobbyPanel::changeRivalImages() {
    const auto avatars = GameItem::GetGameItemsByType(GameItemType::Avatar);
    rivalTeamPanel->avatar->loadSkin(avatars.at(rivalImageIndex++ % avatars.size())->id);
}

void LobbyPanel::onJoinRoom() {
    if (rivalShown)
        return;
    // In a private room no bot is ever scheduled; the user is asked every minute whether to go on
    // waiting.
    if (NetClientManager::instance().privateRoomInfo) {
        every(kKeepWaitSeconds, [this] { showKeepWaitPopup(); });
        return searchTxt->setText(Translate("WAITING_FRIEND"));
    }
    AnalyticsManager::RivalSearchStart();
    const platform::RoomInfo* room = NetClientManager::instance().relay().room();
    const bool hidden = room && !room->isVisible;
    // With a time-out of 15 seconds the room closes at 12 and the bot comes at 15. A hidden room
    // closes at once and gets its bot after 3. With no room known, the full time-out holds.
    const float untilBot = hidden ? kClosingSeconds : static_cast<float>(DataProxy::config().rivalSearchTimeOut);
    after(untilBot - kClosingSeconds, stopSearching);
    after(untilBot, [this] { createBotMatch(); });
}

void LobbyPanel::stopSearching() {
    // Only the host closes the room; for others this does nothing.
    if (platform::RelayClient& relay = NetClientManager::instance().relay(); relay.isHost())
        relay.closeRoom();
}

void LobbyPanel::createBotMatch() {
    showRival(game::BotTeamFactory::createTeamInfo(), MatchType::FakeOnline);
}

void LobbyPanel::showRival(const TeamInfoData& rival, MatchType matchType) {
    // A bot and a real rival can both turn up, and the later one is ignored.
    if (std::exchange(rivalShown, true))
        return;
    log::info("LobbyPanel showRival: {}  type: {}", rival.name, enumName(matchType));
    // Stops the changing pictures, the bot and the waiting question. It has to come before the
    // versus timer is set below, or that would be cancelled too.
    cancelTimers();
    // The timer that would have closed the room may just have been cancelled, so it is closed
    // here.
    stopSearching();
    closeKeepWaitAlert();

    // A rival may be there before the intro has revealed either card.
    myTeamPanel->node().opacity = rivalTeamPanel->node().opacity = 1;
    rivalTeamPanel->infoPanel->setActive(true);
    rivalTeamPanel->init(rival);
    rivalTeamPanel->showAvatar();
    myTeamPanel->avatar->playAnim(PlayerAnim::Versus);
    searchTxt->setText(Translate("RIVAL_FOUND"));
    audio::effects().VSOpponent.play();

    MatchScreen::of(*this).match().readyMatch(rival, matchType);
    after(kVersusSeconds, [this] { showVsOutAnim(); });
    // Only the server side logs the find, so the two ends do not both report it.
    if (matchType == MatchType::Online && NetClientManager::instance().isServer())
        AnalyticsManager::RivalOnlineFound();
}

void LobbyPanel::showVsOutAnim() {
    searchTxt->node().parent()->setActive(false);
    backImg->setActive(false);
    leaveBtn->setActive(false);
    skeletonView->state.setAnimation(0, "VSOut");
    tween::moveX(myTeamPanel->node(), -kOffScreenX, kSlideSeconds);
    // Both cards slide for the same second, so the user's is out as well when the panel goes.
    tween::moveX(rivalTeamPanel->node(), kOffScreenX, kSlideSeconds).onComplete([this] { node().destroy(); });
}

void LobbyPanel::showKeepWaitPopup() {
    // The question comes back every minute, so an unanswered one is removed before the next is
    // shown.
    closeKeepWaitAlert();
    _keepWaitAlert = showAlert(Translate("FRIEND_NOT_HERE_YET"), AlertType::YesNoBtn);
    _keepWaitAlert->yesBtn->translate("WAIT");
    _keepWaitAlert->noBtn->translate("LEAVE");
    _keepWaitAlert->noBtn->onClick.connect([] { openScreen(ScreenType::Main); });
}

void LobbyPanel::closeKeepWaitAlert() {
    if (_keepWaitAlert)
        _keepWaitAlert->remove();
}

void LobbyPanel::leaveBtnHandler() const {
    AnalyticsManager::ButtonLog("search_leave");
    // The connection is dropped before the screen is left.
    NetClientManager::instance().clientDisconnect();
    MatchScreen::of(*this).leaveMatch();
}

} // namespace spotkick::view
