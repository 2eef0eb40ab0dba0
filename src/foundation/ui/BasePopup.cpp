/*
 * Keeps the stack of open popups, and decides what below it can be seen and touched. `show` pushes
 * onto the list in `UiRoot` and hides or blocks what lies beneath; `remove` takes the popup off
 * and works that state out again from those that are left. Both ignore touches for a moment, so
 * that a double tap doesn't press what has just appeared or been uncovered.
 */
#include "foundation/ui/BasePopup.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/UiRoot.h"

#include <optional>

namespace spotkick::view {
namespace {

constexpr float kDimSeconds = 0.4f;

template <class Value, class Field>
BasePopup* lowestWith(Field field, const Value& value) {
    // `field` is a pointer to a member, which `find` applies to each popup from the bottom up.
    const auto found = std::ranges::find(BasePopup::popups(), value, field);
    return found == BasePopup::popups().end() ? nullptr : *found;
}

Rect united(const std::optional<Rect>& area, const Rect& more) {
    // Having no area yet is kept apart from an empty rectangle, which would stretch the union to
    // its own position.
    return area ? area->including(more.min).including(more.max) : more;
}

/// Where `node` and what it holds show or take touches, leaving out `dim` and what a clipping node hides: in global
/// units, none for a node with nothing in view.
std::optional<Rect> shownArea(const Node& node, const Node* dim) {
    // Returning here leaves out the children too, whatever their own state.
    if (&node == dim || !node.activeSelf() || node.opacity <= 0)
        return std::nullopt;
    const Rect own = node.globalRect();
    std::optional<Rect> area;
    // A node without a size adds nothing itself, but its children still count.
    if (!own.empty())
        area = own.grown(node.touchMargin);
    for (int i = 0; i < node.childCount(); ++i)
        if (const std::optional<Rect> inner = shownArea(node.child(i), dim))
            area = united(area, node.clips ? inner->intersection(own) : *inner);
    return area;
}

} // namespace

Node& BasePopup::container() {
    return *UiRoot::instance().popupContainer;
}

const std::vector<BasePopup*>& BasePopup::popups() {
    return UiRoot::instance().popups;
}

BasePopup* BasePopup::getPopupByType(PopupType type) {
    return lowestWith(&BasePopup::popupType, type);
}

BasePopup* BasePopup::getPopupByCustomId(std::string_view id) {
    // An empty id is what popups have by default, so searching for it would find one that was
    // never given an id.
    return id.empty() ? nullptr : lowestWith(&BasePopup::customId, std::string(id));
}

BasePopup* BasePopup::getLastPopup() {
    return popups().empty() ? nullptr : popups().back();
}

void BasePopup::removeAll() {
    // Walks a copy, because `remove` erases from the list itself.
    for (BasePopup* popup : std::vector(popups()))
        popup->remove();
}

void BasePopup::hideCanvasGroup(Node& group, bool hide) {
    group.opacity = hide ? 0 : 1;
    group.interactable = group.touchable = !hide;
}

void BasePopup::configure(const Attributes& attributes) {
    attributes.read("backTargetAlpha", backTargetAlpha);
}

void BasePopup::show(PopupOptions options) {
    UiRoot& ui = UiRoot::instance();
    // A second `show` would put the popup on the stack twice and connect its close button again.
    if (!alive() || std::ranges::count(ui.popups, this) > 0)
        return;
    // Runs before the push, so the popup doesn't hide itself.
    if (options.hideOtherPopupus)
        for (const BasePopup* other : ui.popups)
            hideCanvasGroup(other->node(), true);
    if (isFullScreenPopup)
        hideCanvasGroup(*ui.screenContainer, true);
    ui.popups.push_back(this);
    ui.screenContainer->touchable = false;
    stage().input().ignoreTouchesFor(kSettleSeconds);
    node().bringToFront();
    if (closeBtn)
        closeBtn->onClick.connect([this] { remove(); });

    if (options.animate)
        punchIn(node()).onComplete([this] {
            if (back)
                tween::fade(*back, backTargetAlpha, kDimSeconds);
        });
    else if (back)
        back->color.a = backTargetAlpha;
}

void BasePopup::remove() {
    // Erasing comes first: a repeated call ends here, so the callback runs once, and the steps
    // below see the stack without this popup.
    if (std::erase(UiRoot::instance().popups, this) == 0)
        return;
    // The panel is measured before its node is destroyed.
    guardPanel();
    uncoverWhatLiesBelow();
    node().destroy();
    if (onDestroyCallback)
        onDestroyCallback();
}

void BasePopup::uncoverWhatLiesBelow() const {
    Node& screens = *UiRoot::instance().screenContainer;
    // This also turns the screen's touches back on when no full-screen popup is left, so they are
    // switched off again below if another popup remains.
    hideCanvasGroup(screens, std::ranges::any_of(popups(), &BasePopup::isFullScreenPopup));
    if (const BasePopup* top = getLastPopup()) {
        // Zero opacity means that a popup above had hidden this one. It is about to reappear under
        // the finger, so its panel is guarded too; the test must come before the opacity is
        // restored.
        if (top->node().opacity <= 0)
            top->guardPanel();
        hideCanvasGroup(top->node(), false);
        screens.touchable = false;
    } else if (const BaseScreen* screen = BaseScreen::currentScreen();
               screen && popupType != PopupType::Alert && popupType != PopupType::Wait) {
        punchIn(screen->node());
    }
}

void BasePopup::guardPanel() const {
    // The dim comes and goes over the whole screen, but a tap that lands outside the panel is meant for what is below.
    std::optional<Rect> panel;
    // Starts from the children, so the popup node's own rectangle doesn't count as panel.
    for (int i = 0; i < node().childCount(); ++i)
        if (const std::optional<Rect> part = shownArea(node().child(i), back ? &back->node() : nullptr))
            panel = united(panel, *part);
    if (panel)
        stage().input().ignoreNewTouchesIn(*panel, kSettleSeconds);
}

BasePopup& openPopup(PopupType type, PopupOptions options) {
    BasePopup& popup = BasePopup::createPopup(type);
    popup.show(options);
    return popup;
}

} // namespace spotkick::view
