/*
 * Plays a burst of copies of a sample node: they appear one after another, spread out around a
 * first point, and later fly to a target, where they are destroyed. The whole course is set up as
 * timers by play, and the list of spawned items links its two halves, spawn and fly.
 */
#include "foundation/widgets/ResourceEffect.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"

namespace spotkick::view {
namespace {

float within(Vec2 range) {
    return stage().effectsRandom.range(range.x, range.y);
}

} // namespace

SPOTKICK_COMPONENT(ResourceEffect);

void ResourceEffect::configure(const Attributes& attributes) {
    attributes.read("prepos", prepos);
    attributes.read("targetPos", targetPos);
    attributes.read("count", count);
    attributes.read("playDelay", playDelay);
    attributes.read("spawnTime", spawnTime);
    attributes.read("prePosMoveTime", prePosMoveTime);
    attributes.read("prePosWaitTime", prePosWaitTime);
    attributes.read("targetMoveDelay", targetMoveDelay);
    attributes.read("targetPosMoveTime", targetPosMoveTime);
    attributes.read("radius", radius);
    attributes.read("spawnScale", spawnScale);
    attributes.read("prePosScale", prePosScale);
    attributes.read("targetPosScale", targetPosScale);
    attributes.read("randomRotation", randomRotation);
}

void ResourceEffect::play() {
    // A replay may come in mid-course, so the timers that would spawn or send off more items go
    // first, then the items still there.
    cancelTimers();
    for (const Handle<Node>& item : std::exchange(_items, {}))
        if (item)
            item->destroy();
    // With a delay of 1 and a spawn time of 0.2, items appear at 1, 1.2 and 1.4 seconds.
    for (int i = 0; i < count; ++i)
        after(playDelay + spawnTime * i, [this] { spawn(); });
    after(playDelay + animSpawnDuration() + prePosWaitTime, [this] { fly(); });
}

Vec2 ResourceEffect::pointOf(const Handle<Node>& object, Vec2 otherwise) const {
    // The result is in the parent's space, since the copies are children of that same parent.
    return object ? node().parent()->toLocal(object->globalRect().centre()) : otherwise;
}

void ResourceEffect::spawn() {
    Random& random = stage().effectsRandom;
    Node& item = spawnItemSample->clone(*node().parent());
    item.floating = true;
    item.setActive(true);
    item.setPosition(node().position());
    item.setScale(within(spawnScale));
    if (randomRotation)
        item.setRotation(static_cast<float>(random.range(0, 360)));

    // Directions are multiples of an equal share of the circle, 45 degrees for a count of 8. They
    // are drawn at random, so two items can go the same way.
    const int degrees = random.range(0, count) * (360 / std::max(count, 1));
    const Vec2 outwards = Vec2::fromAngle(static_cast<float>(degrees));
    tween::move(item, pointOf(prePosObj, prepos) + outwards * within(radius), prePosMoveTime);
    tween::scale(item, within(prePosScale), prePosMoveTime);
    _items.emplace_back(item);
    onItemSpawn.emit();
}

void ResourceEffect::fly() {
    // Read once as the flight begins, so a target that moves afterwards is not followed.
    const Vec2 target = pointOf(targetPosObj, targetPos);
    for (size_t i = 0; i < _items.size(); ++i) {
        if (Node* item = _items[i].get()) {
            // With a delay of 0.1 the first item leaves at once and the third after 0.2 seconds.
            const float delay = targetMoveDelay * i;
            tween::scale(*item, within(targetPosScale), targetPosMoveTime).delay(delay);
            tween::move(*item, target, targetPosMoveTime).delay(delay).onComplete([item] { item->destroy(); });
        }
    }
    // The first item has no delay of its own, so the move time alone gives its arrival. This is a
    // timer and not tied to an item, so it also fires when none is left.
    after(targetPosMoveTime, [this] { onFirstItemReachTargetPos.emit(); });
}

} // namespace spotkick::view
