#pragma once

#include "core/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

#include <array>
#include <span>
#include <string>

namespace spotkick {

/// A named rectangle in the scene tree. It owns its children, which are drawn over it in order, and its components.
class Node : public Owner {
public:
    std::string name;
    /// Multiplies the opacity of everything from here down.
    float opacity = 1;
    /// Draws everything from here down without colour.
    bool grey = false;
    /// Children are drawn and touched only inside this node's rectangle.
    bool clips = false;
    /// A touch on this node's rectangle goes no further. Controls set it for themselves.
    bool catchesTouches = false;
    /// How far outside its rectangle the node still catches a touch.
    float touchMargin = 0;
    /// When false, touches pass through everything from here down.
    bool touchable = true;
    /// When false, the controls from here down still catch touches but do not react.
    bool interactable = true;
    /// Left where it is by the row, column or grid that holds it.
    bool floating = false;
    /// A scale about the centre that is only drawn: layout, touches and tweens do not see it.
    float squash = 1;
    /// The axes along which the node takes the natural size of its picture, text or row.
    std::array<bool, 2> autoSize{true, true};

    Node* parent() const { return parentNode; }
    /// A copy of the list, so the children may be destroyed or moved while it is walked.
    std::vector<Node*> children() const;
    /// The list itself, for walks that leave the tree as it is.
    std::span<const std::unique_ptr<Node>> ownedChildren() const { return childNodes; }
    int childCount() const { return static_cast<int>(childNodes.size()); }
    Node& child(int index) const { return *childNodes.at(index); }
    Node& addChild(std::string childName = {});

    /// Moves to the end of another node's children, with the same placement.
    void setParent(Node& newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront() { setSiblingIndex(parentNode->childCount() - 1); }
    bool isWithin(const Node& ancestor) const;

    /// Follows names separated by "/". Each is the nearest descendant so named, so rows and frames in between can be
    /// left out; of two equally near, an active one wins.
    Node* find(std::string_view path) const;
    /// "/" and the name of every named node from the root down to this one.
    std::string path() const;

    /// A working copy of this subtree under `newParent`, whose components refer to the copy's own children.
    Node& clone(Node& newParent) const;
    /// A copy that looks the same and does nothing: only its graphics are kept.
    Node& cloneLook(Node& newParent) const;

    /// Takes this subtree out of the scene. Nothing that it owned fires again; its memory lasts to the frame's end.
    void destroy();
    void destroyChildren();

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return shown; }
    void setActive(bool value);
    bool interactableInHierarchy() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        if constexpr (sizeof...(Args) == 0)
            component.factory = &makeComponent<T>;
        attach(std::move(made)).wake();
        return component;
    }
    template <class T>
    T* get() const {
        for (const auto& component : componentList)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// The component on this node or on the nearest ancestor that has one.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parentNode ? found : parentNode->getInParents<T>();
    }
    /// The components on this node and all below it, active or not, in drawing order.
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> all;
        visit([&all](const Node& node) {
            if (T* found = node.get<T>())
                all.push_back(found);
        });
        return all;
    }
    std::span<const std::unique_ptr<Component>> components() const { return componentList; }

    const Placement& placement() const { return place; }
    void setPlacement(const Placement& value);
    /// From the parent's pivot to this node's.
    Vec2 position() const { return anchorPoint() + place.anchoredPosition; }
    void setPosition(Vec2 value) { place.anchoredPosition = value - anchorPoint(); }
    Vec2 anchoredPosition() const { return place.anchoredPosition; }
    void setAnchoredPosition(Vec2 value) { place.anchoredPosition = value; }
    Vec2 scale() const { return place.scale; }
    void setScale(Vec2 value) { place.scale = value; }
    void setScale(float value) { place.scale = Vec2::all(value); }
    float rotation() const { return place.rotation; }
    void setRotation(float degrees) { place.rotation = degrees; }

    Vec2 size() const { return currentSize; }
    /// Fixes the size: the node no longer takes its natural one.
    void setSize(Vec2 value);
    void setSize(int axis, float value);
    /// Takes the size of the content along the axes of `autoSize`.
    void fitTo(Vec2 natural);
    /// Ties the node to all four sides of its parent.
    void fillParent();
    /// The node's rectangle in its own space, whose origin is the pivot.
    Rect rect() const { return {-place.pivot * currentSize, (Vec2{1, 1} - place.pivot) * currentSize}; }

    Transform localTransform() const { return Transform::from(position(), place.rotation, place.scale); }
    /// From this node's space to the stage's, whose origin is the middle of the window.
    Transform globalTransform() const;
    Vec2 toGlobal(Vec2 local) const { return globalTransform() * local; }
    Vec2 toLocal(Vec2 global) const { return globalTransform().inverse() * global; }
    Vec2 globalPosition() const { return globalTransform().origin; }
    void setGlobalPosition(Vec2 value) { setPosition(parentNode->toLocal(value)); }
    Rect globalRect() const { return globalTransform().bounds(rect()); }

private:
    friend class Stage;
    friend class LayoutBuilder;

    Node() = default;

    Component& attach(std::unique_ptr<Component> component);
    Node& copyInto(Node& newParent, bool graphicsOnly) const;
    /// Binds and wakes the components of a subtree that has just been built, children first.
    void wake();
    void visit(const std::function<void(const Node&)>& visitor) const;
    std::unique_ptr<Node> detach();
    void retire();
    void refreshActivity();
    void refreshSize();
    void resize(int axis, float value);
    Vec2 anchorPoint() const;

    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> childNodes;
    std::vector<std::unique_ptr<Component>> componentList;
    Placement place;
    Vec2 currentSize;
    bool active = true;
    bool shown = true;
};

} // namespace spotkick
