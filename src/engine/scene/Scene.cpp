/*
 * Keeps a table of scenes by name, which each `Scene` enters from its constructor, and answers
 * lookups from it.
 */
#include "engine/scene/Scene.h"

#include <cassert>
#include <map>

namespace spotkick {
namespace {

std::map<std::string, Scene, std::less<>>& scenes() {
    static std::map<std::string, Scene, std::less<>> byName;
    return byName;
}

} // namespace

Scene::Scene(std::string name, std::function<void()> open, float settleSeconds)
    : name(std::move(name)), open(std::move(open)), settleSeconds(settleSeconds) {
    // The table holds a copy, so its pointers do not depend on the original. `this->name` is
    // needed because the parameter has been moved from.
    [[maybe_unused]] const bool isNew = scenes().emplace(this->name, *this).second;
    assert(isNew && "two scenes share a name");
}

std::vector<const Scene*> Scene::all() {
    std::vector<const Scene*> list;
    for (const auto& [name, scene] : scenes())
        list.push_back(&scene);
    return list;
}

const Scene* Scene::named(std::string_view name) {
    const auto found = scenes().find(name);
    return found == scenes().end() ? nullptr : &found->second;
}

} // namespace spotkick
