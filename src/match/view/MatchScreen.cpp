/*
 * Carries a match on screen from the lobby to the result. show() sets up the Match on this node
 * and connects to its signals; once the Match reports ready, ready() dresses the pitch, and
 * onMatchStateChanged() then passes each new state to the goals and the HUD. The state OVER leads
 * through showFinalWhistle() to showResultPanel(), and leaveMatch() goes back to the main screen.
 * onDestroy() stops the boost sound and gives up the network room.
 */
#include "match/view/MatchScreen.h"

#include "engine/draw/Texture.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/model/DataProxy.h"
#include "match/powerups/BasePowerup.h"
#include "online/rooms/NetClientManager.h"
#include "screens/collection/stadium/StadStand.h"
#include "shell/AdManager.h"

namespace spotkick::view {
namespace {

using enum model::MatchStateEnum;
using shell::AdManager;

constexpr int kTutorialStadium = 24;
constexpr float kBotStadiumChance = 0.3f;
constexpr float kResultDelaySeconds = 3;
constexpr float kIndicatorAhead = 0.15f * kUnitsPerWorldUnit;

} // namespace

SPOTKICK_COMPONENT(MatchScreen);

void MatchScreen::show() {
    BaseScreen::show();
    lobby = node().find("lobbyPanel")->get<LobbyPanel>();
    audio::AudioManager::instance().playCrowd();
    // Asked for this early so that an ad has the length of the match to load before leaveMatch()
    // wants to show it.
    AdManager::instance().requestInterstitial();

    game::Match& game = match();
    game.init();
    game.onReady.connect(*this, &MatchScreen::ready);
    game.onStateChanged.connect(*this, &MatchScreen::onMatchStateChanged);
    // A bot's words go straight to the bubble, while those of an online rival reach the same
    // talk() through RivalCommands::onTalk().
    game.onBotTalk.connect(*rivalTalkBubble, &TalkBubble::talk);
    game.onBallBounce.connect(*this, [this](Vec2 place) { showInMatchEffect("ballBounce", place); });
    game.onBallCapture.connect(*this, [this](Vec2 place) { showInMatchEffect("ballCapture", place); });
}

void MatchScreen::ready() {
    const game::Match& game = match();
    showGameContainer(true);

    stadItem = model::DataProxy::gameData().item<model::StadItemData>(chooseStadium());
    // An id that the game data does not know falls back to the first stadium, since the lines
    // below read stadItem->id.
    if (!stadItem)
        stadItem = model::GameItem::GetGameItemsByType(model::GameItemType::Stad).at(0);
    stadImg->setPicture("stad/" + std::to_string(stadItem->id));
    // The user's goal is the bottom one whichever team the user plays, so the areas are turned
    // half round when the user is team B.
    penaltyAreas->setRotation(game.teamA->isUserTeam ? 0 : 180);
    for (game::Team* team : {&game.getMyTeam(), &game.getMyRival()})
        goalPostOf(*team).init(*team, stadItem->id);

    myTalkBubble->follow(game.getMyTeam().player());
    rivalTalkBubble->follow(game.getMyRival().player());
    connMonitor->setActive(!game.isPractice());
    hud->init();
    camera->showIntroEffect();
    showStadStandEffect();
}

// The tutorial has a fixed ground and an online match is played at team A's, with no random draw
// on which two devices could disagree. Otherwise a draw decides: 0.25 is not above 0.3 and gives
// team B's stadium, 0.6 gives team A's.
int MatchScreen::chooseStadium() const {
    const game::Match& game = match();
    if (game.isTutorialMatch)
        return kTutorialStadium;
    const bool atHostsGround = game.isOnline() || stage().random.value() > kBotStadiumChance;
    return (atHostsGround ? game.teamA : game.teamB)->info.stadId;
}

void MatchScreen::onMatchStateChanged(model::MatchStateEnum newState) {
    if (newState == OVER) {
        showFinalWhistle();
    } else if (newState == GOAL) {
        showStadStandEffect();
        camera->showCamEffect();
        match().ball->effects->showExplosionEffect();
    } else if (newState == STARTING && match().isHost()) {
        reportStart();
    }
    // Goals and HUD hear of every state, also of those that have no branch above.
    goalPostTop->onMatchStateChanged(newState);
    goalPostBottom->onMatchStateChanged(newState);
    hud->onMatchStateChanged(newState);
}

void MatchScreen::reportStart() const {
    if (match().isOnline())
        AnalyticsManager::OnlineMatchStart();
    else if (!match().isPractice())
        AnalyticsManager::FakeOnlineMatchStarts();
}

// Clears the pitch of players, ball and bubbles at once, but leaves the stadium in view for three
// seconds before the result comes up.
void MatchScreen::showFinalWhistle() {
    const game::Match& game = match();
    game.getMyTeam().powerupInventory.clear();
    for (const game::Player* player : game.playerList)
        player->setActive(false);
    for (Node* part : {&game.ball->node(), ballOwnerIndicator.get(), &myTalkBubble->node(), &rivalTalkBubble->node()})
        part->setActive(false);
    // The tutorial's closing panel appears with the game container still active, so the camera
    // makes no closing move there.
    if (!game.isTutorialMatch)
        camera->showOuttroEffect();
    showStadStandEffect();
    audio::effects().Whistle.play();
    after(kResultDelaySeconds, [this] { showResultPanel(); });
}

void MatchScreen::showResultPanel() {
    // The panels are swapped inside the transition's callback. The tutorial returns early and so
    // keeps the stadium behind its panel; other matches hide it and show one of the two result
    // panels.
    showTransitionEffect({}, [this] {
        hud->setActive(false);
        if (match().isTutorialMatch)
            return tutorialCompletePanel->setActive(true);
        gameContainer->setActive(false);
        (match().isFriendlyMatch() ? duelCompletePanel : resultPanel)->setActive(true);
    });
}

bool MatchScreen::takesBannersAtTop() const {
    return resultPanel->activeSelf() || duelCompletePanel->activeSelf() || tutorialCompletePanel->activeSelf();
}

void MatchScreen::showGameContainer(bool show) {
    hud->setActive(show);
    gameContainer->setActive(show);
}

void MatchScreen::showStadStandEffect() {
    for (StadStand* stand : stands->getAll<StadStand>())
        stand->showGoalEffect();
}

void MatchScreen::showInMatchEffect(const std::string& effect, Vec2 position) const {
    loadLayout("view/matcheffects/" + effect, *match().playersContainer).setPosition(position);
}

void MatchScreen::fixedUpdate() {
    // The final whistle has hidden the indicator. Without this return, a ball that still has an
    // owner would switch it on again.
    if (match().isOver())
        return;
    const game::Player* carrier = match().ball->owner();
    // A loose ball has no owner, so the indicator disappears until somebody takes the ball.
    ballOwnerIndicator->setActive(carrier != nullptr);
    if (carrier)
        ballOwnerIndicator->setPosition(carrier->position() + carrier->headingVec * kIndicatorAhead);
}

// Reads what the reports and the ad need before it opens the main screen; after that call only a
// local value is used, so nothing depends on this screen still being there.
void MatchScreen::leaveMatch() {
    const game::Match& game = match();
    // A match still in state NONE has not begun, so leaving it brings no interstitial, and neither
    // does leaving a finished one. The reports below ask only whether the match is over.
    const bool wasUnderWay = game.state != NONE && !game.isOver();
    const AnalyticsManager::Score score{game.getMyTeam().score(), game.getMyRival().score()};
    const int remainingSeconds = static_cast<int>(game.remainingTime);
    if (!game.isOver() && game.isOnline())
        AnalyticsManager::LeaveOnlineMatch(score, remainingSeconds, game.averageRtt);
    else if (!game.isOver())
        AnalyticsManager::LeaveFakeMatch(score, remainingSeconds, game.getMyRival().firstAILevel);

    openScreen(ScreenType::Main);
    if (wasUnderWay)
        AdManager::instance().showInterstitial(AdManager::IfNotReady::Keep);
}

void MatchScreen::onDestroy() {
    TextureRelease::ask();
    // The boost sound belongs to the shared audio effects and not to this screen, so it could play
    // on after a match left in mid-boost.
    audio::effects().BoostUsed.stop();
    auto& netClient = net::NetClientManager::instance();
    // Leaving is tied to the screen's end, so the room is given up by whichever way the screen
    // closes, provided that the client has joined one.
    if (netClient.getClientState() == platform::RelayState::Joined)
        netClient.leaveRoom(true);
}

shell::MissionMatch::Facts MatchScreen::missionFacts() const {
    const game::Match& game = match();
    const game::BasePowerup* powerup = game.getMyTeam().currentPowerup;
    // -1 stands for none: no stadium before ready() has run, no power-up running, and no emoji
    // sent yet.
    return {.isTutorial = game.isTutorialMatch,
            .isFriendly = game.isFriendlyMatch(),
            .isOver = game.isOver(),
            .ownGoals = game.getMyTeam().score(),
            .rivalGoals = game.getMyRival().score(),
            .stadId = stadItem ? stadItem->id : -1,
            .currentPowerup = powerup ? static_cast<int>(powerup->type()) : -1,
            .ballTargetSpots = static_cast<int>(game.ball->targetSpots().size()),
            .lastSmiley = hud->talkBubbleMenu->lastUsedWordId};
}

void MatchScreen::addMissionMatchLog(int missionId, int eventIndex) {
    match().addMissionMatchLog(missionId, eventIndex);
}

} // namespace spotkick::view
