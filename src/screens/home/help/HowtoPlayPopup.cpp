/*
 * Shows the tips as pages in a random order, with one shared title and description beneath the
 * pictures. The paging widget holds only the pictures. Each page change comes back through
 * onPageChanged, which uses the page number as an index into the shuffled tips.
 */
#include "screens/home/help/HowtoPlayPopup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/text/Translate.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::view {

constexpr struct {
    const char *titleKey, *descKey, *picture;
} kTips[] = {{"POWERUP", "TIP_POWERUP", "tips/powerup_tip"},
             {"POWER_SHOOT", "TIP_POWER_SHOOT", "tips/power_shoot_tip"},
             {"AUTO_PRESS", "TIP_AUTO_PRESS", "tips/auto_press_tip"},
             {"QUICK_PASS", "TIP_QUICK_PASS", "tips/quick_pass_tip"},
             {"QUICK_SHOOT", "TIP_QUICK_SHOOT", "tips/quick_shoot_tip"},
             {"RUN", "TIP_RUN", "tips/run_tip"},
             {"GOAL_KEEPER", "TIP_GOAL_KEEPER", "tips/goalkeeper_tip"}};

SPOTKICK_COMPONENT(HowtoPlayPopup);
static const Scene scene{"HowtoPlay", HowtoPlayPopup::open};

void HowtoPlayPopup::open() {
    createPopup<HowtoPlayPopup>("HowtoPlay").show({.animate = true});
}

void HowtoPlayPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    // The pages must exist before they are counted, and the handler is connected before the move
    // to page 0 so that this first change can reach it and fill in the texts.
    addPages();
    paging->calcPageCount();
    paging->onPageChanged.connect(*this, &HowtoPlayPopup::onPageChanged);
    paging->changeCurrentPage(0, /*isQuick=*/true);

    // Neither step checks its range. It is onPageChanged that switches off the button leading past
    // an end.
    previousBtn->onClick.connect([this] { paging->changeCurrentPage(paging->currPageNumber() - 1); });
    nextBtn->onClick.connect([this] { paging->changeCurrentPage(paging->currPageNumber() + 1); });
    tutorialBtn->onClick.connect([] {
        net::NetClientManager::instance().playTutorialMatch();
        removeAll();
    });
}

void HowtoPlayPopup::addPages() {
    for (const auto& [titleKey, descKey, picture] : kTips)
        tips.push_back({Translate(titleKey), Translate(descKey), picture});
    // Shuffling comes before cloning, so that page n shows the picture of tips[n] and gets its
    // texts too.
    stage().random.shuffle(tips);
    for (const Tip& tip : tips)
        itemSample->clone(paging->content()).find("img")->get<Image>()->setPicture(tip.imgPath);
    // The clones are not activated here, so the sample is hidden only after they have been taken
    // from it.
    itemSample->setActive(false);
}

void HowtoPlayPopup::onPageChanged(int page, int pageCount) {
    titleTxt->setText(tips[page].title);
    descTxt->setText(tips[page].desc);
    // With seven pages, page 0 switches off the previous button and page 6 the next one.
    previousBtn->setInteractable(page > 0);
    nextBtn->setInteractable(page < pageCount - 1);
}

} // namespace spotkick::view
