#include "tutorial/TutorialGuide.h"

#include "engine/time/Tween.h"
#include "foundation/text/Translate.h"

#include <limits>

namespace spotkick::tutorial {
namespace {

/// In the order of GuideLocation.
constexpr Vec2 kPlaces[] = {{-600, 200}, {600, 200}, {-600, -200}, {600, -200}};
/// While he stands on the left.
constexpr Vec2 kBubblePlace{430, -10};
constexpr tween::Punch kBubblePunch{.amount = {0.3f, 0.3f}, .seconds = 0.6f, .vibrato = 6, .elasticity = 0.4f};
/// He walks this far rather than shrink to nothing.
constexpr float kCostOfShrinking = 4000;

} // namespace

SPOTKICK_COMPONENT(TutorialGuide);

void TutorialGuide::show(GuideLocation guideLocation, const std::string& speakKey, float speakDelay, Mood mood) {
    hero->setPicture(mood == Mood::Smiling ? "tutorial/coach_smile" : "tutorial/coach");
    if (guideLocation != GuideLocation::Unchanged)
        moveTo(guideLocation);
    speakTxt->setText(Translate(speakKey));
    hideBubble();
    tween::punchScale(*talkBubble, kBubblePunch).delay(speakDelay).onStart([this] { talkBubble->setActive(true); });
}

void TutorialGuide::showOutroAnim() {
    hideBubble();
    clips->play("outro");
}

void TutorialGuide::moveTo(GuideLocation guideLocation) {
    const Vec2 place = kPlaces[static_cast<int>(guideLocation)];
    const Vec2 mirror{place.x > 0 ? -1.0f : 1.0f, 1};
    node().setPosition(place);
    node().setScale(1);
    hero->node().setScale(mirror);
    talkBubbleBack->setScale(mirror);
    talkBubble->setPosition(kBubblePlace * mirror);
}

void TutorialGuide::hideBubble() {
    tween::killAll(*talkBubble);
    talkBubble->setScale(1);
    talkBubble->setActive(false);
}

bool TutorialGuide::covers(Vec2 point) const {
    return hero->node().globalRect().contains(point) || talkBubble->globalRect().contains(point);
}

void TutorialGuide::keepClearOf(const Rect& area) {
    const Rect bubble = Rect::around(talkBubble->position(), talkBubble->size());
    const Rect extent = hero->node().rect().including(bubble.min).including(bubble.max);
    const Rect all = node().parent()->globalRect();
    const Rect rooms[] = {{all.min, {area.min.x, all.max.y}},
                          {{area.max.x, all.min.y}, all.max},
                          {all.min, {all.max.x, area.min.y}},
                          {{all.min.x, area.max.y}, all.max}};

    const Vec2 wanted = node().globalPosition();
    float leastCost = std::numeric_limits<float>::max();
    for (const Rect& room : rooms) {
        const float scale = std::min({1.0f, room.size().x / extent.size().x, room.size().y / extent.size().y});
        const Vec2 place = Rect{room.min - extent.min * scale, room.max - extent.max * scale}.nearest(wanted);
        const float cost = distance(place, wanted) + (1 - scale) * kCostOfShrinking;
        if (room.empty() || cost >= leastCost)
            continue;
        leastCost = cost;
        node().setGlobalPosition(place);
        node().setScale(scale);
    }
}

} // namespace spotkick::tutorial
