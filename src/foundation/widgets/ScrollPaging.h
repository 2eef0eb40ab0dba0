#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/time/Tween.h"

namespace spotkick::view {

/// A scroll view that comes to rest on whole pages, and lights one copy of "PageIndicator/item" for the page in view.
class ScrollPaging : public ScrollView {
public:
    /// The current page and the page count.
    Signal<int, int> onPageChanged;
    float moveDuration = 0.5f;
    /// A drag turns the page once it has covered half a page less this.
    float dragOffset = 0.4f;
    int oldPageNumber = 0;

    int currPageNumber() const { return _currPageNumber; }
    int pageCount() const { return _pageCount; }
    void calcPageCount();
    void changeCurrentPage(int newPage, bool isQuick = false);

private:
    void awake() override;
    bool onBeginDrag(const Touch& touch) override;
    void onEndDrag(const Touch& touch) override;
    bool onWheel(float notches) override;
    Tween move();

    OptionalChild<> indicatorItemSample{this, "PageIndicator/item"};
    std::vector<Node*> indicatorItems;
    int _currPageNumber = 0;
    int _pageCount = 0;
};

} // namespace spotkick::view
