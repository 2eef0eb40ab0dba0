#pragma once

#include "core/Owner.h"
#include "engine/time/Routine.h"
#include "engine/time/Timer.h"

#include <functional>
#include <string_view>
#include <vector>

namespace spotkick {

class Attributes;
class ChildBinding;
class Component;
class Node;
class Painter;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> makeComponent() {
    return std::make_unique<T>();
}

/// One behaviour or look of a node. Its timers and routines run until it is destroyed, also while it is hidden.
class Component : public Owner {
public:
    virtual ~Component() = default;

    Node& node() const { return *host; }
    /// Shows or hides the whole node.
    void setActive(bool active) const;

    bool enabled() const { return isEnabled; }
    /// Switches this component alone: a disabled one gets no frame callbacks, touches or drawing.
    void setEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool running() const { return isRunning; }

    Timer after(float seconds, std::function<void()> call) const;
    Timer every(float interval, std::function<void()> call) const;
    void cancelTimers() const;
    /// Runs a routine up to its first wait, and from then on with the frames.
    Timer run(Routine routine) const;
    void stopRoutines() const;

protected:
    /// Reads the settings that the layout gives. The node's children are not there yet.
    virtual void configure(const Attributes&) {}
    /// A clone takes over here what has changed in its original, of the same class, since `configure`.
    virtual void copyState(const Component&) {}
    /// Once, shown or not, when the subtree is built: children are bound and already awake.
    virtual void awake() {}
    /// Once, before the first frame in which the component runs.
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Every frame, with the game time since the last.
    virtual void update(float /*dt*/) {}
    /// Every kFixedStep of game time.
    virtual void fixedUpdate() {}
    /// After sizes, texts or the tree have changed, children first, until all is at rest.
    virtual void layOut() {}
    virtual void onDestroy() {}

private:
    friend class ChildBinding;
    friend class LayoutBuilder;
    friend class Node;
    friend class Painter;
    friend class Stage;

    /// Overridden by graphics.
    virtual void draw(Painter&) {}

    void becomeCopyOf(const Component& original);
    void wake();
    void retire();
    void refreshRunning();

    Node* host = nullptr;
    ComponentFactory factory = nullptr;
    std::shared_ptr<const Attributes> settings;
    std::vector<ChildBinding*> bindings;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool hasStarted = false;
};

/// Makes a component known to layouts, as a tag and as a `class`.
struct ComponentType {
    ComponentType(std::string_view name, ComponentFactory factory);
    static ComponentFactory named(std::string_view name);
};

/// Goes once in the component's source file, inside its namespace.
#define SPOTKICK_COMPONENT(Type) static const ::spotkick::ComponentType k##Type##Type(#Type, &makeComponent<Type>)

} // namespace spotkick
