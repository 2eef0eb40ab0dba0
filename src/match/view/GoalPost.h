#pragma once

#include "engine/draw/Image.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Child.h"
#include "foundation/model/MatchState.h"

namespace spotkick::game {
class Team;
}

namespace spotkick::view {

/// A goal as it is seen: its net, its size, and the warning to a defender who stands in front of it.
class GoalPost : public Component {
public:
    void init(game::Team& defender, int stadId);
    void onMatchStateChanged(model::MatchStateEnum newState);
    void showNetEffect(bool show) { netCloth->setActive(show); }
    void resize(float widthScale);
    void restoreSize();

private:
    void fixedUpdate() override;

    game::Team* ownerTeam = nullptr;
    Child<> frame{this, "frame"};
    Child<> shutters{this, "shutters"};
    Child<Image> img{this, "img"};
    Child<> netCloth{this, "netCloth"};
    Child<> warming{this, "warming"};
    Child<> scaleEffect{this, "ScaleEffect"};
    Child<ParticleSystem> restoreEffect{this, "ScaleEffect/Effect"};
    Child<ParticleSystem> goalConfetti{this, "goalConfetti"};
};

} // namespace spotkick::view
