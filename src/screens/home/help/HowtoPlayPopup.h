#pragma once

#include "engine/text/Text.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ScrollPaging.h"
#include "screens/home/help/Tip.h"

namespace spotkick::view {

/// Pages of tips to swipe through, in another order each time.
class HowtoPlayPopup : public BasePopup {
public:
    /// It has no type to be opened by.
    static void open();
    void show(PopupOptions options) override;

private:
    void addPages();
    void onPageChanged(int page, int pageCount);

    Child<Button> tutorialBtn{this, "tutorialBtn"};
    Child<Button> previousBtn{this, "previousBtn"};
    Child<Button> nextBtn{this, "nextBtn"};
    Child<ScrollPaging> paging{this, "paging"};
    Child<> itemSample{this, "itemSample"};
    Child<Text> titleTxt{this, "tipPanel/titleTxt"};
    Child<Text> descTxt{this, "tipPanel/descTxt"};
    std::vector<Tip> tips;
};

} // namespace spotkick::view
