/*
 * Keeps a scroll view on whole pages. The page count is the content size over the view size,
 * worked out after awake unless a caller has already done it. Drags and wheel turns both end in
 * changeCurrentPage(), which clamps the number, colours the dots, tells listeners and lets move()
 * tween the offset.
 */
#include "foundation/widgets/ScrollPaging.h"

#include "core/Log.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/GameColors.h"

namespace spotkick::view {
namespace {

/// A tie goes to the even number.
int nearestPage(float distance, float pageSize) {
    // A view with no size yet counts as 1 wide, so nothing is divided by zero.
    return static_cast<int>(std::nearbyint(distance / std::max(pageSize, 1.0f)));
}

} // namespace

SPOTKICK_COMPONENT(ScrollPaging);

void ScrollPaging::awake() {
    ScrollView::awake();
    inertia = false;
    if (indicatorItemSample)
        indicatorItemSample->setActive(false);
    // Zero means not counted yet, so a count that a caller has already made is kept.
    after(0, [this] {
        if (_pageCount == 0)
            calcPageCount();
    });
}

void ScrollPaging::calcPageCount() {
    // The sizes below are read from the layout, so it has to be up to date first.
    stage().layOut();
    _pageCount = nearestPage(content().size()[axis()], node().size()[axis()]);
    // Emptying the list lets the loop below build a full set, so a second call does not add to the
    // old dots.
    for (Node* old : std::exchange(indicatorItems, {}))
        old->destroy();
    while (indicatorItemSample && std::ssize(indicatorItems) < _pageCount)
        indicatorItems.emplace_back(&indicatorItemSample->clone(*indicatorItemSample->parent()))->setActive(true);
    log::info("_pageCount: {}", _pageCount);
}

void ScrollPaging::changeCurrentPage(int newPage, bool isQuick) {
    log::info("page:: {} ->  {}", _currPageNumber, newPage);
    // Without the inner max, a count of 0 would give clamp an upper bound of -1, below its lower
    // one.
    oldPageNumber = std::exchange(_currPageNumber, std::clamp(newPage, 0, std::max(_pageCount - 1, 0)));
    for (int page = 0; page < std::ssize(indicatorItems); ++page)
        if (auto* dot = indicatorItems[page]->get<Graphic>())
            dot->color = page == _currPageNumber ? GameColors::Yellow : GameColors::White;
    // Sent even when the number stays the same, and before the view starts to move.
    onPageChanged.emit(_currPageNumber, _pageCount);
    if (const Tween moving = move(); isQuick)
        moving.finish();
}

Tween ScrollPaging::move() {
    // Pages share the scroll range evenly: of 3 pages over 800, page 1 rests at 400. A single page
    // rests at 0, which also avoids dividing by zero.
    const float target = _pageCount > 1 ? maxOffset() * _currPageNumber / (_pageCount - 1) : 0;
    // Two tweens at once would both set the offset.
    tween::killAll(*this);
    return tween::value(*this, offset(), target, moveDuration, [this](float value) { setOffset(value); });
}

bool ScrollPaging::onBeginDrag(const Touch& touch) {
    tween::killAll(*this);
    return ScrollView::onBeginDrag(touch);
}

void ScrollPaging::onEndDrag(const Touch& touch) {
    ScrollView::onEndDrag(touch);
    const Vec2 moved = touch.position - touch.startPosition;
    const bool onwards = vertical() ? moved.y > 0 : moved.x < 0;
    const float pageSize = node().size()[axis()];
    // With pages of 400 and a dragOffset of 0.4, the offset is shifted by 160 the way of the drag.
    // From page 0, a drag of 50 gives 210 / 400, which rounds to page 1; one of 30 gives 190 / 400
    // and falls back.
    changeCurrentPage(nearestPage(offset() + pageSize * (onwards ? dragOffset : -dragOffset), pageSize));
}

bool ScrollPaging::onWheel(float notches) {
    changeCurrentPage(_currPageNumber + (notches < 0 ? 1 : -1));
    return true;
}

} // namespace spotkick::view
