/*
 * Runs a fan counter and its level bar from the team's present total up to that total plus the new
 * fans. The start value and the level are read once in show, and updateVisual then draws each step
 * of the tween from them.
 */
#include "screens/home/levels/LevelPanel.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/LevelProgress.h"
#include "foundation/text/TextFormat.h"
#include "foundation/ui/UiRoot.h"

namespace spotkick::view {

constexpr float kCountDelay = 2;
constexpr float kCountSeconds = 2;

SPOTKICK_COMPONENT(LevelPanel);
static const Scene scene{"LevelPanel",
                         [] {
                             Node& screens = *UiRoot::instance().screenContainer;
                             loadLayout("view/piece/common/Backdrop", screens);
                             loadLayout<LevelPanel>("view/piece/home/FanCountPanel", screens).show(40);
                         },
                         kCountDelay + kCountSeconds};

void LevelPanel::show(int newFans) {
    // A count still running from an earlier call would write to the same text and bar.
    tween::killAll(*this);
    setActive(true);
    // The team must still hold the total from before the win. With 1000 fans and 40 new ones the
    // text runs from 1000 to 1040.
    const int fans = model::ownTeam().fans;
    // The bar is measured against this level for the whole count, even if the new fans would reach
    // the next one.
    currLevel = model::ownTeam().level;
    levelTxt->setText(std::to_string(currLevel + 1));
    totalFanTxt->setText(ToFormatedDigit(model::getRequiredFansForLevel(currLevel + 1)));
    updateVisual(fans);
    tween::value(*this, 0, newFans, kCountSeconds, [this, fans](float won) { updateVisual(fans + std::lround(won)); })
        .delay(kCountDelay)
        .onStart([newFans] {
            if (newFans > 0)
                audio::effects().FanCounter.play();
        });
}

void LevelPanel::updateVisual(int currFans) {
    fanTxt->setText(ToFormatedDigit(currFans));
    fanBarImg->fill = model::getLevelBarValue(currFans, currLevel);
}

} // namespace spotkick::view
