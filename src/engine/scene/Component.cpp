/*
 * Keeps a table of component factories by name and takes a component through its life: woken,
 * running or not, then retired. Timer and routine calls are passed on together with the component
 * itself. `refreshRunning` works out from the component's own flags and its node whether it runs,
 * so whatever alters one of those must call it afterwards.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Child.h"
#include "engine/scene/Stage.h"

#include <cassert>
#include <map>

namespace spotkick {
namespace {

std::map<std::string_view, ComponentFactory>& componentTypes() {
    // Built on first use, so that static objects in other source files can register in whatever
    // order they are initialised.
    static std::map<std::string_view, ComponentFactory> types;
    return types;
}

} // namespace

ComponentType::ComponentType(std::string_view name, ComponentFactory factory) {
    [[maybe_unused]] const bool isNew = componentTypes().emplace(name, factory).second;
    assert(isNew && "two components share a name");
}

ComponentFactory ComponentType::named(std::string_view name) {
    const auto found = componentTypes().find(name);
    return found == componentTypes().end() ? nullptr : found->second;
}

void Component::setActive(bool active) const {
    host->setActive(active);
}

void Component::setEnabled(bool enabled) {
    isEnabled = enabled;
    refreshRunning();
}

Timer Component::after(float seconds, std::function<void()> call) const {
    return spotkick::after(*this, seconds, std::move(call));
}

Timer Component::every(float interval, std::function<void()> call) const {
    return spotkick::every(*this, interval, std::move(call));
}

void Component::cancelTimers() const {
    spotkick::cancelTimers(*this);
}

Timer Component::run(Routine routine) const {
    return spotkick::run(*this, std::move(routine));
}

void Component::stopRoutines() const {
    spotkick::stopRoutines(*this);
}

void Component::becomeCopyOf(const Component& original) {
    factory = original.factory;
    settings = original.settings;
    if (settings)
        configure(*settings);
    isEnabled = original.isEnabled;
    copyState(original);
}

void Component::wake() {
    // `Node::add` wakes a component at once, and the loop in `Node::wake` may then meet it again.
    if (isAwake || !alive())
        return;
    for (ChildBinding* binding : bindings)
        binding->bind(*host, settings.get());
    isAwake = true;
    awake();
    refreshRunning();
}

void Component::retire() {
    endLifetime();
    // The lifetime is over by now, so this comes out as not running and `onDisable` precedes
    // `onDestroy`.
    refreshRunning();
    if (isAwake)
        onDestroy();
}

void Component::refreshRunning() {
    const bool nowRunning = isAwake && isEnabled && alive() && host->activeInHierarchy();
    // Stored before the callbacks, so a nested call from `onEnable` compares with the new state.
    if (std::exchange(isRunning, nowRunning) == nowRunning)
        return;
    stage().treeChanged();
    nowRunning ? onEnable() : onDisable();
}

} // namespace spotkick
