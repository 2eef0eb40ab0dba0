#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace spotkick {

/// Something that `--scene` can open on canned data. Define one at namespace scope, beside the view that it shows.
struct Scene {
    Scene(std::string name, std::function<void()> open, float settleSeconds = 1.5f);

    /// In the order of their names.
    static std::vector<const Scene*> all();
    static const Scene* named(std::string_view name);

    std::string name;
    std::function<void()> open;
    /// How long after opening the scene is worth a picture.
    float settleSeconds;
};

} // namespace spotkick
