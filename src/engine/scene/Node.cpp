/*
 * Keeps the scene tree: who owns whom, which nodes are shown, and how large they are. Activity and
 * size are cached in each node and pushed down from parent to child, and a walk stops where the
 * cached value does not change. Structural changes mark the stage's list of running components as
 * stale, and size changes request a layout. A destroyed subtree moves to the stage's graveyard
 * before its components are told, so its memory outlasts their callbacks.
 */
#include "engine/scene/Node.h"

#include "engine/draw/Graphic.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace spotkick {
namespace {

// Searches level by level, so a hidden node beats a shown one that lies deeper. Within a level the
// first match stands unless it is hidden and a later one is shown.
Node* nearestNamed(const Node& top, std::string_view name) {
    for (std::vector<Node*> level = top.children(); !level.empty();) {
        Node* found = nullptr;
        std::vector<Node*> below;
        for (Node* node : level) {
            if (node->name == name && (!found || (!found->activeInHierarchy() && node->activeInHierarchy())))
                found = node;
            for (const auto& child : node->ownedChildren())
                below.push_back(child.get());
        }
        if (found)
            return found;
        level = std::move(below);
    }
    return nullptr;
}

} // namespace

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    for (const auto& child : childNodes)
        list.push_back(child.get());
    return list;
}

Node& Node::addChild(std::string childName) {
    Node& child = *childNodes.emplace_back(new Node);
    child.name = std::move(childName);
    child.parentNode = this;
    // A new node is active by default, so it is shown exactly when its parent is.
    child.shown = shown;
    stage().treeChanged();
    return child;
}

void Node::setParent(Node& newParent) {
    // Moving a node into its own subtree would cut both off from the root in a ring that owns
    // itself.
    if (!alive() || !newParent.alive() || newParent.isWithin(*this))
        return;
    // `detach` looks the node up through `parentNode`, so it must come before the new parent is
    // set.
    auto self = detach();
    newParent.childNodes.push_back(std::move(self));
    parentNode = &newParent;
    refreshSize();
    refreshActivity();
}

int Node::siblingIndex() const {
    const auto& siblings = parentNode->childNodes;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!alive())
        return;
    auto self = detach();
    auto& siblings = parentNode->childNodes;
    // The node is already out of the list, so `childCount()` is the last valid place. With A, B, C
    // and index 5 for A, two remain, 5 is clamped to 2, and the order becomes B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parentNode->childCount()), std::move(self));
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->isWithin(ancestor));
}

Node* Node::find(std::string_view path) const {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    // For "Shop/Buy" the nearest "Shop" is found first and is then asked for "/Buy", whose leading
    // slash is dropped. There is no way back: if that "Shop" has no "Buy", another "Shop" is not
    // tried.
    const size_t slash = path.find('/');
    Node* first = nearestNamed(*this, path.substr(0, slash));
    return first && slash != path.npos ? first->find(path.substr(slash)) : first;
}

std::string Node::path() const {
    return (parentNode ? parentNode->path() : "") + (name.empty() ? "" : "/" + name);
}

Node& Node::clone(Node& newParent) const {
    Node& copy = copyInto(newParent, /*graphicsOnly=*/false);
    // Only after the whole subtree is copied, so that bindings can find the copy's own children.
    copy.wake();
    return copy;
}

Node& Node::cloneLook(Node& newParent) const {
    Node& copy = copyInto(newParent, /*graphicsOnly=*/true);
    copy.touchable = false;
    copy.wake();
    return copy;
}

Node& Node::copyInto(Node& newParent, bool graphicsOnly) const {
    // Listed before the copy is added: when a node is cloned into itself, the copy would otherwise
    // be one of the children to copy, without end.
    const std::vector<Node*> originals = children();
    Node& copy = newParent.addChild(name);
    copy.setActive(active);
    copy.setPlacement(place);
    copy.opacity = opacity;
    copy.grey = grey;
    copy.clips = clips;
    copy.catchesTouches = catchesTouches;
    copy.touchMargin = touchMargin;
    copy.touchable = touchable;
    copy.interactable = interactable;
    copy.floating = floating;
    copy.autoSize = autoSize;
    // A component without a factory, such as one that `add` made from arguments, cannot be made
    // anew and is left out.
    for (const auto& original : componentList)
        if (original->factory && (!graphicsOnly || dynamic_cast<Graphic*>(original.get())))
            copy.attach(original->factory()).becomeCopyOf(*original);
    for (const Node* child : originals)
        child->copyInto(copy, graphicsOnly);
    return copy;
}

