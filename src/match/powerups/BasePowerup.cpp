/*
 * Runs a power-up from its start to the removal of its card. createPowerup finds the catalogue
 * entry, ends whatever the team has running, adds a card to the HUD and attaches the component for
 * the kind, whose activate then decides whether it stays. An accepted one becomes the team's
 * currentPowerup until its timer or a newer power-up calls finish, which undoes the effect through
 * deactivate and lets the card shrink away.
 */
#include "match/powerups/BasePowerup.h"

#include "core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Casing.h"
#include "match/powerups/ExtraTimePowerup.h"
#include "match/powerups/FakePlayersPowerup.h"
#include "match/powerups/FireShootPowerup.h"
#include "match/powerups/FreezePlayerPowerup.h"
#include "match/powerups/GoalSizePowerup.h"
#include "match/powerups/InvisibleBallPowerup.h"
#include "match/powerups/InvisiblePowerup.h"
#include "match/view/MatchScreen.h"

namespace spotkick::game {
namespace {

using audio::AudioEffects;

constexpr float kLatestOverlay = 0.6f;
constexpr float kCardPopSeconds = 0.25f;
constexpr float kCardLingerSeconds = 1;

// Gives the kinds one common function signature, so that the table below can hold a plain pointer
// for each.
template <class Powerup>
BasePowerup& attach(Node& card) {
    return card.add<Powerup>();
}

struct Kind {
    BasePowerup& (*attachTo)(Node& card);
    audio::Audio AudioEffects::*sound;
};

/// In the order of PowerupType.
constexpr Kind kKinds[] = {
    {attach<ExtraTimePowerup>, &AudioEffects::ExtraTimePowerupOverlay},
    {attach<SmallGoalPowerup>, &AudioEffects::ElectPowerupOverlay},
    {attach<LargeGoalPowerup>, &AudioEffects::ElectPowerupOverlay},
    {attach<FakePlayersPowerup>, &AudioEffects::ElectPowerupOverlay},
    {attach<InvisiblePowerup>, &AudioEffects::CloudsPowerupOverlay},
    {attach<FreezePlayerPowerup>, &AudioEffects::FreezePowerupOverlay},
    {attach<FireShootPowerup>, &AudioEffects::FirePowerupOverlay},
    {attach<InvisibleBallPowerup>, &AudioEffects::CloudsPowerupOverlay},
};
// kindOf indexes the table by enum value, so a new type without a row stops the build here. Only
// the count is checked, not the order.
static_assert(std::size(kKinds) == enumValues<model::PowerupType>().size());

const Kind& kindOf(model::PowerupType type) {
    return kKinds[static_cast<size_t>(type)];
}

} // namespace

void BasePowerup::createPowerup(model::PowerupType type, Team& team) {
    log::info("BasePowerup createPowerup type: {}", enumName(type));
    const model::PowerupData* entry = model::DataProxy::gameData().powerup(type);
    if (!entry)
        return log::error("BasePowerup: the catalogue has no {}", enumName(type));
    // The old power-up ends before the new one activates. The other way round, its deactivate
    // would undo what the new one had just set, for example with two of the same kind in a row.
    if (team.currentPowerup)
        team.currentPowerup->finish();

    view::MatchHUD& hud = *view::MatchScreen::of(team).hud;
    Node& card =
        loadLayout("view/match/PowerupCard", team.isUserTeam ? hud.powerupPanel->node() : *hud.rivalPowerupPanel);
    card.name = std::string("Powerup ") + enumName(type);
    BasePowerup& powerup = kindOf(type).attachTo(card);
    // Both fields must be set before activate, which reaches the match and the rival through team,
    // and before init, which reads the duration and title from data.
    powerup.team = &team;
    powerup.data = *entry;
    if (powerup.activate())
        powerup.init();
    else
        card.destroy();
    hud.powerupPanel->refresh();
    audio::effects().PowerupUsed.play();
}

Match& BasePowerup::match() const {
    return team->match();
}

view::MatchScreen& BasePowerup::matchScreen() const {
    return view::MatchScreen::of(*team);
}

void BasePowerup::init() {
    team->currentPowerup = this;
    startTime = stage().time();
    endTimer = spotkick::after(
        *this, data.levelData().time, [this] { finish(); }, Clock::Real);

    titleTxt->setText(ToUpper(data.translatedTitle()));
    powerupItem->powerupData = data;
    powerupItem->show();
    tween::punchScale(node(), {.amount = Vec2::all(0.3f), .vibrato = 6});
    (audio::effects().*kindOf(type()).sound).play();
    createOverlay();
}

void BasePowerup::createOverlay() const {
    // The corners appear one by one, each after its own random delay of up to 0.6 seconds.
    for (const char* corner : {"rightTop", "leftTop", "leftBottom", "rightBottom"})
        after(stage().effectsRandom.range(0.0f, kLatestOverlay), [this, corner] {
            const std::string name = enumName(type());
            Node& anchor = *matchScreen().hud->powerupOverlay->find(corner);
            loadLayout("view/powerupoverlay/" + name, anchor).name = name + (team->isTeamA ? "True" : "False");
        });
}

void BasePowerup::update(float) {
    // The fill goes from 0 to 1 over the duration: 3 seconds into a power-up of 10 gives 0.3. The
    // divisor is at least 1, so a duration of 0 can't divide by zero.
    timerImg->fill = std::min<float>((stage().time() - startTime) / std::max(data.levelData().time, 1), 1);
}

void BasePowerup::finish() {
    // Once ended, a power-up is no longer the team's current one, so a second call during the
    // card's last second does nothing.
    if (team->currentPowerup != this)
        return;
    endTimer.cancel();
    deactivate();
    team->currentPowerup = nullptr;
    matchScreen().hud->powerupPanel->refresh();

    tween::killAll(node());
    tween::scale(node(), 0, kCardPopSeconds).ease(Ease::InBack);
    // The wait is longer than the 0.25 seconds of the shrinking, so the card has closed before its
    // node goes.
    after(kCardLingerSeconds, [this] { node().destroy(); });
}

} // namespace spotkick::game
