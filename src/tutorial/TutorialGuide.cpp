#include "tutorial/TutorialGuide.h"

#include "engine/time/Tween.h"
#include "foundation/text/Translate.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace spotkick::tutorial {
namespace {

/// In the order of GuideLocation.
constexpr Vec2 kPlaces[] = {{-600, 200}, {600, 200}, {-600, -200}, {600, -200}};
/// While he stands on the left.
constexpr Vec2 kBubblePlace{380, -10};
constexpr tween::Punch kBubblePunch{.amount = {0.3f, 0.3f}, .seconds = 0.6f, .vibrato = 6, .elasticity = 0.4f};
/// He walks this far rather than shrink to nothing.
constexpr float kCostOfShrinking = 4000;
/// The sizes at which he may stand clear of what the player reads, largest first.
constexpr float kClearScales[] = {1, 0.9f, 0.8f, 0.75f};
/// Room for his sway and his entrance, in stage units.
constexpr float kClearMargin = 24;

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

Rect TutorialGuide::extent() const {
    const Rect bubble = Rect::around(talkBubble->position(), talkBubble->size());
    return hero->node().rect().including(bubble.min).including(bubble.max);
}

void TutorialGuide::standClearOf(std::span<const Rect> areas) {
    const Rect own = extent();
    const Rect all = node().parent()->globalRect();
    const Vec2 wanted = node().globalPosition();
    float leastCost = std::numeric_limits<float>::max();
    for (const float scale : kClearScales) {
        // He stands against an edge of the window or of something to keep clear of, or where he is.
        std::vector<float> xs{wanted.x, all.min.x - own.min.x * scale, all.max.x - own.max.x * scale};
        std::vector<float> ys{wanted.y, all.min.y - own.min.y * scale, all.max.y - own.max.y * scale};
        for (const Rect& area : areas) {
            const Rect apart = area.grown(kClearMargin + 1);
            xs.insert(xs.end(), {apart.min.x - own.max.x * scale, apart.max.x - own.min.x * scale});
            ys.insert(ys.end(), {apart.min.y - own.max.y * scale, apart.max.y - own.min.y * scale});
        }
        for (const float x : xs) {
            for (const float y : ys) {
                const Vec2 place{x, y};
                const Rect taken{place + own.min * scale, place + own.max * scale};
                const float cost = distance(place, wanted) + (1 - scale) * kCostOfShrinking;
                if (cost >= leastCost || !all.grown(1).contains(taken.min) || !all.grown(1).contains(taken.max) ||
                    std::ranges::any_of(
                        areas, [&](const Rect& area) { return !area.grown(kClearMargin).intersection(taken).empty(); }))
                    continue;
                leastCost = cost;
                node().setGlobalPosition(place);
                node().setScale(scale);
            }
        }
    }
}

void TutorialGuide::keepClearOf(const Rect& area) {
    const Rect extent = this->extent();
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
