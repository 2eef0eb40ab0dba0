#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/model/PowerupData.h"
#include "screens/collection/powerups/PowerupItem.h"

namespace spotkick::view {
class MatchScreen;
}

namespace spotkick::game {

class Match;
class Team;

/// A running power-up, which is also its card on the HUD. It ends with its time or with the next change of state.
class BasePowerup : public Component {
public:
    /// Starts a power-up for a team, in place of any that it has running, unless the kind declines.
    static void createPowerup(model::PowerupType type, Team& team);

    model::PowerupType type() const { return data.type; }
    void finish();

protected:
    /// False to decline, having changed nothing.
    virtual bool activate() = 0;
    virtual void deactivate() = 0;

    Match& match() const;
    view::MatchScreen& matchScreen() const;

    Team* team = nullptr;

private:
    void init();
    void createOverlay() const;
    void update(float dt) override;

    /// The catalogue's entry, so that both devices agree on the duration.
    model::PowerupData data;
    double startTime = 0;
    Timer endTimer;
    Child<Text> titleTxt{this, "titleTxt"};
    Child<Image> timerImg{this, "item/timerMask/timerImg"};
    Child<view::PowerupItem> powerupItem{this, "item"};
};

} // namespace spotkick::game
