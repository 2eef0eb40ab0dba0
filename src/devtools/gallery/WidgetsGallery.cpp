/*
 * Puts the shared widgets on one sheet and wires them to each other, so that using one shows its
 * effect on another. The component is also the delegate of its list: the list asks it for a row
 * count and for rows, and the toggle decides whether there are any. Starting sets up data and
 * signals first and then triggers some of the widgets itself.
 */
#include "engine/controls/Toggle.h"
#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/HelperFunctions.h"
#include "foundation/ui/NotifBar.h"
#include "foundation/ui/ToolTipUtil.h"
#include "foundation/ui/UiRoot.h"
#include "foundation/widgets/ArrowOption.h"
#include "foundation/widgets/FanBar.h"
#include "foundation/widgets/ItemList.h"
#include "foundation/widgets/Photo.h"
#include "foundation/widgets/ResourceEffect.h"
#include "foundation/widgets/ScrollPaging.h"
#include "foundation/widgets/StandardBar.h"
#include "foundation/widgets/StarIndicator.h"

namespace spotkick::view {
namespace {

constexpr int kRows = 10'000;
constexpr int kAvatars = 16;

/// The shared widgets on one sheet, all of them working.
class WidgetsGallery : public Component, public IItemListRecycleHandler {
    void start() override {
        // The delegate has to be in place before showItems, as it is what supplies the rows.
        list->listDelegate = this;
        list->showItems();
        fullTab->onValueChanged.connect([this](bool) { list->showItems(); });

        // Connected before the first page change below, so that progress and stars can follow that
        // one too. Pages count from 0 here: page 1 is shown as 2, with 2 stars.
        pages->onPageChanged.connect([this](int page, int count) {
            progress->show(page + 1, count, page + 2);
            stars->show(page + 1);
        });
        pages->calcPageCount();
        pages->changeCurrentPage(1, /*isQuick=*/true);

        option->show({{"Easy", 1}, {"Normal", 2}, {"Hard", 3}}, 1);
        fanBar->init(model::ownTeam(), FanBar::Updates::OnStateSaved);
        costBtn->showCost({.golds = 12'500, .diamonds = 40});
        priceBtn->showPriceCost(4.5f, 50, "USD");
        showCount(*badge, 3);

        // Both ends of the flight are set before anything can play it; the button, the question
        // and the call below all use them.
        flight->prePosObj = flight->node();
        flight->targetPosObj = *goldIcon;
        costBtn->onClick.connect(*flight, &ResourceEffect::play);
        priceBtn->onClick.connect([this] { priceBtn->disableForSecs(3); });
        noticeBtn->onClick.connect([] { showNotice(Translate("CHECK_CONNECTION")); });
        askBtn->onClick.connect([this] { askQuestion("Fly more gold?", *this, [this] { flight->play(); }); });

        flight->play();
        // Runs the handler connected above, so it must stay after that connection for the notice
        // to appear at the start.
        noticeBtn->click();
        after(0.2f, [this] { tip->showToolTip(); });
    }

    int getListItemCount(int) override { return fullTab->isOn() ? kRows : 0; }

    Node& getListItem(int, int index, Node* itemWillUpdate) override {
        // A row handed in is used again and a new one is loaded only when there is none. A used
        // row still shows its former index, so photo and text are both set each time.
        Node& row = itemWillUpdate ? *itemWillUpdate : loadLayout("view/gallery/WidgetsRow", list->content());
        // Photos repeat every 16 rows and count from 1: row 15 gets 16 and row 16 gets 1 again.
        row.find("photo")->get<Photo>()->loadFromResources(index % kAvatars + 1);
        row.find("txt")->get<Text>()->setText("Row " + std::to_string(index));
        return row;
    }

    Child<ItemList> list{this, "list"};
    Child<Toggle> fullTab{this, "fullTab"};
    Child<ScrollPaging> pages{this, "pages"};
    Child<StandardBar> progress{this, "progress"};
    Child<StarIndicator> stars{this, "stars"};
    Child<ArrowOption> option{this, "option"};
    Child<FanBar> fanBar{this, "fanBar"};
    Child<CustomButton> costBtn{this, "costBtn"};
    Child<CustomButton> priceBtn{this, "priceBtn"};
    Child<Button> noticeBtn{this, "noticeBtn"};
    Child<Button> askBtn{this, "askBtn"};
    Child<ToolTipUtil> tip{this, "tipBtn"};
    Child<ResourceEffect> flight{this, "flight"};
    Child<> badge{this, "badge"};
    Child<> goldIcon{this, "goldCounter/iconImg"};
};

SPOTKICK_COMPONENT(WidgetsGallery);
const Scene scene{"Widgets", [] { loadLayout("view/gallery/Widgets", *UiRoot::instance().screenContainer); }, 0.9f};

} // namespace
} // namespace spotkick::view
