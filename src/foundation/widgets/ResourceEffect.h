#pragma once

#include "core/Signal.h"
#include "engine/scene/Child.h"

namespace spotkick::view {

/// Icons that burst out round a reward, gather for a moment, and fly one after another into its counter.
/// Points are in the space of the effect's parent, times in seconds, and ranges "least most".
class ResourceEffect : public Component {
public:
    Signal<> onFirstItemReachTargetPos;
    Signal<> onItemSpawn;

    /// Where the icons gather and where they fly; a node, when set, overrides the point.
    Handle<Node> prePosObj;
    Handle<Node> targetPosObj;
    Vec2 prepos;
    Vec2 targetPos;

    int count = 10;
    float playDelay = 0;
    float spawnTime = 0.05f;
    float prePosMoveTime = 0.3f;
    float prePosWaitTime = 0.3f;
    float targetMoveDelay = 0.04f;
    float targetPosMoveTime = 0.5f;
    Vec2 radius{70, 150};
    Vec2 spawnScale{1, 1};
    Vec2 prePosScale{1, 1};
    Vec2 targetPosScale{1, 1};
    bool randomRotation = false;

    /// Starts anew, removing the icons of a run that is under way.
    void play();

    float animSpawnDuration() const { return spawnTime * (count - 1); }
    float animDurationAfterFirstReach() const { return targetPosMoveTime + targetMoveDelay * (count - 1); }
    float animTotalDuration() const { return prePosWaitTime + animSpawnDuration() + animDurationAfterFirstReach(); }

private:
    void configure(const Attributes& attributes) override;
    void awake() override { spawnItemSample->setActive(false); }
    void spawn();
    void fly();
    Vec2 pointOf(const Handle<Node>& object, Vec2 otherwise) const;

    Child<> spawnItemSample{this, "spawnItemSample"};
    std::vector<Handle<Node>> _items;
};

} // namespace spotkick::view
