#pragma once

#include "Picture.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace spotkick::bake {

/// The folder of baked pictures and its index, brought up to date by redoing only what changed.
class Bakery {
public:
    explicit Bakery(std::filesystem::path folder);

    /// Leaves exactly these pictures in the folder. Reports each that fails and returns whether none did.
    bool bake(const std::vector<Picture>& pictures);

private:
    std::filesystem::path pngOf(const std::string& resourcePath) const;
    bool isFresh(const Picture& picture) const;
    /// The picture's entry for the index, or null after reporting why it cannot be baked.
    nlohmann::json bakeOne(const Picture& picture) const;

    std::filesystem::path folder;
    nlohmann::json previousIndex;
};

} // namespace spotkick::bake
