#pragma once

#include "engine/scene/Node.h"

namespace spotkick {

/// The part of a Child that does not depend on its type.
class ChildBinding {
public:
    ChildBinding(const ChildBinding&) = delete;
    ChildBinding& operator=(const ChildBinding&) = delete;

    virtual void bind(Node& top, const Attributes* settings) = 0;

protected:
    ChildBinding(Component* owner, const char* path) : path(path) { owner->bindings.push_back(this); }
    ~ChildBinding() = default;

    /// Logs where the child is missing, and gives a hidden node to take its place.
    Node& standIn(Node& top, const Attributes* settings) const;

    const char* path;
};

/// A descendant that a layout may leave out: the node at a path, or its component of type T.
template <class T = Node>
class OptionalChild : protected ChildBinding {
public:
    OptionalChild(Component* owner, const char* path) : ChildBinding(owner, path) {}

    T* get() const { return target; }
    T* operator->() const { return target; }
    T& operator*() const { return *target; }
    explicit operator bool() const { return target != nullptr; }

protected:
    void bind(Node& top, const Attributes*) override {
        Node* found = top.find(path);
        if constexpr (std::is_same_v<T, Node>)
            target = found;
        else
            target = found ? found->get<T>() : nullptr;
    }

    T* target = nullptr;
};

/// A descendant that a component needs, bound before `awake`: `Child<Text> titleTxt{this, "titleTxt"};`
template <class T = Node>
class Child : public OptionalChild<T> {
public:
    using OptionalChild<T>::OptionalChild;

private:
    void bind(Node& top, const Attributes* settings) override {
        OptionalChild<T>::bind(top, settings);
        if (this->target)
            return;
        Node& node = this->standIn(top, settings);
        if constexpr (std::is_same_v<T, Node>)
            this->target = &node;
        else
            this->target = &node.add<T>();
    }
};

} // namespace spotkick
