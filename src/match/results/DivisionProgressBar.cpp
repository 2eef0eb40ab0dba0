/*
 * Draws a division's points as a bar that fills over time, with thresholds and prizes beside it.
 * show animates the mask from its present width to the one that filledWidth works out, and the
 * points label travels with the edge.
 */
#include "match/results/DivisionProgressBar.h"

#include "foundation/audio/AudioEffects.h"
#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {
namespace {

constexpr float barWidths[] = {200, 190, 285};
constexpr float kFillSeconds = 1;

std::string pointsText(int points) {
    return std::to_string(points) + " " + Translate("PTS");
}

} // namespace

SPOTKICK_COMPONENT(DivisionProgressBar);

void DivisionProgressBar::configure(const Attributes& attributes) {
    attributes.read("barFillDelay", barFillDelay);
    attributes.read("isSoundEffectsOn", isSoundEffectsOn);
}

float DivisionProgressBar::filledWidth(const model::Division& division) {
    const int marks[] = {0, division.staysOnPoints, division.promotePoints, division.championPoints};
    float width = 0;
    for (size_t i = 0; i < std::size(barWidths) && division.userPoints > marks[i]; ++i)
        width += barWidths[i] * std::min(1.0f, static_cast<float>(division.userPoints - marks[i]) /
                                                   std::max(marks[i + 1] - marks[i], 1));
    return width;
}

void DivisionProgressBar::show(const model::Division& division) {
    const float from = barMask->size().x;
    const auto fillTo = [this](float width) {
        barMask->setSize(0, width);
        userPointsTrans->setAnchoredPosition({width, userPointsTrans->anchoredPosition().y});
    };
    // A fill from an earlier call may still be running and would set the width against the new
    // one.
    tween::killAll(*this);
    // Negative points leave the bar at the width it has.
    tween::value(*this, from, division.userPoints < 0 ? from : filledWidth(division), kFillSeconds, fillTo)
        .delay(barFillDelay)
        .onStart([this] {
            if (isSoundEffectsOn)
                audio::effects().divisionBarFill.play();
        });

    const std::tuple<Image&, Text&, const model::PrizeData&, int> marks[] = {
        {*staysOnRewardImg, *staysOnPointsTxt, division.staysOnPrize, division.staysOnPoints},
        {*promoteRewardImg, *promotePointsTxt, division.promotePrize, division.promotePoints},
        {*champRewardImg, *champPointsTxt, division.champPrize, division.championPoints}};
    for (const auto& [image, text, prize, points] : marks) {
        image.setPicture(ImageCatalog::getSprite(prize.imgType, ImageCatalog::chestSprites));
        text.setText(pointsText(points));
    }
    userPointsTxt->setText(pointsText(division.userPoints));
}

} // namespace spotkick::view
