/*
 * Moves the selected player by the joystick each frame, and turns the kick button into a shot or a
 * tackle. Everything acts on selectedPlayer, which follows the ball within the user's team, and
 * the joystick works only by setting that player's targetPos. A repeating timer sends the same
 * targetPos over the network. init() has to run first: it sets the match and the player that the
 * handlers use.
 */
#include "match/input/InputController.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/window/Device.h"
#include "foundation/config/Config.h"
#include "match/rules/ShotPath.h"
#include "match/view/MatchScreen.h"
#include "online/commands/NetworkCMDManager.h"

namespace spotkick::game {
namespace {

constexpr Rect kJoystickArea{{0, 0}, {0.5f, 0.75f}};
constexpr float kLargestJoystick = 1.5f;
constexpr Repeat kTargetSending{.first = 1, .interval = 0.05f};
/// A ball further from its carrier than this is out of the foot's reach.
constexpr float kKickReach = 100;
/// The view leans against the knob by this share of its travel, a tenth of the way each frame.
constexpr float kDriftShare = 0.25f;
constexpr float kDriftRate = 0.1f;

float GetDPI() {
    const std::optional<float> dpi = device::dpi();
    if (!dpi)
        log::info("Can't get screen dpi");
    return dpi.value_or(1);
}

} // namespace

SPOTKICK_COMPONENT(InputController);

void InputController::init(Match& owner) {
    match = &owner;
    joystick->area = kJoystickArea;
    fitJoystickToScreen();
    // The stamina panel below is given this player, so the selection has to come first.
    setSelectedPlayer(match->getMyTeam().player());
    staminaPanel->init(*selectedPlayer);
    kickBtn->onDown.connect(*this, &InputController::kickBtnDown);
    match->onBallOwnerChanged.connect(*this, &InputController::ballOwnerChanged);
    spotkick::every(*this, kTargetSending, [this] { sendTarget(); });
}

void InputController::fitJoystickToScreen() {
    const Vec2 pixels = stage().windowSize();
    const float dpi = GetDPI();
    const float screenDiagonal = pixels.length() / dpi;
    // A 4.5 inch screen gives about 1.33, a 3 inch one is held at 1.5, and larger screens keep 1.
    // With no known dpi the diagonal is counted in pixels, which also ends at 1.
    const float scaleFactor = std::clamp(DEFAULT_DIAGONAL / screenDiagonal, 1.0f, kLargestJoystick);
    joystick->node().setScale(scaleFactor);
    log::info("Screen width: {0}, height: {1}, dpi: {2}", pixels.x, pixels.y, dpi);
    log::info("Screen Diagonal: {0}, scaleFactor: {1}", screenDiagonal, scaleFactor);
}

void InputController::changePlayer() {
    const std::vector<Player*>& players = match->getMyTeam().players;
    const size_t index = std::ranges::find(players, selectedPlayer) - players.begin();
    // The remainder wraps round: with three players, index 2 is followed by 0.
    setSelectedPlayer(*players[(index + 1) % players.size()]);
}

void InputController::ballOwnerChanged(Player* newOwner) {
    // A null owner or a rival's player leaves the selection as it was.
    if (newOwner && newOwner->team->isUserTeam)
        setSelectedPlayer(*newOwner);
}

void InputController::sendTarget() const {
    const Vec2 target = selectedPlayer->targetPos;
    if (match->isPlaying())
        net::NetworkCMDManager::CmdAddTargetSpot(static_cast<int>(target.x), static_cast<int>(target.y));
}

void InputController::update(float) {
    // The match is null until init() has run. In userAIMode the joystick does not set the target.
    if (!match || !match->isPlaying() || Config::instance().userAIMode)
        return;
    driftView();
    Player& player = *selectedPlayer;
    // While the ball is on its way to the player, or a fast move or transport is under way, the
    // target is left alone.
    if (match->ball->nextOwner() == &player || player.isFastMoving || player.isTransporting)
        return;
    // A released stick has a zero direction, so the target becomes the player's own position.
    if (!player.shootFromCloseRange())
        player.targetPos = player.position() + joystick->directionVec * Config::clientConfig().playerMoveDist;
}

void InputController::driftView() const {
    Node& view = *view::MatchScreen::of(*this).gameContainer;
    // A knob at 120 draws the view towards -30, by 3 in the first frame from the middle. With the
    // knob at rest the view stays where it is.
    if (const Vec2 knob = joystick->knobPosition(); knob != Vec2{})
        view.setPosition(mix(view.position(), knob * -kDriftShare, kDriftRate));
}

void InputController::kickBtnDown() {
    const Player& player = *selectedPlayer;
    if (!match->isPlaying() || player.isFastMoving)
        return;
    // A carrier whose ball has run out of reach falls through to the tackle.
    if (player.hasBall() && distance(player.position(), match->ball->position()) < kKickReach)
        shoot();
    else if (!player.disableMoving)
        selectedPlayer->tackle();
}

void InputController::shoot() const {
    Player& player = *selectedPlayer;
    // The product is cut to a whole number, then raised to the least power if it falls short. Path
    // and shot must get the same figure.
    const int power = std::max(static_cast<int>(player.boostShootFactor * shootPowerFor(player.levelData.shoot)),
                               Config::clientConfig().playerMinShootPower);
    ShotPath path = calcTargets(*match->pitch, match->ball->position(), power, player.headingVec);
    player.shoot(std::move(path.spots), power, RivalIntersect::Check);
}

} // namespace spotkick::game
