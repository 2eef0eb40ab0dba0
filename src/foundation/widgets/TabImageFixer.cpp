/*
 * Chooses each tab's pictures by its place among the active tabs, both for the plain image and for
 * the selected one.
 */
#include "foundation/widgets/TabImageFixer.h"

#include "engine/controls/Toggle.h"
#include "engine/draw/Image.h"

namespace spotkick::view {
namespace {

void setImage(const Toggle& tab, const std::string& shape) {
    // A tab may lack either child, or the Image on it; that picture is then skipped.
    for (const auto& [child, suffix] : {std::pair("img", ""), {"selectedImg", "_on"}})
        if (const Node* holder = tab.node().find(child); holder && holder->get<Image>())
            holder->get<Image>()->setPicture("ui/tab_" + shape + suffix);
}

} // namespace

SPOTKICK_COMPONENT(TabImageFixer);

void TabImageFixer::fixImages() const {
    std::vector<Toggle*> tabBtns = node().getAll<Toggle>();
    // Hidden tabs go first, so that the ends fall on tabs that can be seen: three give left,
    // middle and right, and one alone gives single.
    std::erase_if(tabBtns, [](const Toggle* tab) { return !tab->node().activeSelf(); });
    for (const Toggle* tab : tabBtns) {
        const bool first = tab == tabBtns.front();
        const bool last = tab == tabBtns.back();
        setImage(*tab, first && last ? "single" : first ? "left" : last ? "right" : "middle");
    }
}

} // namespace spotkick::view
