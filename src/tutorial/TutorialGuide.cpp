/*
 * Poses the coach and his speech bubble, times the bubble, and finds places for both that leave
 * given parts of the stage in view. show may go through moveTo, which puts him at a fixed place at
 * full size and in full form, and sets the side by which everything else is mirrored. localParts
 * works out the rectangles of either form without touching the nodes, and both searches build on
 * it. They measure from where he stands at that moment, so they belong after the show call that
 * places him.
 */
#include "tutorial/TutorialGuide.h"

#include "engine/time/Tween.h"
#include "foundation/text/Translate.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace spotkick::tutorial {
namespace {

/// In the order of GuideLocation.
constexpr Vec2 kPlaces[] = {{-600, 200}, {600, 200}, {-600, -200}, {600, -200}};
/// While he stands on the left.
constexpr Vec2 kBubblePlace{380, -10};
/// Where no room is left for him at full height, he steps back to a portrait at the bubble's tail.
constexpr float kPortraitScale = 0.55f;
constexpr Vec2 kPortraitBubblePlace{330, 10};
/// He shrinks to a portrait rather than walk this far.
constexpr float kCostOfPortrait = 3000;
constexpr tween::Punch kBubblePunch{.amount = {0.3f, 0.3f}, .seconds = 0.6f, .vibrato = 6, .elasticity = 0.4f};
/// He walks this far rather than shrink to nothing.
constexpr float kCostOfShrinking = 4000;
/// The sizes at which he may stand clear of what the player reads, largest first.
constexpr float kClearScales[] = {1, 0.9f, 0.8f, 0.75f};
/// Room for his sway and his entrance, in stage units.
constexpr float kClearMargin = 24;
/// The bubble stands still once it has popped up.
constexpr float kBubbleMargin = 8;

} // namespace

SPOTKICK_COMPONENT(TutorialGuide);

void TutorialGuide::show(GuideLocation guideLocation, const std::string& speakKey, float speakDelay, Mood mood) {
    hero->setPicture(mood == Mood::Smiling ? "tutorial/coach_smile" : "tutorial/coach");
    // Unchanged is -1 and would index before the start of kPlaces.
    if (guideLocation != GuideLocation::Unchanged)
        moveTo(guideLocation);
    speakTxt->setText(Translate(speakKey));
    // Also drops a pop-up still waiting from the last call, whose onStart would otherwise show the
    // bubble before the new delay is over.
    hideBubble();
    tween::punchScale(*talkBubble, kBubblePunch).delay(speakDelay).onStart([this] { talkBubble->setActive(true); });
}

void TutorialGuide::showOutroAnim() {
    hideBubble();
    clips->play("outro");
}

void TutorialGuide::moveTo(GuideLocation guideLocation) {
    const Vec2 place = kPlaces[static_cast<int>(guideLocation)];
    // Standing right of the middle turns him round: the bubble's x of 380 becomes -380, so it
    // points back towards the middle.
    side = place.x > 0 ? -1.0f : 1.0f;
    node().setPosition(place);
    node().setScale(1);
    setPortrait(false);
}

void TutorialGuide::setPortrait(bool value) {
    isPortrait = value;
    const Vec2 mirror{side, 1};
    hero->node().setScale(mirror * (isPortrait ? kPortraitScale : 1));
    talkBubbleBack->setScale(mirror);
    // Only the bubble's place is mirrored, not its scale, which would turn its contents back to
    // front. Its background is flipped separately above.
    talkBubble->setPosition((isPortrait ? kPortraitBubblePlace : kBubblePlace) * mirror);
}

void TutorialGuide::hideBubble() {
    // The tween has to end first, or it would go on changing the scale that the next line resets.
    tween::killAll(*talkBubble);
    talkBubble->setScale(1);
    talkBubble->setActive(false);
}

bool TutorialGuide::covers(Vec2 point) const {
    return hero->node().globalRect().contains(point) || talkBubble->globalRect().contains(point);
}

// Has to use the same scale, places and mirror as setPortrait. Otherwise standClearOf would test
// rectangles other than those he ends up with.
std::array<Rect, 2> TutorialGuide::localParts(bool portrait) const {
    const Vec2 mirror{side, 1};
    const Vec2 heroSize = hero->node().size() * (portrait ? kPortraitScale : 1);
    const Vec2 bubblePlace = (portrait ? kPortraitBubblePlace : kBubblePlace) * mirror;
    return {Rect::around({}, heroSize), Rect::around(bubblePlace, talkBubble->size())};
}