void Node::destroy() {
    if (!alive())
        return;
    // The graveyard takes ownership first, which keeps `this` valid while `retire` runs the
    // callbacks.
    stage().bury(detach());
    retire();
}

void Node::destroyChildren() {
    // `destroy` takes the child out of `childNodes`, so the walk needs the copied list.
    for (Node* child : children())
        child->destroy();
}

void Node::retire() {
    if (!alive())
        return;
    endLifetime();
    shown = false;
    // Walked by index because an `onDestroy` may add a component and so move the vector's storage.
    // The new one is reached and retired too.
    for (size_t i = 0; i < componentList.size(); ++i)
        componentList[i]->retire();
    for (Node* child : children())
        child->retire();
}

// Hands over ownership but leaves `parentNode` as it was, which `setSiblingIndex` relies on. The
// node must have a parent.
std::unique_ptr<Node> Node::detach() {
    const auto slot = parentNode->childNodes.begin() + siblingIndex();
    auto self = std::move(*slot);
    parentNode->childNodes.erase(slot);
    stage().treeChanged();
    return self;
}

void Node::setActive(bool value) {
    active = value;
    refreshActivity();
}

void Node::refreshActivity() {
    // A child that was switched off itself stays hidden when its parent is shown again, because
    // its own `active` is kept apart from `shown`.
    const bool nowShown = active && alive() && (!parentNode || parentNode->shown);
    if (std::exchange(shown, nowShown) == nowShown)
        return;
    stage().treeChanged();
    // `shown` is already stored, as the children read it from their parent. Their components hear
    // of the change before this node's do.
    for (Node* child : children())
        child->refreshActivity();
    for (size_t i = 0; i < componentList.size(); ++i)
        componentList[i]->refreshRunning();
}

bool Node::interactableInHierarchy() const {
    return interactable && (!parentNode || parentNode->interactableInHierarchy());
}

// Does not wake the component, so that `copyInto` can fill it in first.
Component& Node::attach(std::unique_ptr<Component> component) {
    component->host = this;
    stage().treeChanged();
    return *componentList.emplace_back(std::move(component));
}

void Node::wake() {
    for (Node* child : children())
        child->wake();
    for (size_t i = 0; i < componentList.size(); ++i)
        componentList[i]->wake();
}

void Node::visit(const std::function<void(const Node&)>& visitor) const {
    visitor(*this);
    for (const auto& child : childNodes)
        child->visit(visitor);
}

void Node::setPlacement(const Placement& value) {
    place = value;
    refreshSize();
}

void Node::setSize(Vec2 value) {
    setSize(0, value.x);
    setSize(1, value.y);
}

void Node::setSize(int axis, float value) {
    autoSize[axis] = false;
    resize(axis, value);
}

void Node::fitTo(Vec2 natural) {
    for (const int axis : {0, 1})
        if (autoSize[axis])
            resize(axis, natural[axis]);
}

void Node::fillParent() {
    autoSize = {false, false};
    // The fields not given fall back to their defaults, so pivot, scale and rotation are reset as
    // well.
    setPlacement({.anchorMin = {0, 0}, .anchorMax = {1, 1}});
}

void Node::resize(int axis, float value) {
    constexpr float kRoundingError = 0.01f;
    // Tiny differences are dropped, or rounding alone could request one layout after another.
    if (std::abs(value - currentSize[axis]) < kRoundingError)
        return;
    const float room = parentNode ? parentNode->currentSize[axis] : 0;
    // Solves the formula in `refreshSize` for `sizeDelta`. In a parent 400 wide with anchors at 0
    // and 1, a width of 300 gives 300 - 400 = -100, and `refreshSize` then arrives at 400 - 100 =
    // 300.
    place.sizeDelta[axis] = value - room * (place.anchorMax[axis] - place.anchorMin[axis]);
    refreshSize();
}

void Node::refreshSize() {
    const Vec2 room = parentNode ? parentNode->currentSize : Vec2{};
    const Vec2 size = room * (place.anchorMax - place.anchorMin) + place.sizeDelta;
    if (std::exchange(currentSize, size) == size)
        return;
    stage().requestLayout();
    for (const auto& child : childNodes)
        child->refreshSize();
}

Vec2 Node::anchorPoint() const {
    // The pivot picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4 of
    // the parent.
    const Vec2 fraction = place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot;
    return parentNode ? parentNode->rect().at(fraction) : Vec2{};
}

Transform Node::globalTransform() const {
    return parentNode ? parentNode->globalTransform() * localTransform() : localTransform();
}

} // namespace spotkick
