#include "screens/collection/chests/ChestSumPanel.h"

#include "engine/time/Tween.h"

namespace spotkick::view {

namespace {

constexpr int kMostColumns = 7;
constexpr int kRowsThatFit = 2;
constexpr float kCardScale = 0.7f;

} // namespace

SPOTKICK_COMPONENT(ChestSumPanel);

void ChestSumPanel::show(const std::vector<RewardCard*>& panels) {
    const int count = std::max(static_cast<int>(panels.size()), 1);
    const int rows = (count + kMostColumns - 1) / kMostColumns;
    grid->columns = (count + rows - 1) / rows;
    // A single row has room for cards of nearly their full size.
    grid->node().setScale(rows == 1 ? std::min(1.4f, float{kMostColumns} / count) : float{kRowsThatFit} / rows);

    for (RewardCard* card : panels) {
        // The grid places holders, which have the size of a card after its scaling.
        Node& holder = grid->node().addChild();
        tween::killAll(card->node());
        card->setActive(true);
        card->fadeGlow(0, 0.2f);
        card->node().setParent(holder);
        card->node().setScale(kCardScale);
        card->node().setPosition({});
    }
    setActive(true);
    node().setScale(0.3f);
    tween::scale(node(), 1, 0.4f).ease(Ease::OutBack);
}

} // namespace spotkick::view