// The smallest rectangle around both parts, including the gap between them.
Rect TutorialGuide::extent() const {
    const auto [body, bubble] = localParts(isPortrait);
    return body.including(bubble.min).including(bubble.max);
}

// Tries both forms at each of the clear scales against a finite set of places, and keeps the
// cheapest that fits in the window and hides nothing. Candidates need only touch edges, because a
// nearest free place is either where he already is or up against something.
void TutorialGuide::standClearOf(std::span<const Rect> areas) {
    const Rect all = node().parent()->globalRect();
    // Read once, since the loop moves the node while it searches.
    const Vec2 wanted = node().globalPosition();
    float leastCost = std::numeric_limits<float>::max();
    std::optional<bool> bestForm;
    for (const bool portrait : {false, true}) {
        const auto [body, bubble] = localParts(portrait);
        const Rect own = body.including(bubble.min).including(bubble.max);
        const std::pair<Rect, float> parts[] = {{body, kClearMargin}, {bubble, kBubbleMargin}};
        for (const float scale : kClearScales) {
            // He stands against an edge of the window or of something to keep clear of, or where he is.
            std::vector<float> xs{wanted.x, all.min.x - own.min.x * scale, all.max.x - own.max.x * scale};
            std::vector<float> ys{wanted.y, all.min.y - own.min.y * scale, all.max.y - own.max.y * scale};
            for (const Rect& area : areas) {
                for (const auto& [part, margin] : parts) {
                    // The extra unit puts a candidate just outside the margin tested below, so
                    // rounding does not rule it out. With a margin of 24, an area ending at x =
                    // 100 gives 125, and a part reaching 150 to the left then puts him at 275.
                    const Rect apart = area.grown(margin + 1);
                    xs.insert(xs.end(), {apart.min.x - part.max.x * scale, apart.max.x - part.min.x * scale});
                    ys.insert(ys.end(), {apart.min.y - part.max.y * scale, apart.max.y - part.min.y * scale});
                }
            }
            // At scale 0.9 this is about 400, so he would rather walk up to 400 units further than
            // shrink that much. A portrait at scale 1 costs 3000.
            const float formCost = (1 - scale) * kCostOfShrinking + (portrait ? kCostOfPortrait : 0);
            for (const float x : xs) {
                for (const float y : ys) {
                    const Vec2 place{x, y};
                    const float cost = distance(place, wanted) + formCost;
                    const Rect taken{place + own.min * scale, place + own.max * scale};
                    // The unit of tolerance lets through places that touch the window's edge
                    // exactly. Of equal costs the first found stays, which favours the full form
                    // and the larger scale.
                    if (cost >= leastCost || !all.grown(1).contains(taken.min) || !all.grown(1).contains(taken.max))
                        continue;
                    // Body and bubble are tested apart, each with its own margin, so an area may
                    // lie in the gap between them.
                    const auto hides = [&](const std::pair<Rect, float>& part) {
                        const Rect at{place + part.first.min * scale, place + part.first.max * scale};
                        return std::ranges::any_of(
                            areas, [&](const Rect& area) { return !area.grown(part.second).intersection(at).empty(); });
                    };
                    if (std::ranges::any_of(parts, hides))
                        continue;
                    leastCost = cost;
                    bestForm = portrait;
                    node().setGlobalPosition(place);
                    node().setScale(scale);
                }
            }
        }
    }
    // Left empty when no place passed, and then his place, scale and form all stay as they were.
    if (bestForm)
        setPortrait(*bestForm);
}

// Treats coach and bubble as one block in his present form, and weighs the four strips beside the
// area: left, right, below and above.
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
        // The tighter side decides: a block 600 wide in a strip 300 wide gives 0.5, which adds
        // 2000 to the cost.
        const float scale = std::min({1.0f, room.size().x / extent.size().x, room.size().y / extent.size().y});
        // The rectangle holds the places at which the whole block fits the strip. For a strip from
        // 100 to 900 and a block from -150 to 550, x may run from 250 to 350, so a wanted 600
        // becomes 350.
        const Vec2 place = Rect{room.min - extent.min * scale, room.max - extent.max * scale}.nearest(wanted);
        const float cost = distance(place, wanted) + (1 - scale) * kCostOfShrinking;
        // An area that reaches the window's edge leaves an empty strip on that side.
        if (room.empty() || cost >= leastCost)
            continue;
        leastCost = cost;
        node().setGlobalPosition(place);
        node().setScale(scale);
    }
}

} // namespace spotkick::tutorial
